// Checks on the bullets of one volley, shared by the pattern tests.
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "play/Bullet.h"

// Every angle of a volley steps by `step` from the one before, within float rounding.
inline void expectSteps(const std::vector<BulletPrm>& v, size_t from, size_t n, float step,
                        const std::string& what) {
    for (size_t i = from + 1; i < from + n && i < v.size(); i++) {
        EXPECT_NEAR(v[i].angle - v[i - 1].angle, step, 2e-5f) << what << " bullet " << i;
    }
}
