#include "KeyPlan.h"

#include "Keys.h"

#include <gtest/gtest.h>

namespace {

// Runs may be written a billion frames long; a plan holds only the frames a
// play bounded by maxFrames can read, keys and all.
TEST(KeyPlan, FromRunsStopsAtThePlayBound) {
    const std::vector<ReplayFile::Run> runs = {
        {3, {}, 4}, {999999999, {ql::key::D}, 5}, {999999999, {ql::key::A}, 6}};
    const KeyPlan plan = KeyPlan::fromRuns(runs, 5);
    EXPECT_EQ(plan.frames, (std::vector<KeyPlan::Mask>{0, 0, 0, KeyPlan::D, KeyPlan::D}));
    EXPECT_EQ(KeyPlan::fromRuns(runs, 2).size(), 2);
    EXPECT_EQ(KeyPlan::fromRuns({{4, {ql::key::SPACE}, 4}}, 100).frames,
              std::vector<KeyPlan::Mask>(4, KeyPlan::SPACE));
}

} // namespace
