// The ping meter's history and mean, and the ping display's colours.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/Text.h"
#include "online/PhotonPing.h"
#include "online/PingMeter.h"
#include "tests/online/support/RecordingRoomClient.h"
#include "tests/support/TestApp.h"

namespace {

using Kovra::Verivi::PhotonPing;
using Kovra::Verivi::PingMeter;
using Platform::Rooms::DisconnectCause;
using Platform::Rooms::IRoomClient;

// The scope puts the recording client in `IRoomClient::Instance` for the length of a test. It is
// declared after the client, so it ends before the client is destroyed.
class Ping : public ::testing::Test {
protected:
    Ping() : binding_(IRoomClient::Instance, client) {}

    template <class T>
    T* Make(const char* name) {
        auto& world = Engine::World::Current();
        world.BeginConstruction();
        T* component = Engine::GameObject::Create(name)->AddComponent<T>();
        world.EndConstruction();
        // One frame lets the new component start up. After it, a test can find the meter in
        // `client.targets` and raise connection events on it directly.
        app.Step();
        return component;
    }
    // The client reports ready, then `samples` frames pass with the given pings.
    void Sample(PingMeter& meter, const std::vector<int>& pings) {
        for (const int p : pings) {
            // The ping is set before the frame runs, so a sampling meter records this value and
            // adds one entry per frame.
            client.ping = p;
            app.Step();
        }
    }

    Testing::TestApp app;
    VeriviTest::RecordingRoomClient client;
    Engine::Binding<IRoomClient>::Scope binding_;
};

TEST_F(Ping, MeanOfTheLastSixtySamplesFromReadyUntilTheConnectionIsLost) {
    PingMeter* meter = Make<PingMeter>("PingMeter");
    ASSERT_EQ(client.targets.size(), 1u);
    // The connected flag alone must not start the sampling; only `OnConnectedToMaster` does.
    client.connected = true;
    Sample(*meter, {40});
    EXPECT_TRUE(meter->pingHistory.empty()) << "no sampling before ready";

    client.targets[0]->OnConnectedToMaster();
    std::vector<int> pings;
    // One sample more than the history holds: 1 to 61 go in and the oldest, 1, drops out.
    for (int i = 1; i <= 61; ++i) pings.push_back(i);
    Sample(*meter, pings);
    ASSERT_EQ(meter->pingHistory.size(), 60u);
    EXPECT_EQ(meter->pingHistory.front(), 2);
    EXPECT_EQ(meter->pingHistory.back(), 61);
    // The kept samples 2 to 61 add up to 1890, and 1890 / 60 is 31 in integers, with the half cut
    // off.
    EXPECT_EQ(meter->avgPing, (2 + 61) * 60 / 2 / 60);

    client.targets[0]->OnDisconnected(DisconnectCause::ConnectionLost);
    EXPECT_EQ(meter->avgPing, 0);
    EXPECT_EQ(meter->pingHistory.size(), 60u) << "the history keeps its samples";
    Sample(*meter, {500});
    EXPECT_EQ(meter->pingHistory.back(), 61) << "sampling stopped";
}

TEST_F(Ping, IntegerMeanAndTheGoodThreshold) {
    PingMeter* meter = Make<PingMeter>("PingMeter");
    client.connected = true;
    client.targets[0]->OnConnectedToMaster();
    // The sum is 301, and 301 / 3 gives 100, so the mean is rounded down.
    Sample(*meter, {100, 100, 101});
    EXPECT_EQ(meter->avgPing, 100);

    struct Case {
        int avg;
        bool connected;
        bool good;
    };
    // Good means connected with a mean below 150. A mean of 0 counts as good while connected, and
    // a low mean does not help once the connection is gone.
    for (const Case c : {Case{149, true, true}, Case{150, true, false}, Case{0, true, true}, Case{10, false, false}}) {
        SCOPED_TRACE(c.avg);
        // The mean is written directly and no frame runs before the check, so no sample can
        // replace it.
        meter->avgPing = c.avg;
        client.connected = c.connected;
        EXPECT_EQ(meter->IsPingGood(), c.good);
    }
}

TEST_F(Ping, SamplingEndsWhileDisconnectedAndARepeatedReadyDoesNotRestartIt) {
    PingMeter* meter = Make<PingMeter>("PingMeter");
    client.connected = true;
    client.targets[0]->OnConnectedToMaster();
    Sample(*meter, {80});
    client.connected = false;
    // The frame that finds the client offline ends the sampling and drops its 90. As no disconnect
    // event was raised, the next ready event starts nothing and the first 70 is lost too. Only
    // `OnDisconnected` clears the way, so the second 70 is recorded.
    Sample(*meter, {90});
    EXPECT_FALSE(meter->IsSampling());
    client.connected = true;
    client.targets[0]->OnConnectedToMaster();
    Sample(*meter, {70});
    EXPECT_EQ(meter->pingHistory, std::vector<int>{80}) << "the handle stays set until the disconnect";
    client.targets[0]->OnDisconnected(DisconnectCause::ConnectionLost);
    client.targets[0]->OnConnectedToMaster();
    Sample(*meter, {70});
    EXPECT_EQ(meter->pingHistory, (std::vector<int>{80, 70}));
}

TEST_F(Ping, DisplayColours) {
    struct Case {
        bool connected;
        int ping;
        const char* text;
        Engine::Color color;
    };
    const Engine::Color white(1, 1, 1, 1), green(0, 1, 0, 1), yellow(1, 1, 0, 1), red(1, 0, 0, 1);
    // The colours change just above 100 and just above 300, so each limit is tested on both sides.
    // Offline the text is "0" in white, whatever ping the client reports.
    const Case cases[] = {{false, 120, "0", white}, {true, 100, "100", green}, {true, 101, "101", yellow},
                          {true, 300, "300", yellow}, {true, 301, "301", red}};
    auto& world = Engine::World::Current();
    world.BeginConstruction();
    auto* go = Engine::GameObject::Create("Ping");
    auto* view = go->AddComponent<PhotonPing>();
    auto* text = go->AddComponent<Engine::Text>();
    // The text is linked before construction ends, so the view has it when its first frame runs.
    view->photonPingText = Engine::Ref<Engine::Text>(text);
    world.EndConstruction();
    app.Step();
    EXPECT_FALSE(go->activeSelf()) << "hidden from the start";
    // The display has hidden itself, so it must be switched on before its text and colour are
    // checked.
    go->SetActive(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ping);
        client.connected = c.connected;
        client.ping = c.ping;
        app.Step();
        EXPECT_EQ(text->text, c.text);
        EXPECT_EQ(text->color.r, c.color.r);
        EXPECT_EQ(text->color.g, c.color.g);
        EXPECT_EQ(text->color.b, c.color.b);
        EXPECT_EQ(text->color.a, 1.0f);
    }
}

}  // namespace
