# The front door. CMake's presets do the work.

PREFIX ?= /usr/local
JOBS ?= $(shell nproc)
SOURCES = $(shell find src tests tools -name '*.h' -o -name '*.cpp')

.PHONY: all play test check check-format sanitize tidy format bench fuzz install clean packages

all: build/build.ninja  ## build/morvane and build/playtest
	cmake --build --preset release -j $(JOBS) --target morvane playtest

play: build/build.ninja  ## build the game and open it
	cmake --build --preset release -j $(JOBS) --target morvane
	build/morvane

test: build/build.ninja  ## build everything and run the tests
	cmake --build --preset release -j $(JOBS)
	ctest --preset release -j $(JOBS)

check: check-format sanitize  ## format and layering, then the tests under the sanitizers

check-format: packages
	clang-format --dry-run --Werror $(SOURCES)
	tools/check-layers.sh

sanitize: build-debug/build.ninja
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)

tidy: build/build.ninja  ## clang-tidy over all sources; slow
	tools/tidy.sh $(JOBS)

format: packages
	clang-format -i $(SOURCES)

bench: build/build.ninja  ## the benchmarks
	cmake --build --preset release -j $(JOBS) --target bench
	build/bench

FUZZ_SECONDS ?= 60
fuzz: build-fuzz/build.ninja  ## each fuzz target for FUZZ_SECONDS, under ASan and UBSan; see docs/fuzzing.md
	cmake --build --preset fuzz -j $(JOBS) --target fuzz
	FUZZ_SECONDS=$(FUZZ_SECONDS) tools/fuzz.sh build-fuzz

# A POSIX shell leaves the `~` of `PREFIX=~/.local` to make, which expands it here.
install: build/build.ninja  ## the game, its assets, an icon and a desktop entry, under PREFIX
	cmake --build --preset release -j $(JOBS) --target morvane
	cmake --install build --prefix "$(patsubst ~/%,$(HOME)/%,$(PREFIX))"

clean:
	rm -rf build build-debug build-fuzz

packages:
	@tools/install-packages.sh packages.txt

build/build.ninja: | packages
	cmake --preset release

build-debug/build.ninja: | packages
	cmake --preset debug

build-fuzz/build.ninja: | packages
	cmake --preset fuzz
