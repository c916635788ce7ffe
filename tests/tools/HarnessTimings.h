// The harness's output with its time figures taken out: CPU and wall time differ from run to run, every
// other field of a run repeats.
#pragma once
#include <string>

// The sanitizer build plays each long harness run once: the same run twice is checked by the normal build,
// and under the sanitizers what matters is that every frame of it ran clean.
#ifdef TALVESK_SANITIZED
constexpr bool kHarnessRunsTwice = false;
#else
constexpr bool kHarnessRunsTwice = true;
#endif

inline std::string HarnessOutputWithoutTimings(std::string out) {
    for (const char* name :
         {"cpuMsMedian", "cpuMsWorst", "cpuWorstFrame", "drawMsMedian", "drawMsWorst", "drawWorstFrame"}) {
        const std::string key = std::string(",\"") + name + "\":";
        for (size_t at = out.find(key); at != std::string::npos; at = out.find(key, at))
            out.erase(at, out.find_first_of(",}", at + 1) - at);
    }
    return out;
}
