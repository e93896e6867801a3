// A player for game 3 that sees only the scene dump, as the native bot does: it reads the top card
// (the word, its colour, the picture or the lower word) and presses yes or no through taps.
"use strict";

const fs = require("fs");
const path = require("path");
const { visible, centre, itemWithImage } = require("./dump");

// The colour table of the content: name -> "R,G,B" and picture -> "R,G,B".
function colourTable(resources) {
  const units = JSON.parse(fs.readFileSync(path.join(resources, "base", "game3_1.json"), "utf8")).unit;
  const byName = {};
  const byPicture = {};
  for (const entry of Object.values(units)) {
    const [r, g, b, name, picture] = entry.split(",");
    byName[name] = `${r},${g},${b}`;
    byPicture["game3/" + picture] = `${r},${g},${b}`;
  }
  return { byName, byPicture };
}

const isCard = (n) => n.type === "Sprite" && (n.values.image === "game3/tip_bg.png" || n.values.image === "game3/tip_bg0.png");
const near = (a, b) => Math.abs(a - b) < 0.5;

function topCard(nodes) {
  let top = -1;
  nodes.forEach((n, i) => {
    const [x, y] = (n.values.pos || "").split(",").map(Number);
    if (isCard(n) && visible(n) && near(x, 375) && near(y, 670.3)) top = i;
  });
  if (top < 0) return null;
  const card = { word: "", wordColor: "", picture: "", lowerWord: "", lowerColor: "" };
  const depth = nodes[top].depth;
  let big = 0;
  for (let j = top + 1; j < nodes.length && nodes[j].depth > depth; j += 1) {
    const child = nodes[j];
    if (child.depth !== depth + 1) continue;
    if (child.type === "Label" && child.values.fontsize === "80") {
      if (big === 0) [card.word, card.wordColor] = [child.values.text, child.values.color];
      else [card.lowerWord, card.lowerColor] = [child.values.text, child.values.color];
      big += 1;
    } else if (child.type === "Sprite" && (child.values.image || "").startsWith("game3/color_")) {
      card.picture = child.values.image;
    }
  }
  return card.word ? card : null;
}

function yesIsRight(table, card) {
  const meaning = table.byName[card.word];
  if (card.picture) return table.byPicture[card.picture] === meaning;
  if (card.lowerWord) return card.lowerColor === meaning;
  return card.wordColor === meaning;
}

// Answers every card rightly until the level ends; returns the number of answers.
async function playRight(game, table) {
  let answers = 0;
  for (let waited = 0; waited < 60; ) {
    const nodes = await game.dump();
    const yes = itemWithImage(nodes, "game3/shi.png");
    if (!yes) return answers;  // the level is over
    const card = topCard(nodes);
    if (!card || yes.values.enabled !== "1") {
      await game.wait(0.05);
      waited += 0.05;
      continue;
    }
    const button = itemWithImage(nodes, yesIsRight(table, card) ? "game3/shi.png" : "game3/fou.png");
    await game.tap(...centre(button));
    answers += 1;
    // The answered card flies off before the next one can be read (as the native bot waits).
    await game.wait(0.35);
    waited += 0.35;
  }
  throw new Error("game 3's level did not end within a minute");
}

module.exports = { colourTable, playRight };
