BUILD ?= build
JOBS ?= $(shell nproc)
# Headers checked out or generated just before a compile would otherwise miss the cache.
export CCACHE_SLOPPINESS ?= time_macros,include_file_mtime,include_file_ctime
# Clones in other folders share the cache.
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= true

ASAN_BUILD ?= build-asan
# Test programs (folders of tests/) built and run by test-asan; empty runs them all.
ASAN_TESTS ?=
empty :=
space := $(empty) $(empty)
SANITIZER_ENV = QT_QPA_PLATFORM=offscreen \
	ASAN_OPTIONS=detect_leaks=1:strict_init_order=1:check_initialization_order=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: deps configure build run test test-asan bench clean

deps:
	sh scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD) && ./src/orvex

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest -j $(JOBS) --output-on-failure --timeout 300

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEX_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS) $(if $(ASAN_TESTS),--target $(addprefix test_,$(ASAN_TESTS)))
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest -j $(JOBS) --output-on-failure --timeout 300 \
		$(if $(ASAN_TESTS),-L '^($(subst $(space),|,$(strip $(ASAN_TESTS))))$$')

bench: build
	for b in $(BUILD)/bench/bench_*; do $$b; done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
