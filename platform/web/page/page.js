// The page around the web host: the chooser of the ten games, the canvas fitted to the window, the
// back button, the results (kept, offered as a download, posted to the server) and the progress
// kept in localStorage. `window.mindgates` is the page's handle for scripts and tests.
"use strict";

(function () {
  const DESIGN_WIDTH = 750;
  const DESIGN_HEIGHT = 1334;
  // The titles the games show on their maps (the tests hold each to its map).
  const TITLES = ["强力记忆", "滚球", "颜色混淆", "堆叠圆盘", "管道工", "连线避炸弹", "符号识别", "数字与字母", "消除方块", "数字排排坐"];
  const RESULTS_KEY = "mindgates.results";
  const progressKey = (game) => "mindgates.progress.game" + game;

  const api = {
    titles: TITLES,
    game: 0,
    started: false,
    firstFrameAt: null,  // performance.now() of the first picture drawn
    results: [],         // results lines of this page
    posted: [],          // the server's status for each line posted (0: not reached)
    errors: [],          // what the engine wrote to its error stream
    command: () => "error: not started\n",
  };
  window.mindgates = api;

  function storage(action) {
    try { return action(window.localStorage); } catch (e) { return null; }  // storage off: nothing kept
  }

  function storedResults() { return storage((s) => s.getItem(RESULTS_KEY)) || ""; }

  function showDownload() {
    const text = storedResults();
    const link = document.getElementById("download");
    if (!text) return;
    link.hidden = false;
    link.onclick = () => {
      if (link.href.startsWith("blob:")) URL.revokeObjectURL(link.href);  // the last click's copy
      link.href = URL.createObjectURL(new Blob([storedResults()], { type: "text/plain" }));
    };
  }

  function showChooser() {
    const list = document.getElementById("games");
    TITLES.forEach((title, index) => {
      const item = document.createElement("li");
      const link = document.createElement("a");
      link.href = "?game=" + (index + 1);
      link.textContent = title;
      item.appendChild(link);
      list.appendChild(item);
    });
    document.getElementById("chooser").hidden = false;
    showDownload();
  }

  function fail(text) {
    const failure = document.getElementById("failure");
    failure.textContent = text;
    failure.hidden = false;
  }

  // The design screen's shape, as large as the window allows, centred; its pixels are the
  // device's (devicePixelRatio), so the picture is sharp on high-density screens.
  function fitCanvas(canvas) {
    const vw = window.innerWidth, vh = window.innerHeight;
    const scale = Math.min(vw / DESIGN_WIDTH, vh / DESIGN_HEIGHT);
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(1, Math.round(DESIGN_WIDTH * scale * ratio));
    const height = Math.max(1, Math.round(DESIGN_HEIGHT * scale * ratio));
    canvas.style.width = width / ratio + "px";
    canvas.style.height = height / ratio + "px";
    canvas.style.left = Math.floor((vw - width / ratio) / 2) + "px";
    canvas.style.top = Math.floor((vh - height / ratio) / 2) + "px";
    const changed = canvas.width !== width || canvas.height !== height;
    canvas.width = width;
    canvas.height = height;
    return changed;
  }

  function postResult(line, index) {
    if (location.protocol !== "http:" && location.protocol !== "https:") return;
    fetch("results", { method: "POST", headers: { "Content-Type": "text/plain" }, body: line })
      .then((response) => {
        api.posted[index] = response.status;
        return response.text();  // read to the end, so a reload right after aborts nothing
      })
      .catch(() => { api.posted[index] = 0; });  // no server (a plain copy of the page): kept locally
  }

  const hooks = {
    result(_, line) {
      api.results.push(line);
      storage((s) => s.setItem(RESULTS_KEY, storedResults() + line + "\n"));
      postResult(line, api.results.length - 1);
    },
    storeProgress(game, text) { storage((s) => s.setItem(progressKey(game), text)); },
    firstFrame() { if (api.firstFrameAt === null) api.firstFrameAt = performance.now(); },
    ended() { location.href = location.pathname; },  // back on the chooser
  };

  function startGame(game) {
    api.game = game;
    const canvas = document.getElementById("canvas");
    canvas.hidden = false;
    fitCanvas(canvas);
    window.Module = {
      canvas: canvas,
      mgPage: hooks,
      print: (text) => console.log(text),
      printErr: (text) => {
        api.errors.push(text);
        console.error(text);
      },
      onRuntimeInitialized() {
        const progress = storage((s) => s.getItem(progressKey(game))) || "";
        // ?script=1: a test drives every frame through protocol commands, from the first.
        const scripted = new URLSearchParams(location.search).get("script") === "1" ? 1 : 0;
        const ok = Module.ccall("mg_start", "number", ["number", "string", "number", "number", "number"],
                                [game, progress, canvas.width, canvas.height, scripted]);
        if (!ok) {
          fail("启动失败");  // the console says why
          return;
        }
        api.started = true;
        api.command = (line) => Module.ccall("mg_command", "string", ["string"], [line]);
        api.dumpLive = () => Module.ccall("mg_dump", "string", [], []);
        api.frameStats = () => {
          const [run, drawn] = Module.ccall("mg_frame_stats", "string", [], []).split(" ").map(Number);
          return { run, drawn };
        };
        api.slowestFrameMs = () => Module.ccall("mg_slowest_frame_ms", "number", [], []);
        window.addEventListener("resize", () => {
          if (fitCanvas(canvas)) Module.ccall("mg_resize", null, ["number", "number"], [canvas.width, canvas.height]);
        });
        // The browser's back button is the back key: one history entry stays pushed to catch it.
        history.pushState({ mindgates: true }, "");
        window.addEventListener("popstate", () => {
          history.pushState({ mindgates: true }, "");
          Module.ccall("mg_back", null, [], []);
        });
      },
    };
    const script = document.createElement("script");
    script.src = "mindgates.js";
    script.onerror = () => fail("加载失败");
    document.body.appendChild(script);
  }

  const game = Number(new URLSearchParams(location.search).get("game"));
  if (Number.isInteger(game) && game >= 1 && game <= TITLES.length) {
    startGame(game);
  } else {
    showChooser();
  }
})();
