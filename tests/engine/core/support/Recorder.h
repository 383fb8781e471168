/*
 * Gives tests a component that turns the engine's lifecycle callbacks into text, so that several
 * instances pointed at one vector leave a single list showing how their calls interleaved.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/object/Component.h"

namespace Testing {

// Writes each lifecycle call it receives into a shared journal as "<tag>.<call>".
class Recorder : public Engine::Component {
public:
    // The journal is borrowed and used without a null check, so it must outlive the component, its
    // OnDestroy included.
    Recorder(std::vector<std::string>* journal, std::string tag, int order = 0)
        : journal_(journal), tag_(std::move(tag)), order_(order) {}

    int ExecutionOrder() const override { return order_; }

    // While false, the three per-frame callbacks add nothing to the journal.
    bool recordUpdates = false;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override {
        if (recordUpdates) Note("FixedUpdate");
    }
    void Update() override {
        if (recordUpdates) Note("Update");
    }
    void LateUpdate() override {
        if (recordUpdates) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

private:
    void Note(const char* call) { journal_->push_back(tag_ + "." + call); }

    std::vector<std::string>* journal_;
    std::string tag_;
    int order_;
};

}  // namespace Testing
