#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "ai/AIChat.h"
#include "board/match/PlayerTeam.h"
#include "board/player/AIPlayer.h"
#include "board/views/PlayerTeamView.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "tests/ai/support/ComputerMatch.h"
#include "tests/support/TestApp.h"

namespace ChatTesting {

inline double GameTime() { return Engine::TimeKeeper::Current().frameGameTime(); }

// A side's panel that keeps what it was asked to show, and when.
class RecordingPanel : public Kovra::Verivi::PlayerTeamView {
public:
    struct Shown {
        int id;
        int slot;
        double at;
    };
    std::vector<Shown> shown;
    void ShowMessage(int messageIndex, int playerSlot) override { shown.push_back({messageIndex, playerSlot, GameTime()}); }
};

// A handler on a chat event for the length of a scope, so that a failed check leaves none behind.
class Listening {
public:
    Listening(Kovra::Verivi::AIChatDelegate& event, std::function<void()> handler) : event_(event), token_(event.Add(std::move(handler))) {}
    ~Listening() { event_.Remove(token_); }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;

private:
    Kovra::Verivi::AIChatDelegate& event_;
    int token_;
};

// A bot's player and chat on one object, its side's panel recording, in a run whose computer mode
// is current and presented as online. Every chance is 100 and every kind answers with its own id
// (11 the person's own pocket, 12 the bot's coin, 13 the striker, 14 a message, 15 the bot's
// striker, 16 the bot's own pocket) after exactly 1.5 s; draws come from a seeded source.
struct ChatRig {
    // Declared first so that it outlives the bot that points at it.
    Kovra::Verivi::PlayerTeam team;
    Testing::TestApp app;
    AiTesting::ComputerMatch run{app};
    Engine::RandomSource random{20261228};
    RecordingPanel* panel = nullptr;
    Kovra::Verivi::AIPlayer* bot = nullptr;
    Kovra::Verivi::AIChat* chat = nullptr;

    ChatRig();
    void PresentAsOnline(bool online);
    // Steps frames of 1/60 s for that much game time.
    void Wait(double seconds) { app.StepSeconds(seconds); }
    const std::vector<RecordingPanel::Shown>& shown() const { return panel->shown; }
};

}  // namespace ChatTesting
