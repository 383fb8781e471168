#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/rooms/RoomOptions.h"
#include "tests/server/process/ServerProcess.h"
#include "tests/server/rooms/harness/Pump.h"
#include "tests/server/rooms/harness/RawRoomPeer.h"
#include "tests/server/rooms/harness/RoomTestClient.h"

namespace VeriviTest {

// A real verivi-server with its rooms' clock fake, and helpers to bring clients into rooms.
class RoomsFixture : public ::testing::Test {
protected:
    RoomsFixture() : server_(dir_.Path(), VERIVI_SOURCE_ASSETS, {"--rooms-fake-clock"}) {}

    void SetUp() override { ASSERT_TRUE(server_.Started()); }

    // A connected, ready client.
    std::unique_ptr<RoomTestClient> Ready(const std::string& nickname, const std::string& userId = {}) {
        auto client = std::make_unique<RoomTestClient>(nickname, userId);
        EXPECT_TRUE(client->Connect(server_.RoomsPort()));
        EXPECT_TRUE(PumpUntil({client.get()}, [&] { return client->Saw("ready"); }));
        return client;
    }

    static Platform::Rooms::RoomOptions MatchRoom(int variant, int pucks, bool visible = true) {
        Platform::Rooms::RoomOptions options;
        options.isVisible = visible;
        options.customRoomProperties = {{"C0", variant}, {"C1", pucks}};
        options.customRoomPropertiesForLobby = {"C0", "C1"};
        return options;
    }

    // `client` creates a room and is in it.
    void Create(RoomTestClient& client, const std::string& name, const Platform::Rooms::RoomOptions& options) {
        client.Client().CreateRoom(name, options, "myLobby");
        ASSERT_TRUE(PumpUntil({&client}, [&] { return client.Saw("joined"); }));
    }

    void JoinByName(RoomTestClient& client, const std::string& name) {
        client.Client().JoinRoom(name);
        ASSERT_TRUE(PumpUntil({&client}, [&] { return client.Saw("joined"); }));
    }

    // Moves the server's rooms clock on, through a peer of its own.
    void AdvanceClock(int ms) {
        if (!clockPeer_) {
            clockPeer_ = std::make_unique<RawRoomPeer>();
            ASSERT_TRUE(clockPeer_->Connect(server_.RoomsPort()));
        }
        clockPeer_->Send(Platform::Rooms::WireWriter(Platform::Rooms::WireKind::AdvanceClock).I32(ms));
    }

    TempDir dir_;
    ServerProcess server_;
    std::unique_ptr<RawRoomPeer> clockPeer_;
};

// The room "room" (variant 2, 9 pucks) with its creator, the master, as actor 1 and a guest as 2.
class TwoInRoom : public RoomsFixture {
protected:
    void SetUp() override {
        RoomsFixture::SetUp();
        master = Ready("master");
        guest = Ready("guest");
        Create(*master, "room", MatchRoom(2, 9));
        JoinByName(*guest, "room");
        ASSERT_TRUE(PumpUntil({master.get()}, [&] { return master->Saw("entered 2"); }));
    }
    std::unique_ptr<RoomTestClient> master, guest;
};

}  // namespace VeriviTest
