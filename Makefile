# The two set-up commands are `make play` and `make test`; both install what
# they need first.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
BENCH_DIR ?= build-release
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 120
FUZZ_CORPUS = tests/Engine/Content/fuzz-corpus
WEB_DIR ?= build-web
JOBS ?= $(shell nproc)

.PHONY: deps configure build test play bench sanitize fuzz web serve-web test-web clean

deps:
	./scripts/deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

play: build
	./scripts/play $(BUILD_DIR)

# Benchmarks measure the fully optimised build.
bench: deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_DIR) -j $(JOBS) --target benchmarks
	for b in $(BENCH_DIR)/*_bench; do echo "== $$b"; $$b || exit 1; done

sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DELASTICA_SANITIZE=ON
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && ctest --output-on-failure -j $(JOBS)

# The browser build: scripts/web-deps installs emscripten and Chromium and
# builds the libraries for the browser (once) outside the source tree.
web:
	./scripts/web-deps
	NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB_DIR) -j $(JOBS)

serve-web: web
	/usr/bin/python3 scripts/serve-web $(WEB_DIR)

test-web: web build
	/usr/bin/python3 tests/web/browser_test.py $(WEB_DIR) $(BUILD_DIR)/elastica

# Fuzzes the content loader for FUZZ_SECONDS with libFuzzer (clang). New
# inputs collect in $(FUZZ_DIR)/corpus, crashes in $(FUZZ_DIR)/crashes; copy
# the ones worth keeping to $(FUZZ_CORPUS), which `make test` replays.
fuzz:
	./scripts/deps fuzz
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
		-DCMAKE_CXX_COMPILER=clang++ -DELASTICA_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target content_fuzz
	mkdir -p $(FUZZ_DIR)/corpus $(FUZZ_DIR)/crashes
	$(FUZZ_DIR)/content_fuzz -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=4096 \
		-artifact_prefix=$(FUZZ_DIR)/crashes/ $(FUZZ_DIR)/corpus $(FUZZ_CORPUS)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(BENCH_DIR) $(FUZZ_DIR) $(WEB_DIR)
