#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/prefs/PrefValue.h"

namespace Engine {

class PrefsDatabase;

// The thread that writes the settings store's database. The main thread hands it the writes of a
// frame and goes on; the writer commits them in one transaction while the next frame runs. At
// most one batch is in its hands at a time, so handing over the next one waits only while the
// last one is still being committed, which is what bounds a set's way to the disk to the end of
// the frame after it.
class PrefsWriter {
public:
    explicit PrefsWriter(std::unique_ptr<PrefsDatabase> database);
    // Commits what it was handed, checkpoints the log and closes the database.
    ~PrefsWriter();
    PrefsWriter(const PrefsWriter&) = delete;
    PrefsWriter& operator=(const PrefsWriter&) = delete;

    // Waits until every batch handed over before is committed, then hands `batch` over (an empty
    // one is not) and returns without waiting for it.
    void Submit(PrefsBatch&& batch);
    // Waits until every batch handed over is committed.
    void WaitUntilCommitted();
    // Waits until everything handed over is committed and the log is copied into the database.
    void Checkpoint();

private:
    void Run();
    // Called with the lock held: waits until the writer holds nothing.
    void WaitIdle(std::unique_lock<std::mutex>& lock);

    std::unique_ptr<PrefsDatabase> database_;  // used by the writer thread only, once started
    std::mutex mutex_;
    std::condition_variable changed_;
    PrefsBatch handed_;          // the batch to commit next; empty when none
    bool busy_ = false;          // a batch or a checkpoint is being written
    bool checkpointAsked_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: it starts once everything above exists
};

}  // namespace Engine
