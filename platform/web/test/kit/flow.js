// The steps every level takes, as a player does them: a gate opened from the map, the ready
// panel's start pressed, the countdown waited out.
"use strict";

const { centre, findText, gateOnMap } = require("./dump");

async function openGate(game, gate) {
  const found = gateOnMap(await game.dump(), gate);
  if (!found || found.state === 1) throw new Error(`gate ${gate} is not open on the map`);
  await game.tap(...centre(found.node));
  await game.wait(0.5);
  if (!(await game.dump()).some((n) => n.type === "ReadyPanel")) throw new Error(`gate ${gate}'s panel did not open`);
}

async function pressStart(game) {
  const start = findText(await game.dump(), "开   始");
  if (!start) throw new Error("no start button on the ready panel");
  await game.tap(...centre(start));
  await game.wait(0.4);
  if ((await game.dump()).some((n) => n.type === "ReadyPanel")) throw new Error("the ready panel stayed");
}

// From the map: gate `gate` opened, started, and the countdown (3.4 s) over.
async function enterGate(game, gate) {
  await openGate(game, gate);
  await pressStart(game);
  await game.wait(3.1);
}

module.exports = { openGate, pressStart, enterGate };
