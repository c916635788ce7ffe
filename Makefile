# Thin wrapper: deps -> configure -> build -> data -> run / test.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
# Seconds of fuzzing per target: FUZZ_SECONDS for `make fuzz`, FUZZ_CI_SECONDS within `make test`.
FUZZ_SECONDS ?= 600
FUZZ_CI_SECONDS ?= 8
FUZZ_PARALLEL ?= 2
JOBS       ?= $(shell nproc)
HEADLESS_ENV = SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS=1

.PHONY: all deps build run test test-normal test-asan test-fuzz fuzz fuzz-build bench clean

all: build

deps:
	@bash scripts/install-deps.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# Starts the game from its data folder. Without a display it runs under a virtual X server that nobody
# watches, so its question boxes take their default answer.
run: deps build
	@cd $(BUILD)/game && if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then ../talvesk; \
	  else TALVESK_HEADLESS=1 xvfb-run -a -s "-screen 0 1280x960x24" ../talvesk; fi

test: deps test-normal test-asan test-fuzz test-package

# Every test alone in any order (ctest), then all of them in shuffled order in one process per shard,
# JOBS shards side by side: no test may lean on what an earlier one left behind. Nothing is retried, and
# a skipped test fails, with its reason (TALVESK_SKIPS_FAIL for ctest, which would count it apart and pass;
# the shard script fails it on its own): CI installs everything the tests need. Each run has a fresh
# TMPDIR of its own and fails when anything is left in it at its end (scripts/fresh-tmpdir.sh).
FRESH_TMPDIR = bash "$(CURDIR)/scripts/fresh-tmpdir.sh"
test-normal: build
	bash scripts/check-includes.sh
	cd $(BUILD) && $(HEADLESS_ENV) TALVESK_SKIPS_FAIL=1 $(FRESH_TMPDIR) ctest --output-on-failure --schedule-random -j $(JOBS)
	$(HEADLESS_ENV) $(FRESH_TMPDIR) bash scripts/test-shards.sh $(BUILD)/talvesk_tests $(JOBS)

$(ASAN_BUILD)/CMakeCache.txt:
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTALVESK_SANITIZE=ON

# The same tests under AddressSanitizer and UBSan, in shuffled shards as above. Each test alone and in any
# order is the normal build's check; a sanitized process takes about a second to start, so one per test
# would cost more than the tests themselves.
test-asan: $(ASAN_BUILD)/CMakeCache.txt
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	$(HEADLESS_ENV) ASAN_OPTIONS=detect_leaks=0 $(FRESH_TMPDIR) bash scripts/test-shards.sh $(ASAN_BUILD)/talvesk_tests $(JOBS)

# The file readers' fuzz targets (clang's libFuzzer); seeds come from the normal build's writers and data.
$(FUZZ_BUILD)/CMakeCache.txt:
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVESK_FUZZ=ON

fuzz-build: $(FUZZ_BUILD)/CMakeCache.txt
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

# Every target over its seed corpus, then FUZZ_SECONDS of fuzzing each, FUZZ_PARALLEL at a time.
fuzz: build fuzz-build
	bash scripts/fuzz.sh $(FUZZ_BUILD) $(BUILD) $(FUZZ_SECONDS) $(FUZZ_PARALLEL)

test-fuzz: build fuzz-build
	$(FRESH_TMPDIR) bash scripts/fuzz.sh $(FUZZ_BUILD) $(BUILD) $(FUZZ_CI_SECONDS) $(JOBS) 1

bench: build
	$(HEADLESS_ENV) $(BUILD)/talvesk_bench

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)

# Installs the game under PREFIX (DESTDIR honoured): `make install PREFIX=$HOME/.local` puts it in the
# desktop's menu. `make uninstall` removes what the last install put (the build's uninstall manifest); with a
# staged install, give it the same DESTDIR. PREFIX and DESTDIR reach the commands through the environment,
# so a path with spaces or quotes stays one argument; a relative DESTDIR is taken from this folder.
PREFIX ?= /usr/local
export PREFIX DESTDIR
ABSOLUTE_DESTDIR = case "$$DESTDIR" in ""|/*) ;; *) DESTDIR="$$(pwd)/$$DESTDIR" ;; esac
.PHONY: install uninstall
install: build
	$(ABSOLUTE_DESTDIR); DESTDIR="$$DESTDIR" cmake --install "$(BUILD)" --prefix "$$PREFIX" --strip

# cmake --build runs the build folder's own make, which would take DESTDIR (and PREFIX) as given on this
# make's command line, through MAKEFLAGS, over the absolute one: the uninstall step gets none of that.
uninstall:
	$(ABSOLUTE_DESTDIR); DESTDIR="$$DESTDIR" env -u MAKEFLAGS cmake --build "$(BUILD)" --target uninstall

# The Debian package build/talvesk_<version>-1_amd64.deb, made from the install step with the prefix /usr
# (scripts/make-package.sh). `make test` then lints it, compares its files with the install step's and runs
# the program extracted from it until it saves; nothing is installed on the machine.
.PHONY: package test-package
package: build
	bash scripts/make-package.sh "$(BUILD)"

test-package: build
	$(HEADLESS_ENV) $(FRESH_TMPDIR) bash scripts/make-package.sh "$(BUILD)" --check
