# The two commands of the README: `make play [GAME=N]` and `make test` (and `make test-arm64`).
JOBS ?= $(shell nproc)
GAME ?= 3
BUILD := build
CMAKE_FLAGS := -DCMAKE_BUILD_TYPE=RelWithDebInfo

# `make all-gates [GAME=N]`: every gate of every game (or of game N) played end to end; the
# engine's log goes to build/all-gates.log.
ALL_GATES_GAME := $(if $(filter command line environment,$(origin GAME)),--game $(GAME),)

# `make screens [GAME=N]`: every game's screens (or game N's) into screenshots/.
SCREENS_GAME := $(if $(filter command line environment,$(origin GAME)),$(GAME),all)

.PHONY: help deps-web web-build web test-web web-figures deps play screens gallery all-gates difficulty rates test release test-build fuzz-build fuzz monkey bench \
  clean deps-arm64 release-arm64 test-arm64

# `make help`: every target, one line each.
help:
	@echo "make play [GAME=N]            build, then play game N (a window, or headless screens)"
	@echo "make test                     sanitized build, every CTest suite, then the fuzzers"
	@echo "make test-arm64               the same suite cross-built for aarch64, run under qemu"
	@echo "make release                  the optimised library, player, tools and benchmarks"
	@echo "make test-build               the sanitized build the tests run in"
	@echo "make fuzz-build               the clang build of the data-layer fuzz targets"
	@echo "make fuzz [SECONDS=60] [FUZZ_TARGETS=...]   every fuzz target for SECONDS, in parallel"
	@echo "make screens [GAME=N]         every game's screens (or game N's) into screenshots/"
	@echo "make gallery                  docs/gallery: map, panel, play and result of every game"
	@echo "make all-gates [GAME=N]       every gate of every game (or game N) played end to end"
	@echo "make rates GAME=N SEEDS=F,C [GATES=A,B]   the bot's full-score rate per gate"
	@echo "make difficulty [PLAYERS=100] [RESULTS=DIR]   simulated people (and real results) per gate, docs/difficulty/"
	@echo "make monkey [GAME=N] [EVENTS=100000] [SEED=1]   seeded random events against the player"
	@echo "make bench                    every benchmark of bench/ (scripts/bench.sh)"
	@echo "make deps                     the Debian packages the build needs (scripts/install-deps.sh)"
	@echo "make deps-arm64               the packages and the arm64 JRE the arm64 suite needs"
	@echo "make release-arm64            the aarch64 library for the arm64 suite's JVM test"
	@echo "make web [WEB_HOST=0.0.0.0]  the browser build, served on localhost (or the local network)"
	@echo "make test-web                 the browser build in a real headless chromium"
	@echo "make web-figures              the browser build's download, start, frame and memory figures"
	@echo "make web-build                the browser build alone, into build/web"
	@echo "make deps-web                 the packages the browser build needs"
	@echo "make clean                    removes build/"

deps:
	@scripts/install-deps.sh

release: deps
	cmake -S . -B $(BUILD)/release -DCMAKE_BUILD_TYPE=Release -DMG_TESTS=OFF -DMG_BENCH=ON >/dev/null
	cmake --build $(BUILD)/release -j $(JOBS)

play: release
	scripts/play.sh $(BUILD)/release $(GAME)

screens: release
	$(BUILD)/release/tools/screens/mg-screens --game $(SCREENS_GAME) --out screenshots

# docs/gallery: every game's map, ready panel, play and result screens, and their contact sheet.
gallery: release
	rm -rf $(BUILD)/gallery && $(BUILD)/release/tools/screens/mg-screens --game all --out $(BUILD)/gallery
	mkdir -p docs/gallery && for g in 1 2 3 4 5 6 7 8 9 10; do for s in map panel play result; do \
	  cp $(BUILD)/gallery/game$$g-$$s.png docs/gallery/ || exit 1; done; done
	/usr/bin/python3 tools/gallery/contact_sheet.py docs/gallery docs/gallery/contact-sheet.png

# `make rates GAME=N SEEDS=FIRST,COUNT [GATES=FROM,TO]`: game N's bot's full-score rate per gate.
SEEDS ?= 1,10
GATES ?= 1,30
rates: release
	$(BUILD)/release/tools/rates/mg-rates --game $(GAME) --seeds $(SEEDS) --gates $(GATES) 2>$(BUILD)/rates.log

all-gates: release
	$(BUILD)/release/tools/allgates/mg-all-gates $(ALL_GATES_GAME) 2>$(BUILD)/all-gates.log

# `make difficulty`: simulated people play every gate (PLAYERS per gate, default 100, on
# DIFFICULTY_JOBS processes side by side, default every core), and the first VARIANT_PLAYERS of
# them again under each of VARIANTS variants of the model's assumed constants (the band); the
# report goes to docs/difficulty/. RESULTS="play.jsonl playtest/" also draws the player's --results
# files, or every file of a folder, over the simulation (and alone in docs/difficulty/results/).
PLAYERS ?= 100
VARIANTS ?= 6
VARIANT_PLAYERS ?= 100
DIFFICULTY_JOBS ?= $(shell nproc)
RESULTS ?=
difficulty: release
	/usr/bin/python3 tools/difficulty/difficulty.py run --build $(BUILD)/release --players $(PLAYERS) \
	  --variants $(VARIANTS) --variant-players $(VARIANT_PLAYERS) \
	  --workers $(DIFFICULTY_JOBS) --out docs/difficulty $(if $(RESULTS),--results $(RESULTS),)

test-build: release
	cmake -S . -B $(BUILD)/test $(CMAKE_FLAGS) -DMG_SANITIZE=ON -DMG_WERROR=ON \
	  -DMG_BENCH=OFF -DMG_JNI_LIB=$(CURDIR)/$(BUILD)/release/platform/jni/libmindgates.so >/dev/null
	cmake --build $(BUILD)/test -j $(JOBS)

fuzz-build: deps
	CC=clang CXX=clang++ cmake -S . -B $(BUILD)/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMG_FUZZ=ON -DMG_WERROR=ON \
	  -DMG_TESTS=OFF -DMG_BENCH=OFF >/dev/null
	cmake --build $(BUILD)/fuzz -j $(JOBS)

test: test-build fuzz-build
	cd $(BUILD)/test && ctest --output-on-failure -j $(JOBS)
	cd $(BUILD)/fuzz && ctest --output-on-failure -j $(JOBS)

# `make test-arm64`: the library, the player, the JNI library and the tests cross-built for aarch64
# (cmake/aarch64-linux-gnu.cmake) and the whole suite run under qemu-user, slower by far: time
# limits (CTest's default of 1500 s among them) grow by ARM64_TIMEOUT_SCALE. The tests are sanitized but run without LeakSanitizer (see
# cmake/run-aarch64.sh); the JVM test runs the arm64 JRE that install-deps.sh unpacks, under the
# emulator, on the unsanitized library of $(BUILD)/arm64-release.
ARM64_JRE ?= /opt/mindgates/jre-arm64
ARM64_TIMEOUT_SCALE ?= 10
ARM64_TOOLCHAIN := -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/aarch64-linux-gnu.cmake

deps-arm64:
	@ARM64_JRE=$(ARM64_JRE) scripts/install-deps.sh arm64

release-arm64: deps-arm64
	cmake -S . -B $(BUILD)/arm64-release $(ARM64_TOOLCHAIN) -DCMAKE_BUILD_TYPE=Release -DMG_TESTS=OFF -DMG_BENCH=OFF >/dev/null
	cmake --build $(BUILD)/arm64-release -j $(JOBS) --target mindgates

test-arm64: release-arm64
	cmake -S . -B $(BUILD)/arm64 $(ARM64_TOOLCHAIN) $(CMAKE_FLAGS) -DMG_SANITIZE=ON -DMG_WERROR=ON -DMG_BENCH=OFF \
	  -DMG_TEST_TIMEOUT_SCALE=$(ARM64_TIMEOUT_SCALE) \
	  -DMG_JNI_LIB=$(CURDIR)/$(BUILD)/arm64-release/platform/jni/libmindgates.so \
	  "-DMG_JVM=$(CURDIR)/cmake/run-aarch64.sh;$(ARM64_JRE)/bin/java" >/dev/null
	cmake --build $(BUILD)/arm64 -j $(JOBS)
	cd $(BUILD)/arm64 && ctest --output-on-failure -j $(JOBS) --timeout $$((1500 * $(ARM64_TIMEOUT_SCALE)))

# The data-layer fuzz targets for SECONDS each (default 60), in parallel; FUZZ_TARGETS (NAME or
# NAME:WORKERS each) picks some of them, all of them with one worker each when empty.
SECONDS ?= 60
FUZZ_TARGETS ?=
fuzz: fuzz-build
	scripts/fuzz.sh $(BUILD)/fuzz $(SECONDS) $(JOBS) $(FUZZ_TARGETS)

# The protocol monkey against the sanitized player: EVENTS per game (default 100000), from SEED.
EVENTS ?= 100000
SEED ?= 1
monkey: test-build
	/usr/bin/python3 tools/monkey/monkey.py --player $(BUILD)/test/platform/desktop/mindgates-player \
	  --game $(if $(filter command line environment,$(origin GAME)),$(GAME),all) --events $(EVENTS) --seed $(SEED)

bench: release
	scripts/bench.sh $(BUILD)/release

clean:
	rm -rf $(BUILD)

# The web build: `make web` builds the library and the web host to WebAssembly with Debian's
# emscripten (dependencies from Debian's sources, built once into $(WEB_BUILD)/deps) and serves it
# on localhost (WEB_HOST=0.0.0.0 for the local network), results lines into WEB_RESULTS.
# `make test-web` runs the browser tests in Debian's chromium (platform/web/test).
WEB_BUILD := $(BUILD)/web
WEB_SITE := $(WEB_BUILD)/cmake/site
WEB_HOST ?= 127.0.0.1
WEB_PORT ?= 8080
WEB_RESULTS ?= $(WEB_BUILD)/results
# Debian's emscripten runs its JavaScript tools with the machine's node, which finds Debian's acorn
# only through NODE_PATH.
WEB_ENV := NODE_PATH=/usr/share/nodejs$(if $(NODE_PATH),:$(NODE_PATH),)
WEB_JOBS ?= 5

deps-web:
	@scripts/install-deps.sh web

web-build: deps-web
	scripts/web-deps.sh $(WEB_BUILD)/deps $(WEB_JOBS)
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD)/cmake -DCMAKE_BUILD_TYPE=Release \
	  -DMG_WEB_DEPS=$(CURDIR)/$(WEB_BUILD)/deps/prefix >/dev/null
	$(WEB_ENV) cmake --build $(WEB_BUILD)/cmake -j $(WEB_JOBS)

web: web-build
	/usr/bin/python3 platform/web/server/serve.py --site $(WEB_SITE) --results $(WEB_RESULTS) \
	  --host $(WEB_HOST) --port $(WEB_PORT)

# The test client (puppeteer-core, pinned by platform/web/test/package-lock.json) goes to the build folder.
$(WEB_BUILD)/client/node_modules/.package-lock.json: platform/web/test/package.json platform/web/test/package-lock.json
	mkdir -p $(WEB_BUILD)/client
	cp platform/web/test/package.json platform/web/test/package-lock.json $(WEB_BUILD)/client/
	cd $(WEB_BUILD)/client && npm ci --ignore-scripts --no-audit --no-fund

WEB_TEST_ENV = MG_SITE=$(CURDIR)/$(WEB_SITE) MG_PLAYER=$(CURDIR)/$(BUILD)/release/platform/desktop/mindgates-player \
  MG_RESOURCES=$(CURDIR)/Resources NODE_PATH=$(CURDIR)/$(WEB_BUILD)/client/node_modules

test-web: web-build release $(WEB_BUILD)/client/node_modules/.package-lock.json
	$(WEB_TEST_ENV) node --test --test-concurrency=1 platform/web/test/web.test.js

# The figures of the web build, in one run: download sizes, time to the map's first frame, the
# busiest frames of games 2, 9 and 10 against the native release build, frames drawn on the still
# map, memory after 30 gates in a row.
web-figures: web-build release $(WEB_BUILD)/client/node_modules/.package-lock.json
	$(WEB_TEST_ENV) node platform/web/test/figures.js
