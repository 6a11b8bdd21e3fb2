# Front door: every target installs what is missing, then builds.
BUILD ?= build
FUZZ_BUILD ?= build-fuzz
TSAN_BUILD ?= build-tsan
FUZZ_SECONDS ?= 60
ROUNDS ?= 1000
POWER_ROUNDS ?= 300
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: deps configure build run demo install test web web-test bench-web bench bench-drawing bench-gif bench-startup window-tour fuzz tsan sheets clean crash-test reproducible package package-test

deps:
	@./tools/install-deps

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Without a display there is no window to open: say so and point to the tour.
run: build
	@if [ -z "$${DISPLAY:-}$${WAYLAND_DISPLAY:-}" ]; then \
	  echo "make run: no display here (DISPLAY is not set); make demo walks the app headless and writes its pictures into $(BUILD)/demo/"; \
	  exit 1; \
	fi
	./$(BUILD)/quilmera

# A headless tour of the app: every picture it makes lands in $(BUILD)/demo/.
demo: build
	@./tools/demo/run $(BUILD)

# The program (stripped of its debug information), its assets, a desktop
# entry, its icons, the manual page and AppStream metadata.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX) --strip

# A Debian package of the installed tree in $(BUILD)/package/ (CPack; installs
# dpkg-dev for dpkg-shlibdeps, and lintian, when missing).
package: build
	@./tools/install-deps --package
	cd $(BUILD) && cpack

# The package built, held to lintian, installed into a scratch root and started
# (installs lintian when missing). Not part of `make test`: it takes a minute.
package-test: build
	@./tools/install-deps --package
	./tests/install/check-package $(BUILD)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	./tools/run-benchmarks $(BUILD)

# GIF writers compared on the app's frames (installs ffmpeg and ImageMagick when missing).
bench-gif: build
	@./tools/install-deps --gif-bench
	./bench/gif-bench $(BUILD)

# Editor frames in the window and turned props, each beside SDL2's own renderer.
bench-drawing: build
	./bench/drawing-figures $(BUILD)

# How the cost grows with the user's work (characters, props, colours, saved
# characters) in the window under Xvfb, beside the peers of each row.
.PHONY: bench-growth bench-table
bench-growth: build
	./bench/growth-bench $(BUILD)

# Every figure of how fast the app is at the sizes a user reaches, each
# beside its peer in the same run, as one table (installs ffmpeg when missing).
bench-table: build
	@./tools/install-deps --gif-bench
	./bench/perf-table $(BUILD)

# Start-up time in a real window under Xvfb beside a bare SDL window program.
bench-startup: build
	./bench/startup-bench $(BUILD)
	./bench/footprint-bench $(BUILD)

# The real window under Xvfb driven by xdotool clicks, with screenshots in
# $(BUILD)/window-tour/ (installs xdotool when missing).
window-tour: build
	@./tools/install-deps --window-tour
	./tools/window-tour $(BUILD)

sheets: build
	cmake --build $(BUILD) --target sheets

# The whole suite under ThreadSanitizer (unit tests and the driver scripts,
# whose program is the instrumented one), then 100 GIFs recorded and saved in
# a row. tools/tsan.supp lists the libraries' own locks it does not report,
# each with its reason; any other report fails the run.
TSAN_ENV = TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$(CURDIR)/tools/tsan.supp"
tsan: deps
	cmake -S . -B $(TSAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILMERA_SANITIZE=thread -DQUILMERA_BENCH=OFF
	cmake --build $(TSAN_BUILD) -j $(JOBS)
	$(TSAN_ENV) ctest --test-dir $(TSAN_BUILD) --output-on-failure -j $(JOBS)
	$(TSAN_ENV) QUILMERA_RECORDING_ROUNDS=100 $(TSAN_BUILD)/tests/media_tests --gtest_filter='Recording*'

fuzz:
	@./tools/install-deps --fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DQUILMERA_FUZZ=ON -DQUILMERA_TESTS=OFF -DQUILMERA_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	./tools/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SECONDS)

# kill -9 rounds on the store and the program, then the power-loss run.
crash-test: build
	rm -rf $(BUILD)/crash-run
	./$(BUILD)/tests/store_crash kill-rounds $(BUILD)/crash-run $(ROUNDS) ./$(BUILD)/quilmera
	./$(BUILD)/tests/store_crash power-loss $(BUILD)/crash-run/power-loss $(POWER_ROUNDS)

# Two clones at different places build the same program, byte for byte.
reproducible: deps
	./tools/check-reproducible $(JOBS)

# The app for a browser tab, in $(WEB_BUILD)/app/quilmera.html (see the
# README's "In a browser"). The libraries are built from Debian's sources
# once and kept in $(WEB_BUILD)/deps; the art comes from the desktop build.
WEB_BUILD ?= build-web
web: build
	@./tools/install-deps --web
	./tools/web/build-deps $(WEB_BUILD)/deps
	@[ -f $(WEB_BUILD)/app/build.ninja ] || emcmake cmake -S . -B $(WEB_BUILD)/app -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DQUILMERA_WEB_DEPS=$(CURDIR)/$(WEB_BUILD)/deps/prefix -DQUILMERA_HOST_ASSETS=$(CURDIR)/$(BUILD)/assets
	cmake --build $(WEB_BUILD)/app -j $(JOBS)

# The page served on a loopback port and driven in headless Chromium.
web-test: web
	/usr/bin/python3 tests/web/run-web-test $(WEB_BUILD)/app $(BUILD)

# The page's download and its start to the editor beside the desktop's.
bench-web: web
	/usr/bin/python3 bench/web-startup $(WEB_BUILD)/app $(BUILD)

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD) $(TSAN_BUILD) $(WEB_BUILD)
