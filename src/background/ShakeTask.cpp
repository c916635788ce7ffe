/*
 * Gives the background a new random offset on each update, within a range that shrinks linearly,
 * then zeroes it and ends. Offsets are assigned, not added, so they replace what another shake
 * wrote.
 */
#include "background/ShakeTask.h"

#include "background/Background.h"
#include "kit/random.h"

ShakeTask::ShakeTask(Background* background, float x, float y, float z, int duration)
    : background(background), amplitudeX(x), amplitudeY(y), amplitudeZ(z), duration(duration) {}

// The shake draws from the C-library-style generator only, so play's random sequence is untouched.
bool ShakeTask::update() {
    // Tested before the division below, so a duration of 0 ends at once.
    if (count >= duration) {
        background->shakeX = background->shakeY = background->shakeZ = 0;
        return false;
    }
    float t = static_cast<float>(count) / static_cast<float>(duration);
    auto range = [t](float amplitude) {
        // Amplitude 20 halfway through gives 20 - 10 = 10, so offsets stay below 10. The floor of
        // 1 avoids a remainder by zero and yields offset 0.
        int r = static_cast<int>(amplitude - t * amplitude);
        return r < 1 ? 1 : r;
    };
    int rx = range(amplitudeX), ry = range(amplitudeY), rz = range(amplitudeZ);
    int dx = CRandom(), dy = CRandom(), dz = CRandom();
    background->shakeX = static_cast<float>(dx % rx);
    background->shakeY = static_cast<float>(dy % ry);
    background->shakeZ = static_cast<float>(dz % rz);
    count += 1;
    return true;
}
