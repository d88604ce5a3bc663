# Thin front door over CMake presets. `make run` plays, `make test` checks everything.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: all build run run-landscape test sanitize bench deps clean

all: build

deps:
	@tools/install-deps

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

# Only the program that is played, not the tests and benchmarks: a newcomer plays sooner.
run: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default --target tesselane -j $(JOBS)
	build/default/app/tesselane $(ARGS)

run-landscape: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default --target dunmere -j $(JOBS)
	build/default/app/dunmere $(ARGS)

test: build
	@ctest --preset default -j $(JOBS)

# The unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer (CI runs this after `make test`).
sanitize: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)
	@ctest --preset sanitize -j $(JOBS)

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@for b in build/release/bench/bench_*; do [ -x "$$b" ] && "$$b" || exit 1; done

clean:
	rm -rf build
