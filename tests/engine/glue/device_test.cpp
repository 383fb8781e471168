/*
 * Checks the static Device calls, mostly against a headless backend that records what reaches it.
 * Tests that need those records hold a Recording for their whole body; the others compare with the
 * running app or the system clock.
 */
#include <gtest/gtest.h>

#include <time.h>

#include <memory>
#include <string>

#include "engine/glue/Device.h"
#include "engine/glue/HeadlessDevice.h"
#include "engine/log/Debug.h"
#include "tests/support/TestApp.h"

using Engine::Device;
using Engine::HeadlessDevice;

namespace {

// Installs a fresh headless backend for one scope and puts the previous one back at the end.
struct Recording {
    Recording() {
        auto d = std::make_unique<HeadlessDevice>();
        // Taken before the move empties d. The pointer is good only while this backend stays
        // installed, so not past the Recording's life.
        device = d.get();
        previous = Device::SetBackend(std::move(d));
    }
    ~Recording() { Device::SetBackend(std::move(previous)); }
    HeadlessDevice* device;
    std::unique_ptr<Engine::DeviceBackend> previous;
};

struct LinkCase {
    const char* name;
    const char* url;
    bool opened;
};

class OpenLinks : public ::testing::TestWithParam<LinkCase> {};

TEST_P(OpenLinks, OnlyWebAndMailLinksReachTheBackend) {
    Recording rec;
    const LinkCase& c = GetParam();
    EXPECT_EQ(Device::OpenURL(c.url), c.opened);
    // Counting the backend's list as well as the result shows that a refused link is stopped in
    // Device before it gets there.
    EXPECT_EQ(rec.device->openedUrls.size(), c.opened ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Links, OpenLinks,
                         ::testing::Values(LinkCase{"https", "https://example.org/terms", true},
                                           LinkCase{"mail", "mailto:help@example.org?subject=Hi", true},
                                           LinkCase{"file", "file:///etc/passwd", false},
                                           LinkCase{"shellish", "; rm -rf ~", false},
                                           LinkCase{"headerInjection", "https://a.example\r\nX: y", false}),
                         [](const ::testing::TestParamInfo<LinkCase>& p) { return std::string(p.param.name); });

TEST(Device, ShareSheetStandInCopiesLogsAndCallsBack) {
    Recording rec;
    Engine::LogCapture log;
    rec.device->shareOutcome = {"NotShared", ""};
    // The starting values must be gone right after Share returns, so the callback has to run
    // before that. The title goes to the log but not to the clipboard.
    Engine::ShareOutcome got{"unset", "unset"};
    Device::Share("Join my room", "Room code 4821", "https://example.org/r/4821", [&](Engine::ShareOutcome o) { got = o; });
    EXPECT_EQ(got.result, "NotShared");
    EXPECT_EQ(got.target, "");
    EXPECT_EQ(Device::GetClipboardText(), "Room code 4821 https://example.org/r/4821");
    EXPECT_TRUE(log.Contains("Share: Join my room | Room code 4821 https://example.org/r/4821"));
}

TEST(Device, VibrationIsRecordedAndLogged) {
    Recording rec;
    Engine::LogCapture log;
    Device::Vibrate(50);
    Device::Vibrate(250);
    Device::CancelVibration();
    EXPECT_EQ(rec.device->vibrations, (std::vector<int>{50, 250}));
    EXPECT_EQ(rec.device->cancels, 1);
    EXPECT_TRUE(log.Contains("Vibrate 50 ms"));
}

TEST(Device, QuitAndFrameRateReachTheRun) {
    Testing::TestApp app;
    // No Recording here: both calls are read back from the running app.
    Device::SetTargetFrameRate(30);
    EXPECT_EQ(app.app().targetFrameRate(), 30);
    Device::Quit();
    EXPECT_TRUE(app.app().quitting());
}

TEST(Device, BootClockCountsFromBoot) {
    timespec ts{};
    ASSERT_EQ(clock_gettime(CLOCK_BOOTTIME, &ts), 0);
    const std::int64_t expected = static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
    const std::int64_t got = Device::BootMilliseconds();
    // The expected value is read first, so the later reading can't be smaller; a second of slack
    // covers any delay between the two.
    EXPECT_GE(got, expected);
    EXPECT_LT(got - expected, 1000);
    EXPECT_FALSE(Device::applicationVersion().empty());
}

}  // namespace
