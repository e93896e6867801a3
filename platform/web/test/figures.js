// The web build's figures, in one run (make web-figures): download size (total and per file), time
// from page load to the map's first frame, the busiest frame of games 2, 9 and 10 in the browser
// against the native release player, frames drawn over ten seconds on the still map, and the
// page's memory after 30 gates of game 3 played in a row by the dump-reading bot (their results
// lines stay in the server's folder, printed at the end). Prints the figures; asserts nothing.
"use strict";

const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const zlib = require("zlib");

const { required, startServer, launchBrowser, newGamePage } = require("./kit/browser");
const { centre, findText, gateOnMap, itemWithImage } = require("./kit/dump");
const { enterGate } = require("./kit/flow");
const { colourTable, playRight } = require("./kit/g3bot");

const SITE = required("MG_SITE");
const PLAYER = required("MG_PLAYER");
const RESOURCES = required("MG_RESOURCES");
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const ALL_OPEN = Array(30).fill(2).join(",");
// Gate 30 of a game played for PLAY_SECONDS after its countdown.
const PLAY_SECONDS = 20;

function downloadSizes() {
  console.log("download (bytes as served; gzip -9 in brackets):");
  let total = 0;
  let zipped = 0;
  for (const name of fs.readdirSync(SITE).sort()) {
    const data = fs.readFileSync(path.join(SITE, name));
    const gz = zlib.gzipSync(data, { level: 9 }).length;
    total += data.length;
    zipped += gz;
    console.log(`  ${name.padEnd(16)} ${String(data.length).padStart(9)}  (${gz})`);
  }
  console.log(`  ${"total".padEnd(16)} ${String(total).padStart(9)}  (${zipped})`);
}

async function open(browser, url, query, progress) {
  const context = await browser.createBrowserContext();
  const game = await newGamePage(context);
  if (progress) {
    await game.page.evaluateOnNewDocument((p) => {
      for (let g = 1; g <= 10; g += 1) localStorage.setItem("mindgates.progress.game" + g, p);
    }, progress);
  }
  await game.open(url, query);
  return { game, context };
}

async function firstFrameTimes(browser, url) {
  const times = [];
  for (let i = 0; i < 3; i += 1) {
    const { game, context } = await open(browser, url, "?game=3");
    times.push(await game.page.evaluate(() => window.mindgates.firstFrameAt));
    await context.close();
  }
  console.log(`page load to the map's first frame (ms, fresh profile each): ${times.map((t) => t.toFixed(0)).join(", ")}`);
}

async function stillMap(browser, url) {
  const { game, context } = await open(browser, url, "?game=3");
  await sleep(2000);
  const before = await game.page.evaluate(() => [window.mgAnimationFrames, window.mindgates.frameStats().drawn]);
  await sleep(10000);
  const afterwards = await game.page.evaluate(() => [window.mgAnimationFrames, window.mindgates.frameStats().drawn]);
  console.log(`still map over ten seconds: ${afterwards[1] - before[1]} frames drawn, ` +
    `${afterwards[0] - before[0]} animation frames asked for`);
  await context.close();
}

// The native release player's slowest frame() (headless: the engine without pixels) over the same
// steps, as --frame-stats reports it for a whole run: once up to the end of the countdown and once
// with the play, so the play's busiest frame shows when it beats the start's.
function nativeSlowest(gameId) {
  const run = (playSeconds) => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), "mg-native-"));
    const script = `wait 0.2\ntap ${gatePoint.join(" ")}\nwait 0.5\ntap ${startPoint.join(" ")}\nwait 3.5\n` +
      `wait ${playSeconds}\nquit\n`;
    const out = execFileSync(PLAYER, ["--headless", "--size", "750x1334", "--game", String(gameId), "--progress",
      ALL_OPEN, "--data-dir", path.join(dir, "data"), "--frame-stats", "--script", "-"],
    { input: script, encoding: "utf8", stdio: ["pipe", "pipe", "ignore"] });
    fs.rmSync(dir, { recursive: true, force: true });
    const found = /slowest_ms=([\d.e+-]+)/.exec(out);
    return found ? Number(found[1]) : NaN;
  };
  return { start: run(0), whole: run(PLAY_SECONDS) };
}

// Gate 30's place on the map and the start button's, as the browser run found them.
let gatePoint = null;
let startPoint = null;

async function busiestFrames(browser, url) {
  console.log(`busiest frame of gate 30 over ${PLAY_SECONDS} s of play (ms of the engine's frame(); the ` +
    "browser's draws through WebGL, the native player's runs headless without pixels):");
  for (const g of [2, 9, 10]) {
    const { game, context } = await open(browser, url, `?game=${g}`, ALL_OPEN);
    await sleep(500);
    gatePoint = centre(gateOnMap(await game.dumpLive(), 30).node);
    await game.page.mouse.click(...(await game.pagePoint(...gatePoint)));
    await sleep(800);
    startPoint = centre(findText(await game.dumpLive(), "开   始"));
    await game.page.mouse.click(...(await game.pagePoint(...startPoint)));
    await sleep(3600);
    await game.page.evaluate(() => window.mindgates.slowestFrameMs());
    const before = await game.page.evaluate(() => window.mindgates.frameStats());
    await sleep(PLAY_SECONDS * 1000);
    const web = await game.page.evaluate(() => window.mindgates.slowestFrameMs());
    const after = await game.page.evaluate(() => window.mindgates.frameStats());
    const native = nativeSlowest(g);
    const play = native.whole > native.start ? native.whole.toFixed(2) : `<= ${native.whole.toFixed(2)}`;
    console.log(`  game ${g}: browser ${web.toFixed(2)}; native play ${play} (up to the countdown's end ` +
      `${native.start.toFixed(2)}); browser / native ${(web / native.whole).toFixed(1)}x; ` +
      `${after.run - before.run} frames run in the browser, ${after.drawn - before.drawn} drawn`);
    await context.close();
  }
}

async function memoryAfterThirtyGates(browser, url) {
  const { game, context } = await open(browser, url, "?game=3&script=1", ALL_OPEN);
  const cdp = await game.page.createCDPSession();
  await cdp.send("Performance.enable");
  const heap = async () => {
    await cdp.send("HeapProfiler.collectGarbage");
    const { metrics } = await cdp.send("Performance.getMetrics");
    const js = metrics.find((m) => m.name === "JSHeapUsedSize").value;
    const wasm = await game.page.evaluate(() => (window.Module && Module.HEAPU8 ? Module.HEAPU8.length : 0));
    return { js, wasm };
  };
  await game.wait(0.2);
  const start = await heap();
  const started = Date.now();
  const table = colourTable(RESOURCES);
  for (let gate = 1; gate <= 30; gate += 1) {
    await enterGate(game, gate);
    await playRight(game, table);
    await game.wait(1.5);  // the result card and the host's reply
    const back = itemWithImage(await game.dump(), "main/backSelect.png");
    if (!back) throw new Error(`gate ${gate}: no way back to the map`);
    await game.tap(...centre(back));
    await game.wait(1);
  }
  const end = await heap();
  const mb = (b) => (b / 1048576).toFixed(1);
  const lines = await game.page.evaluate(() => window.mindgates.results);
  console.log(`  ${lines.length} results lines; stars: ${lines.map((l) => JSON.parse(l).stars).join(",")}`);
  console.log(`memory, 30 gates of game 3 in a row (${((Date.now() - started) / 1000).toFixed(0)} s): ` +
    `JS heap ${mb(start.js)} -> ${mb(end.js)} MiB, WebAssembly memory ${mb(start.wasm)} -> ${mb(end.wasm)} MiB`);
  await context.close();
}

async function main() {
  const server = await startServer(SITE);
  const browser = await launchBrowser();
  try {
    downloadSizes();
    await firstFrameTimes(browser, server.url);
    await stillMap(browser, server.url);
    await busiestFrames(browser, server.url);
    await memoryAfterThirtyGates(browser, server.url);
  } finally {
    await browser.close();
    server.stop();
    console.log(`results lines of this run: ${server.results}`);
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
