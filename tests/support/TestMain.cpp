// Every test case starts from the same state, whatever ran before it in this
// process (resetProcess): a binary passes run whole, shuffled or one case per
// process as ctest runs it. Each case works in a fresh directory of its own
// under one temporary directory, removed at the end.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

class ResetBeforeEachCase : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { testsupport::resetProcess(); }
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("ALSOFT_DRIVERS", "null", 0);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachCase);
    const int result = RUN_ALL_TESTS();
    testsupport::resetProcess();
    std::string cleanup = "rm -rf '" + testsupport::temporaryDirectory() + "'";
    if (std::system(cleanup.c_str()) != 0) return 2;
    return result;
}
