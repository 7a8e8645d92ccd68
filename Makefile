# The front door: every target installs what is missing, configures its preset and builds.
JOBS := $(shell nproc)
DEMO_OUT := out/demo

.PHONY: deps demo test run bench asan fuzz

deps:
	@bash scripts/install-deps.sh

# The tour and the window build only the app (with its generated art), not the tests or benchmarks.
demo: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target app
	rm -rf $(DEMO_OUT)
	mkdir -p $(DEMO_OUT)
	./build/release/app --headless --script demo/tour.script --data-dir $(DEMO_OUT)/data --shots $(DEMO_OUT) \
		--gallery build/release/generated/gallery
	./build/release/app --headless --size 1440x1080 --script demo/screen-4x3.script --data-dir $(DEMO_OUT)/data \
		--shots $(DEMO_OUT)
	./build/release/app --headless --size 1080x2340 --script demo/screen-9x19.5.script --data-dir $(DEMO_OUT)/data \
		--shots $(DEMO_OUT)
	@echo "demo: screenshots in $(DEMO_OUT)/*.png, data folder in $(DEMO_OUT)/data/"

test: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug

run: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target app
	./build/release/app

bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	@found=0; for b in build/release/bench_*; do \
		[ -x "$$b" ] || continue; found=1; echo "== $$b"; "$$b" || exit 1; \
	done; [ $$found -eq 1 ] || echo "bench: no benchmark programs were built"

asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

# The fuzz targets (clang with libFuzzer, a build of its own), each run FUZZ_SECONDS over its seeds.
FUZZ_SECONDS ?= 10
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	bash scripts/fuzz.sh $(FUZZ_SECONDS)
