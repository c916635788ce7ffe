// Millisecond clock and sleep, replaceable by tests.
#pragma once
#include <functional>

int GetMillisecondClock();
void Sleep(int ms);

namespace kit {
void SetClockSource(std::function<int()> clock);  // nullptr restores the real clock
void SetSleepFunction(std::function<void(int)> sleep);  // nullptr restores the real sleep
}  // namespace kit
