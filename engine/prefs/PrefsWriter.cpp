/*
 * Runs database writes on a background thread that shares a one-batch slot and a few flags with
 * its callers, all guarded by one mutex. Callers wait for the writer to be idle, fill the slot or
 * ask for a checkpoint, and signal; the thread takes the work, does it unlocked and signals back.
 * Both directions use the same condition variable.
 */
#include "engine/prefs/PrefsWriter.h"

#include <string>
#include <utility>

#include "engine/log/Debug.h"
#include "engine/prefs/PrefsDatabase.h"

namespace Engine {

PrefsWriter::PrefsWriter(std::unique_ptr<PrefsDatabase> database)
    : database_(std::move(database)), thread_([this] { Run(); }) {}

PrefsWriter::~PrefsWriter() {
    {
        std::unique_lock lock(mutex_);
        WaitIdle(lock);
        stopping_ = true;
    }
    changed_.notify_all();
    // Joining first leaves the database to this thread alone for the last checkpoint.
    thread_.join();
    std::string error;
    if (!database_->Checkpoint(error)) Debug::LogError("PlayerPrefs: " + error);
}

void PrefsWriter::WaitIdle(std::unique_lock<std::mutex>& lock) {
    changed_.wait(lock, [this] { return handed_.empty() && !busy_ && !checkpointAsked_; });
}

void PrefsWriter::Submit(PrefsBatch&& batch) {
    {
        std::unique_lock lock(mutex_);
        WaitIdle(lock);
        if (batch.empty()) return;
        handed_ = std::move(batch);
    }
    changed_.notify_all();
}

void PrefsWriter::WaitUntilCommitted() {
    std::unique_lock lock(mutex_);
    WaitIdle(lock);
}

void PrefsWriter::Checkpoint() {
    {
        std::unique_lock lock(mutex_);
        WaitIdle(lock);
        checkpointAsked_ = true;
    }
    changed_.notify_all();
    std::unique_lock lock(mutex_);
    WaitIdle(lock);
}

void PrefsWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !handed_.empty() || checkpointAsked_; });
        if (handed_.empty() && !checkpointAsked_) return;  // stopping, nothing left
        PrefsBatch batch = std::move(handed_);
        // A moved-from batch keeps its clearFirst and has unspecified map contents, so the slot is
        // emptied explicitly; the wait conditions depend on that.
        handed_ = PrefsBatch{};
        const bool checkpoint = checkpointAsked_;
        // Set before unlocking: the slot already looks empty, and without this flag a waiting
        // caller would take the unfinished commit for done.
        busy_ = true;
        lock.unlock();
        std::string error;
        if (!batch.empty() && !database_->Commit(batch, error)) Debug::LogError("PlayerPrefs: " + error);
        if (checkpoint && !database_->Checkpoint(error)) Debug::LogError("PlayerPrefs: " + error);
        lock.lock();
        busy_ = false;
        if (checkpoint) checkpointAsked_ = false;
        changed_.notify_all();
    }
}

}  // namespace Engine
