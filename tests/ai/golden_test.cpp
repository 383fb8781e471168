#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/ai/support/SearchFixtures.h"

namespace {

using AiTesting::BotSearchBoard;
using AiTesting::SearchFixture;

// The checked-in figures and sorted list of a fixture's search.
std::string GoldenPath(const std::string& name) { return std::string(VERIVI_AI_GOLDEN_DIR) + "/" + name + ".txt"; }

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class GoldenSearches : public ::testing::TestWithParam<SearchFixture> {};

// VERIVI_AI_GOLDEN_WRITE=1 writes the files instead of comparing, after a change in the search
// that is meant to change them.
TEST_P(GoldenSearches, TheSearchGivesItsCheckedInFramesCountsAndSortedList) {
    const SearchFixture& fixture = GetParam();
    BotSearchBoard b(fixture.variant);
    fixture.setUp(b);
    const auto run = b.Search();
    ASSERT_TRUE(run.ended);
    const std::string report = b.Report(run);
    const char* write = std::getenv("VERIVI_AI_GOLDEN_WRITE");
    if (write != nullptr && std::string(write) == "1") {
        std::ofstream(GoldenPath(fixture.name)) << report;
        GTEST_SKIP() << "written " << GoldenPath(fixture.name);
    }
    EXPECT_EQ(report, ReadFile(GoldenPath(fixture.name)));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GoldenSearches, ::testing::ValuesIn(AiTesting::SearchFixtures()),
                         [](const ::testing::TestParamInfo<SearchFixture>& c) { return c.param.name; });

}  // namespace
