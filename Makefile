# The two everyday commands: `make run` and `make test`.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: all deps release debug run test bench fuzz screenshots package clean format

all: release

deps:
	@tools/install-deps.sh

release: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

debug: deps
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS)

run: release
	@if [ -x build/release/app/tavilor ]; then build/release/app/tavilor; else build/release/cli/tavilor-calc --list; fi

test: debug
	@ctest --preset debug -j $(JOBS)

bench: release
	@build/release/bench/tavilor_bench
	@build/release/bench/tavilor_ui_bench

fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@for f in build/fuzz/fuzz/fuzz_*; do \
	  [ -x "$$f" ] || continue; name=$$(basename $$f); mkdir -p build/fuzz/corpus/$$name; \
	  echo "== $$name"; $$f -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 build/fuzz/corpus/$$name 2>&1 | grep -E 'stat::number_of_executed_units|ERROR|SUMMARY' ; \
	done

# The Debian package of the release build: build/release/tavilor_VERSION_ARCH.deb.
package: release
	@cmake --build --preset release --target package

screenshots: release
	@tools/screenshots.sh build/release/app/tavilor docs/screenshots
	@tools/screenshots.sh build/release/app/tavilor docs/screenshots 800x600 1600x1000

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	@rm -rf build
