// The web build in Debian's chromium: the map's picture against the desktop player's, play to full
// score with the progress kept over a reload, real touches, the back key, the background, a still
// screen that costs nothing, every game's first gate, and the results posted to the server.
//
// Run by `make test-web`, which sets MG_SITE (the build), MG_PLAYER (the desktop player) and
// MG_RESOURCES; each one missing fails the run.
"use strict";

const assert = require("node:assert/strict");
const { after, afterEach, before, describe, it } = require("node:test");
const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");

const { ROOT, required, startServer, launchBrowser, newGamePage } = require("./kit/browser");
const { centre, findText, gateOnMap, itemWithImage } = require("./kit/dump");
const { openGate, enterGate } = require("./kit/flow");
const { compareImages, colourCount } = require("./kit/images");
const { colourTable, playRight } = require("./kit/g3bot");

const SITE = required("MG_SITE");
const PLAYER = required("MG_PLAYER");
const RESOURCES = required("MG_RESOURCES");
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

let browser;
let server;

before(async () => {
  server = await startServer(SITE);
  browser = await launchBrowser();
});

after(async () => {
  if (browser) await browser.close();
  if (server) {
    server.stop();
    fs.rmSync(server.results, { recursive: true, force: true });
  }
});

// Every test's browser contexts close after it, passed or failed, so no WebGL context is left over.
const openContexts = [];
afterEach(async () => {
  while (openContexts.length) await openContexts.pop().close().catch(() => {});
});

// A page of its own storage (progress, results) opened on `query`.
async function freshGame(query, viewport) {
  const context = await browser.createBrowserContext();
  openContexts.push(context);
  const game = await newGamePage(context, viewport);
  await game.open(server.url, query);
  return { game, context };
}

function resultsFolder() {
  const state = {};
  for (const name of fs.readdirSync(server.results)) state[name] = fs.readFileSync(path.join(server.results, name), "utf8");
  return state;
}

// Polls until the page has asked for no animation frame for `quietMs`; the count then.
async function settledFrameRequests(game, quietMs = 600, limitMs = 15000) {
  let last = await game.page.evaluate(() => window.mgAnimationFrames);
  for (let since = Date.now(), quiet = Date.now(); Date.now() - since < limitMs; ) {
    await sleep(100);
    const now = await game.page.evaluate(() => window.mgAnimationFrames);
    if (now !== last) {
      last = now;
      quiet = Date.now();
    } else if (Date.now() - quiet >= quietMs) {
      return now;
    }
  }
  throw new Error("the page kept asking for animation frames");
}

describe("the map", () => {
  it("draws the desktop player's picture of the same scene", async (t) => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), "mg-web-map-"));
    const shot = path.join(dir, "desktop.png");
    fs.writeFileSync(path.join(dir, "script"), `wait 0.5\nscreenshot "${shot}"\nquit\n`);
    execFileSync(PLAYER, ["--headless", "--size", "750x1334", "--game", "3", "--data-dir", path.join(dir, "data"),
      "--script", path.join(dir, "script")], { stdio: ["ignore", "ignore", "pipe"] });
    const { game } = await freshGame("?game=3&script=1");
    await game.wait(0.5);
    const web = await game.canvasShot();
    fs.writeFileSync(path.join(dir, "web.png"), web);
    const diff = await compareImages(browser, fs.readFileSync(shot), web);
    t.diagnostic(`against the desktop player: ${JSON.stringify(diff)}`);
    assert.ok(diff.sameSize, `sizes differ: ${JSON.stringify(diff.sizes)}`);
    assert.ok(diff.meanDifference < 1.5, `mean difference ${diff.meanDifference} per channel (pictures in ${dir})`);
    assert.ok(diff.differingShare < 0.015, `${(diff.differingShare * 100).toFixed(2)}% of pixels differ (in ${dir})`);
    assert.deepEqual(game.problems, []);
    fs.rmSync(dir, { recursive: true, force: true });
  });

  it("asks for no animation frame while it stands still", async () => {
    const { game } = await freshGame("?game=3");
    const before = await settledFrameRequests(game);
    const drawn = (await game.page.evaluate(() => window.mindgates.frameStats())).drawn;
    await sleep(2000);
    assert.equal(await game.page.evaluate(() => window.mgAnimationFrames), before, "animation frames asked for");
    assert.equal((await game.page.evaluate(() => window.mindgates.frameStats())).drawn, drawn, "frames drawn");
    // A tap wakes it: frames run until the panel has opened, then it rests again.
    const [x, y] = await game.pagePoint(...centre(gateOnMap(await game.dumpLive(), 1).node));
    await game.page.mouse.click(x, y);
    await settledFrameRequests(game);
    assert.ok((await game.page.evaluate(() => window.mgAnimationFrames)) > before, "the tap asked for frames");
    assert.ok(await game.page.evaluate(() => window.mindgates.command("dump")).then((d) => d.includes("ReadyPanel")));
  });

  it("draws again after its GL context is lost and restored, with frames and a tap while it was gone", async () => {
    const { game } = await freshGame("?game=3&script=1");
    await game.wait(0.2);
    await game.page.evaluate(() => {
      window.mgLose = document.getElementById("canvas").getContext("webgl").getExtension("WEBGL_lose_context");
      window.mgLose.loseContext();
    });
    await sleep(200);  // the page hears of the loss in a task of its own
    await game.wait(0.3);
    await game.tap(...centre(gateOnMap(await game.dump(), 1).node));
    await game.wait(0.5);  // the panel slides in with no context to draw into
    await game.page.evaluate(() => window.mgLose.restoreContext());
    await sleep(200);
    await game.wait(0.2);
    assert.ok((await game.dump()).some((n) => n.type === "ReadyPanel"), "the tap during the loss opened the panel");
    const colours = await colourCount(browser, await game.canvasShot());
    assert.ok(colours >= 16, `the canvas shows ${colours} colours after the restore`);
    assert.deepEqual(game.problems, []);
  });

  const fits = [
    { name: "a phone of three device pixels per point", width: 400, height: 800, scale: 3 },
    { name: "a wide desktop window", width: 1600, height: 900, scale: 1 },
    { name: "a narrow window", width: 300, height: 1200, scale: 2 },
  ];
  for (const fit of fits) {
    it(`keeps the design screen's shape, sharp, in ${fit.name}; the mouse is finger 0`, async () => {
      const { game } = await freshGame("?game=3&script=1", { width: fit.width, height: fit.height, scale: fit.scale });
      const box = await game.page.evaluate(() => {
        const c = document.getElementById("canvas");
        const r = c.getBoundingClientRect();
        return { left: r.left, top: r.top, width: r.width, height: r.height, pixels: [c.width, c.height] };
      });
      const s = Math.min(fit.width / 750, fit.height / 1334);
      assert.ok(Math.abs(box.width - 750 * s) <= 1 && Math.abs(box.height - 1334 * s) <= 1, JSON.stringify(box));
      assert.ok(Math.abs(box.left - (fit.width - box.width) / 2) <= 1 && Math.abs(box.top - (fit.height - box.height) / 2) <= 1,
        `centred: ${JSON.stringify(box)}`);
      assert.deepEqual(box.pixels, [Math.round(750 * s * fit.scale), Math.round(1334 * s * fit.scale)], "device pixels");
      await game.wait(0.2);
      const [x, y] = await game.pagePoint(...centre(gateOnMap(await game.dump(), 1).node));
      await game.page.mouse.click(x, y);
      await game.wait(0.5);
      assert.ok((await game.dump()).some((n) => n.type === "ReadyPanel"), "a click on gate 1 opens its panel");
      });
  }
});

describe("input", () => {
  it("takes a real touch on the canvas", async () => {
    const { game } = await freshGame("?game=3&script=1", { width: 375, height: 667, scale: 2, touch: true });
    await game.wait(0.2);
    const [x, y] = await game.pagePoint(...centre(gateOnMap(await game.dump(), 1).node));
    const cdp = await game.page.createCDPSession();
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y, id: 7 }] });
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await game.wait(0.5);
    assert.ok((await game.dump()).some((n) => n.type === "ReadyPanel"), "the touch opened gate 1's panel");
    assert.deepEqual(game.problems, []);
  });

  const backKeys = [
    { name: "Escape", press: (game) => game.page.keyboard.press("Escape") },
    { name: "the browser's back button", press: (game) => game.page.evaluate(() => history.back()) },
  ];
  for (const back of backKeys) {
    it(`${back.name} is the back key: in a level it opens the pause panel`, async () => {
      const { game } = await freshGame("?game=3&script=1");
      await game.wait(0.2);
      await enterGate(game, 1);
      assert.equal(findText(await game.dump(), "游戏暂停"), null, "no pause panel while playing");
      await back.press(game);
      await sleep(300);  // popstate comes after the history has moved
      await game.wait(0.2);
      assert.notEqual(findText(await game.dump(), "游戏暂停"), null, "the pause panel is open");
      assert.equal(new URL(game.page.url()).search, "?game=3&script=1", "the page stayed");
      assert.deepEqual(game.problems, []);
      });
  }

  it("a second finger during the first does not disturb it", async () => {
    const { game } = await freshGame("?game=3&script=1", { width: 375, height: 667, scale: 2, touch: true });
    await game.wait(0.2);
    const [x, y] = await game.pagePoint(...centre(gateOnMap(await game.dump(), 1).node));
    const [ox, oy] = await game.pagePoint(375, 200);
    const cdp = await game.page.createCDPSession();
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y, id: 1 }] });
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y, id: 1 }, { x: ox, y: oy, id: 2 }] });
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [{ x, y, id: 1 }] });
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await game.wait(0.5);
    assert.equal((await game.dump()).filter((n) => n.type === "ReadyPanel").length, 1, "gate 1's panel, once");
  });

  it("a hidden page is the app in the background: the pause panel opens", async () => {
    const { game, context } = await freshGame("?game=3&script=1");
    await game.wait(0.2);
    await enterGate(game, 1);
    assert.equal(findText(await game.dump(), "游戏暂停"), null, "no pause panel while playing");
    // Another tab in front hides this one, as on a phone.
    const other = await context.newPage();
    await other.bringToFront();
    await game.page.waitForFunction(() => document.visibilityState === "hidden", { timeout: 5000 });
    await game.page.bringToFront();
    await game.page.waitForFunction(() => document.visibilityState === "visible", { timeout: 5000 });
    await game.wait(0.2);
    assert.notEqual(findText(await game.dump(), "游戏暂停"), null, "the pause panel is open");
    assert.deepEqual(game.problems, []);
  });
});

describe("game 3's gate 1 to full score", () => {
  it("sends grade 3 to the web host, opens gate 2, keeps it over a reload and posts the results line", async () => {
    const before = resultsFolder();
    const { game } = await freshGame("?game=3&script=1");
    await game.wait(0.2);
    await enterGate(game, 1);
    const answers = await playRight(game, colourTable(RESOURCES));
    assert.ok(answers >= 7, `${answers} answers`);
    await game.wait(1.5);
    const requests = (await game.command("requests")).split("\n").filter((l) => l.startsWith("request "));
    assert.equal(requests.length, 1, requests.join("\n"));
    const sent = JSON.parse(requests[0].slice("request ".length));
    assert.deepEqual([sent.game, sent.gate, sent.stars], ["3", "1", 3]);
    const page = await game.page.evaluate(() => ({
      results: window.mindgates.results,
      stored: localStorage.getItem("mindgates.results"),
      progress: localStorage.getItem("mindgates.progress.game3"),
    }));
    assert.deepEqual(page.results, [requests[0].slice("request ".length)], "the results line is the request");
    assert.equal(page.stored, page.results[0] + "\n", "kept for the download");
    assert.ok(page.progress.startsWith("4,2,1,"), `stored progress ${page.progress}`);
    await game.page.waitForFunction(() => window.mindgates.posted.length === 1, { timeout: 10000 });
    assert.deepEqual(await game.page.evaluate(() => window.mindgates.posted), [204], "the server took the line");

    await game.tap(...centre(itemWithImage(await game.dump(), "main/backSelect.png")));
    await game.wait(1);
    let map = await game.dump();
    assert.deepEqual([gateOnMap(map, 1).state, gateOnMap(map, 2).state, gateOnMap(map, 3).state], [4, 2, 1]);

    await game.page.reload({ waitUntil: "load" });
    await game.waitForStart(true);
    await game.wait(0.2);
    map = await game.dump();
    assert.deepEqual([gateOnMap(map, 1).state, gateOnMap(map, 2).state], [4, 2], "after the reload");

    // The line went to the server's file, as the report reads it.
    const added = Object.entries(resultsFolder()).filter(([name, text]) => before[name] !== text);
    assert.equal(added.length, 1, "one results file changed");
    assert.ok(added[0][1].endsWith(page.results[0] + "\n"), added[0][1]);
    const read = execFileSync("/usr/bin/python3", ["-c",
      "import sys; sys.path.insert(0, sys.argv[1]); from results import read_results; " +
      "print(read_results([sys.argv[2]], print))", path.join(ROOT, "tools", "difficulty"),
      path.join(server.results, added[0][0])], { encoding: "utf8" });
    assert.match(read, /\(3, 1, 3, None\)/);
    assert.deepEqual(game.problems, []);

    // The chooser lists the games by their titles and offers the kept lines as a download.
    await game.page.goto(server.url, { waitUntil: "load" });
    const chooser = await game.page.evaluate(async () => {
      const link = document.getElementById("download");
      link.click();
      const text = await (await fetch(link.href)).text();
      const first = link.href;
      link.click();  // a second download: a copy of its own, the first one let go
      const again = await (await fetch(link.href)).text();
      const firstKept = await fetch(first).then(() => true, () => false);
      return { titles: [...document.querySelectorAll("#games a")].map((a) => [a.textContent, a.getAttribute("href")]),
        shown: !link.hidden && link.offsetHeight > 0, file: link.getAttribute("download"), text, again, firstKept };
    });
    assert.deepEqual(chooser.titles.map(([title]) => title),
      ["强力记忆", "滚球", "颜色混淆", "堆叠圆盘", "管道工", "连线避炸弹", "符号识别", "数字与字母", "消除方块", "数字排排坐"]);
    assert.deepEqual(chooser.titles.map(([, href]) => href), Array.from({ length: 10 }, (_, i) => `?game=${i + 1}`));
    assert.ok(chooser.shown, "the download is offered");
    assert.equal(chooser.text, page.results[0] + "\n", `downloaded ${chooser.file}`);
    assert.equal(chooser.again, chooser.text, "the second download holds the same lines");
    assert.equal(chooser.firstKept, false, "the first download's copy was let go");
  });
});

describe("the chooser", () => {
  it("offers no download before any level was played", async () => {
    const context = await browser.createBrowserContext();
    openContexts.push(context);
    const page = await context.newPage();
    await page.goto(server.url, { waitUntil: "load" });
    assert.equal(await page.evaluate(() => document.querySelectorAll("#games a").length), 10);
    assert.equal(await page.evaluate(() => document.getElementById("download").offsetHeight), 0);
  });
});

describe("the results server", () => {
  it("refuses each bad post from the page with its status and writes nothing", async () => {
    const { game } = await freshGame("?game=3");
    const before = resultsFolder();
    const cases = [
      ["over the size limit", "results", JSON.stringify({ user: "", game: "3", gate: "1", stars: 3, extra: "x".repeat(5000) }), 413],
      ["not a results line", "results", '{"game":"3","gate":"1","stars":2}', 400],
      ["not JSON", "results", "3 1 3", 400],
      ["a file named", "results/mine.jsonl", '{"user":"","game":"3","gate":"1","stars":3,"extra":""}', 400],
      ["a file named in the query", "results?name=../mine", '{"user":"","game":"3","gate":"1","stars":3,"extra":""}', 400],
    ];
    for (const [name, where, body, status] of cases) {
      const got = await game.page.evaluate(async (w, b) => (await fetch(w, { method: "POST", body: b })).status, where, body);
      assert.equal(got, status, name);
      assert.deepEqual(resultsFolder(), before, `${name}: the folder is unchanged`);
    }
  });
});

describe("every game", () => {
  for (let g = 1; g <= 10; g += 1) {
    it(`game ${g}'s gate 1 starts and draws with no console error`, async () => {
      const { game } = await freshGame(`?game=${g}&script=1`);
      await game.wait(0.2);
      const title = (await game.dump()).find((n) => n.type === "Label" && n.values.pos === "375,1200.6");
      assert.equal(await game.page.evaluate((i) => window.mindgates.titles[i], g - 1), title && title.values.text,
        "the chooser names the game as its map does");
      await enterGate(game, 1);
      await game.wait(1);
      const nodes = await game.dump();
      assert.ok(!nodes.some((n) => n.type === "ReadyPanel"), "playing");
      // On a loaded machine the look can land before the page has shown the frame, or while the
      // scene still fades in: look again, a little later in the game each time, for up to 5 s.
      let colours = 0;
      for (let look = 0; look < 25 && colours < 16; look += 1) {
        if (look > 0) await game.wait(0.2);
        colours = await colourCount(browser, await game.canvasShot());
      }
      assert.ok(colours >= 16, `the canvas shows ${colours} colours`);
      assert.deepEqual(game.problems, []);
      });
  }
});
