# Front door: every target installs what is missing, then builds.
BUILD ?= build
FUZZ_BUILD ?= build-fuzz
TSAN_BUILD ?= build-tsan
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test bench bench-gif fuzz tsan sheets clean

deps:
	@./tools/install-deps

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/quilmera

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	./tools/run-benchmarks $(BUILD)

# GIF writers compared on the app's frames (installs ffmpeg and ImageMagick when missing).
bench-gif: build
	@./tools/install-deps --gif-bench
	./bench/gif-bench $(BUILD)

sheets: build
	cmake --build $(BUILD) --target sheets

# The threaded parts under ThreadSanitizer: the GIF encoder's worker pool,
# the posted-call hand-over, and 100 GIFs recorded and saved in a row.
tsan: deps
	cmake -S . -B $(TSAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILMERA_SANITIZE=thread -DQUILMERA_BENCH=OFF
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target gif_tests media_tests platform_engine_tests
	TSAN_OPTIONS=halt_on_error=1 $(TSAN_BUILD)/tests/gif_tests
	TSAN_OPTIONS=halt_on_error=1 $(TSAN_BUILD)/tests/platform_engine_tests --gtest_filter='Post.*'
	TSAN_OPTIONS=halt_on_error=1 QUILMERA_RECORDING_ROUNDS=100 $(TSAN_BUILD)/tests/media_tests --gtest_filter='Recording*'

fuzz:
	@./tools/install-deps --fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DQUILMERA_FUZZ=ON -DQUILMERA_TESTS=OFF -DQUILMERA_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	./tools/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD) $(TSAN_BUILD)
