// Millisecond clock and sleep. Both can be replaced so that tests control time.
#include "kit/timer.h"

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <utility>

namespace {
// (<chrono> does not compile with the cp932 execution character set, hence clock_gettime.)
int64_t monotonicMs() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Milliseconds since the program started: small values that stay far from int overflow.
const int64_t g_epoch = monotonicMs();

std::function<int()> g_clock;
std::function<void(int)> g_sleep;

void realSleep(int ms) {
    if (ms <= 0) {
        // Gives the rest of the time slice away, like a zero-length sleep of the desktop.
        timespec zero{0, 0};
        nanosleep(&zero, nullptr);
        return;
    }
    timespec left{ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}
}  // namespace

int GetMillisecondClock() {
    if (g_clock) return g_clock();
    return static_cast<int>(monotonicMs() - g_epoch);
}

void Sleep(int ms) {
    if (g_sleep) {
        g_sleep(ms);
        return;
    }
    realSleep(ms);
}

namespace kit {
void SetClockSource(std::function<int()> clock) { g_clock = std::move(clock); }
void SetSleepFunction(std::function<void(int)> sleep) { g_sleep = std::move(sleep); }
}  // namespace kit
