# Thin wrapper: deps -> configure -> build -> data -> run / test.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
HEADLESS_ENV = SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS=1

.PHONY: all deps build run test test-normal test-asan bench clean

all: build

deps:
	@bash scripts/install-deps.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# Starts the game from its data folder. Without a display it runs under a virtual X server.
run: deps build
	@cd $(BUILD)/game && if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then ../talvesk; \
	  else xvfb-run -a -s "-screen 0 1280x960x24" ../talvesk; fi

test: deps test-normal test-asan

# Every test alone in any order (ctest), then all of them in one process in a shuffled order: no test
# may lean on what an earlier one left behind. Nothing is retried.
test-normal: build
	cd $(BUILD) && $(HEADLESS_ENV) ctest --output-on-failure --schedule-random -j $(JOBS)
	cd $(BUILD) && $(HEADLESS_ENV) ./talvesk_tests --gtest_shuffle --gtest_brief=1

$(ASAN_BUILD)/CMakeCache.txt:
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTALVESK_SANITIZE=ON

test-asan: $(ASAN_BUILD)/CMakeCache.txt
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(HEADLESS_ENV) ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure --schedule-random -j $(JOBS)

bench: build
	$(HEADLESS_ENV) $(BUILD)/talvesk_bench

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
