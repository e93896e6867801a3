// Debian's chromium, headless with WebGL drawn by SwiftShader, driven through the DevTools protocol
// (puppeteer-core), and the results server serving the web build.
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const { spawn } = require("child_process");
const puppeteer = require("puppeteer-core");
const { parseDump } = require("./dump");

const ROOT = path.resolve(__dirname, "..", "..", "..", "..");

// What the tests need, each one required: a missing one fails the run.
function required(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set (make test-web sets it)`);
  return value;
}

const CHROMIUM = process.env.MG_CHROMIUM || "/usr/bin/chromium";

// The server on a free port of localhost with a fresh results folder; resolves when it listens.
async function startServer(site) {
  const results = fs.mkdtempSync(path.join(os.tmpdir(), "mg-web-results-"));
  const server = spawn("/usr/bin/python3", [path.join(ROOT, "platform/web/server/serve.py"), "--site", site,
    "--results", results, "--port", "0", "--quiet"], { stdio: ["ignore", "pipe", "inherit"] });
  const url = await new Promise((resolve, reject) => {
    let seen = "";
    server.stdout.on("data", (chunk) => {
      seen += chunk;
      const found = /http:\/\/localhost:(\d+)\//.exec(seen);
      if (found) resolve(`http://127.0.0.1:${found[1]}/`);
    });
    server.on("exit", (code) => reject(new Error(`the server stopped (${code}): ${seen}`)));
  });
  return { url, results, stop: () => server.kill("SIGTERM") };
}

async function launchBrowser() {
  if (!fs.existsSync(CHROMIUM)) throw new Error(`${CHROMIUM} is missing (scripts/install-deps.sh web)`);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "mg-chromium-"));
  const args = ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
    "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
    "--disable-quic", `--user-data-dir=${profile}`,
    // Hidden tabs are the app in the background: their timers must not be held back in tests.
    "--disable-background-timer-throttling", "--disable-renderer-backgrounding"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: CHROMIUM, headless: false, args, pipe: true });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// One page of the web build. `problems` collects console errors, page errors and failed loads.
class GamePage {
  constructor(page) {
    this.page = page;
    this.problems = [];
    page.on("console", (message) => {
      if (message.type() === "error") this.problems.push(`console: ${message.text()}`);
    });
    page.on("pageerror", (error) => this.problems.push(`page error: ${error.message}`));
    page.on("requestfailed", (request) =>
      this.problems.push(`failed: ${request.url()} (${request.failure() ? request.failure().errorText : "?"})`));
  }

  // Opens `query` ("?game=3") and waits for the game to run and draw its first picture; with
  // "&script=1" in it, only for the game to start (its frames wait for commands).
  async open(url, query) {
    await this.page.goto(url + query, { waitUntil: "load" });
    await this.waitForStart(query.includes("script=1"));
  }

  async waitForStart(scripted) {
    await this.page.waitForFunction((s) => window.mindgates && window.mindgates.started &&
      (s || window.mindgates.firstFrameAt !== null), { timeout: 60000 }, scripted);
  }

  async command(line) {
    const answer = await this.page.evaluate((l) => window.mindgates.command(l), line);
    if (!/(^|\n)ok\n$/.test(answer)) throw new Error(`'${line}' answered ${JSON.stringify(answer)}`);
    return answer;
  }

  async dump() { return parseDump(await this.command("dump")); }
  // The scene dump read without a protocol command, so live time keeps running.
  async dumpLive() { return parseDump(await this.page.evaluate(() => window.mindgates.dumpLive())); }
  async wait(seconds) { await this.command(`wait ${seconds}`); }
  async tap(x, y) { await this.command(`tap ${x} ${y}`); }

  // Where design point (x, y) lies on the page, in CSS pixels.
  async pagePoint(x, y) {
    return this.page.evaluate((px, py) => {
      const rect = document.getElementById("canvas").getBoundingClientRect();
      return [rect.left + (px * rect.width) / 750, rect.top + ((1334 - py) * rect.height) / 1334];
    }, x, y);
  }

  // The canvas as the page shows it, PNG.
  async canvasShot() {
    const rect = await this.page.evaluate(() => {
      const r = document.getElementById("canvas").getBoundingClientRect();
      return { x: r.left, y: r.top, width: r.width, height: r.height };
    });
    return this.page.screenshot({ clip: rect, type: "png" });
  }
}

async function newGamePage(browser, { width = 750, height = 1334, scale = 1, touch = false } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: scale, hasTouch: touch, isMobile: touch });
  // Counts the animation frames the page asks for.
  await page.evaluateOnNewDocument(() => {
    window.mgAnimationFrames = 0;
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => {
      window.mgAnimationFrames += 1;
      return request(callback);
    };
  });
  return new GamePage(page);
}

module.exports = { ROOT, required, startServer, launchBrowser, newGamePage };
