# Thin front door over CMake presets. `make run` plays, `make test` checks everything.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: all build run run-landscape server test sanitize bench deps clean

all: build

deps:
	@tools/install-deps

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

# The game starts a local tesselane-server for its community and support panels when none answers at its
# service address (--local-server); it stops with the game.
LOCAL_SERVER = --local-server build/default/server/tesselane-server

# Only the programs that are run, not the tests and benchmarks: a newcomer plays sooner.
run: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default --target tesselane tesselane-server -j $(JOBS)
	build/default/app/tesselane $(LOCAL_SERVER) $(ARGS)

run-landscape: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default --target dunmere tesselane-server -j $(JOBS)
	build/default/app/dunmere $(LOCAL_SERVER) $(ARGS)

# The game's web service alone, on http://127.0.0.1:8780 (server/README.md).
server: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default --target tesselane-server -j $(JOBS)
	build/default/server/tesselane-server $(ARGS)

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
