// The scene dump as the desktop player prints it: one node a line, two spaces of indent per depth,
// "TYPE key=value ...", values with spaces or quotes in double quotes with backslash escapes.
"use strict";

const ESCAPES = { n: "\n", r: "\r", t: "\t", '"': '"', "\\": "\\" };

function parseLine(line) {
  const indent = line.length - line.trimStart().length;
  const text = line.trimStart();
  const space = text.indexOf(" ");
  const node = { depth: indent / 2, type: space < 0 ? text : text.slice(0, space), values: {} };
  let i = space < 0 ? text.length : space + 1;
  while (i < text.length) {
    const eq = text.indexOf("=", i);
    if (eq < 0) break;
    const key = text.slice(i, eq);
    let value = "";
    i = eq + 1;
    if (text[i] === '"') {
      for (i += 1; i < text.length && text[i] !== '"'; i += 1) {
        if (text[i] === "\\" && i + 1 < text.length) {
          i += 1;
          value += ESCAPES[text[i]] ?? text[i];
        } else {
          value += text[i];
        }
      }
      i += 1;
    } else {
      const end = text.indexOf(" ", i);
      value = text.slice(i, end < 0 ? text.length : end);
      i = end < 0 ? text.length : end;
    }
    node.values[key] = value;
    while (text[i] === " ") i += 1;
  }
  return node;
}

function parseDump(text) {
  return text.split("\n").filter((line) => line.trim() && line.trim() !== "ok").map(parseLine);
}

const visible = (node) => node.values.visible === "1";
const numbers = (value) => (value || "").split(",").map(Number);

// Centre of a node's box in design points (its position when it has none).
function centre(node) {
  const box = numbers(node.values.box);
  if (box.length === 4 && box.every(Number.isFinite)) return [box[0] + box[2] / 2, box[1] + box[3] / 2];
  const pos = numbers(node.values.pos);
  return [pos[0], pos[1]];
}

function findText(nodes, text) {
  return nodes.find((node) => visible(node) && node.values.text === text) || null;
}

// The first image at or below nodes[i].
function imageOf(nodes, i) {
  if (nodes[i].values.image) return nodes[i].values.image;
  for (let j = i + 1; j < nodes.length && nodes[j].depth > nodes[i].depth; j += 1) {
    if (nodes[j].values.image) return nodes[j].values.image;
  }
  return "";
}

const GATE_IMAGES = { "main/close.png": 1, "main/current.png": 2, "main/pass.png": 3, "main/fullscore.png": 4 };

// The map item of `gate` and its state (1 locked, 2 open, 3 passed, 4 full score), or null.
function gateOnMap(nodes, gate) {
  for (let i = 0; i < nodes.length; i += 1) {
    if (!("enabled" in nodes[i].values) || Number(nodes[i].values.tag) !== gate) continue;
    const state = GATE_IMAGES[imageOf(nodes, i)];
    if (state) return { node: nodes[i], state };
  }
  return null;
}

// The visible menu item whose first child shows `image`.
function itemWithImage(nodes, image) {
  for (let i = 0; i + 1 < nodes.length; i += 1) {
    const item = nodes[i];
    if (!item.type.startsWith("MenuItem") || !visible(item)) continue;
    if (nodes[i + 1].depth === item.depth + 1 && nodes[i + 1].values.image === image) return item;
  }
  return null;
}

module.exports = { parseDump, visible, centre, findText, gateOnMap, itemWithImage };
