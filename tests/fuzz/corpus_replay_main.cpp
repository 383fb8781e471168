// Every file of the committed corpus of every target, replayed as a test of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/support/FuzzRegistry.h"

namespace {

namespace fs = std::filesystem;

// Holds its own copies of the target and the path, because GoogleTest builds the test through a
// factory long after the loop in main has moved on.
class CorpusFile : public ::testing::Test {
public:
    CorpusFile(VeriviFuzz::FuzzRegistry::Target run, fs::path file) : run_(run), file_(std::move(file)) {}
    void TestBody() override {
        std::ifstream in(file_, std::ios::binary);
        ASSERT_TRUE(in) << file_;
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::string input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        run_(input);
    }

private:
    VeriviFuzz::FuzzRegistry::Target run_;
    fs::path file_;
};

// A non-fatal failure: control returns to the target, which runs on past the failed check.
void FailTheTest(const char* check, const char* file, int line) {
    ADD_FAILURE_AT(file, line) << "fuzz check failed: " << check;
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Must come before RUN_ALL_TESTS, since without a handler the first failed check aborts the
    // whole run.
    VeriviFuzz::FuzzRegistry::OnFailure(&FailTheTest);
    for (const auto& target : VeriviFuzz::FuzzRegistry::All()) {
        const fs::path folder = fs::path(VERIVI_FUZZ_CORPUS) / target.name;
        std::vector<fs::path> files;
        std::error_code ec;
        // With the error code, a folder that can't be opened yields no entries instead of
        // throwing, and so ends up in the empty case below.
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
        // Directory order is unspecified; sorting keeps the order of registration the same
        // everywhere.
        std::sort(files.begin(), files.end());
        const std::string suite = std::string("FuzzCorpus_") + target.name;
        // A target without seeds would otherwise register nothing and go unnoticed, so it gets one
        // test that fails.
        if (files.empty()) {
            ::testing::RegisterTest(suite.c_str(), "HasSeeds", nullptr, nullptr, __FILE__, __LINE__,
                                    [folder]() -> ::testing::Test* {
                                        struct Missing : ::testing::Test {
                                            fs::path folder;
                                            void TestBody() override { FAIL() << "no seed files in " << folder; }
                                        };
                                        auto* t = new Missing;
                                        t->folder = folder;
                                        return t;
                                    });
        }
        for (const auto& file : files) {
            const auto run = target.run;
            ::testing::RegisterTest(suite.c_str(), file.filename().c_str(), nullptr, file.c_str(), __FILE__, __LINE__,
                                    [run, file]() -> ::testing::Test* { return new CorpusFile(run, file); });
        }
    }
    return RUN_ALL_TESTS();
}
