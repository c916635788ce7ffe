// Under make test (TALVESK_SKIPS_FAIL=1) a skipped test fails. The tests skip only for what a developer's
// machine may lack, and CI installs all of it; ctest would count a skip apart, as a test that did not run,
// and pass. The skip's own message, printed before, gives the reason.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace testsupport {

class SkipsFail : public ::testing::EmptyTestEventListener {
    // Runs before the result printer's end of the test (gtest calls the end events in reverse order), so
    // the test is printed, counted and exits as failed.
    void OnTestEnd(const ::testing::TestInfo& info) override {
        if (info.result()->Skipped())
            ADD_FAILURE() << "a skipped test fails under make test (TALVESK_SKIPS_FAIL=1)";
    }
};

// Call after InitGoogleTest.
inline void FailSkipsWhenAsked() {
    const char* asked = std::getenv("TALVESK_SKIPS_FAIL");
    if (asked != nullptr && std::strcmp(asked, "1") == 0)
        ::testing::UnitTest::GetInstance()->listeners().Append(new SkipsFail);
}

}  // namespace testsupport
