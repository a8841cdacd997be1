// The desktop's uploads: the client's own thread, with its own connection to the queue file and
// its own HTTP connection, sleeping between uploads.
#include <thread>

#include "Engine/Platform/Analytics/Client.h"
#include "Engine/Platform/Analytics/Uploader.h"
#include "Engine/Platform/Log.h"

namespace Engine::Analytics {

class Client::Uploads {
public:
    explicit Uploads(Client& client)
        : client_(client),
          queue_(client.queuePath_, EventQueue::Checkpoints::Automatic),
          reader_(client.queuePath_, EventQueue::Checkpoints::Never),
          worker_([this] { Run(); }) {}

    // The client has set stopping_ before.
    ~Uploads() {
        client_.wake_.notify_all();
        worker_.join();
    }

    void Wake() { client_.wake_.notify_one(); }

private:
    void Run() {
        Uploader uploader(client_.options_.requestTimeout, client_.stopping_);
        std::unique_lock lock(client_.mutex_);
        while (!client_.stopping_) {
            CheckpointWhenDue(lock);
            std::optional<std::chrono::steady_clock::time_point> due;
            if (!client_.UploadDue(due)) {
                if (due) {
                    client_.wake_.wait_until(lock, *due);
                } else {
                    // Events logged while this thread checkpointed woke nobody: the predicate
                    // finds them.
                    client_.wake_.wait(lock, [this] {
                        return client_.stopping_ || client_.UploadReady() ||
                               client_.loggedSinceCheckpoint_ >= kCheckpointEvents;
                    });
                }
                continue;
            }
            const Upload upload = client_.TakeUpload();
            lock.unlock();
            const DrainStep step = Drain(upload, uploader);
            lock.lock();
            if (step.kind == DrainStep::Kind::Wait) {
                client_.KeepPending();
                client_.wake_.wait_for(lock, step.wait, [this] { return client_.stopping_.load(); });
            }
        }
    }

    // The game's connection never checkpoints (that would sync on the main thread); this one does,
    // also while nothing can be uploaded (no key), so the log does not grow without end.
    void CheckpointWhenDue(std::unique_lock<std::mutex>& lock) {
        if (client_.loggedSinceCheckpoint_ < kCheckpointEvents) return;
        client_.loggedSinceCheckpoint_ = 0;
        lock.unlock();
        try {
            // The log is copied while the game pushes on (a read meanwhile keeps the game's pushes
            // from restarting the log); the game's pushes wait only for the restart and its first
            // write, which copy no more than what the game pushed meanwhile.
            {
                ReadOf read(reader_);
                queue_.CopyLogIntoFile();
            }
            std::lock_guard hold(client_.logRestart_);
            queue_.Checkpoint();
        } catch (const std::exception& error) {
            Log::Warning(std::string("analytics: ") + error.what());
        }
        lock.lock();
    }

    DrainStep Drain(const Upload& upload, Uploader& uploader) {
        Batch batch;
        DrainStep step = client_.NextBatch(queue_, upload, batch);
        while (step.kind == DrainStep::Kind::SendBatch && !client_.stopping_) {
            step = client_.Answered(queue_, upload, batch, uploader.Post(upload.url, batch.body));
        }
        return step;
    }

    // A read of the queue for the scope.
    class ReadOf {
    public:
        explicit ReadOf(EventQueue& queue) : queue_(queue) { queue_.BeginRead(); }
        ~ReadOf() {
            try {
                queue_.EndRead();
            } catch (const std::exception& error) {
                Log::Warning(std::string("analytics: ") + error.what());
            }
        }
        ReadOf(const ReadOf&) = delete;
        ReadOf& operator=(const ReadOf&) = delete;

    private:
        EventQueue& queue_;
    };

    Client& client_;
    EventQueue queue_;
    // A connection of its own for the read that accompanies a copy of the log.
    EventQueue reader_;
    std::thread worker_;
};

EventQueue::Checkpoints Client::GameQueueCheckpoints() { return EventQueue::Checkpoints::Never; }

void Client::StartUploads() { uploads_.reset(new Uploads(*this)); }

void Client::UploadsDeleter::operator()(Uploads* uploads) const { delete uploads; }

void Client::WakeUploads() {
    if (uploads_) uploads_->Wake();
}

}  // namespace Engine::Analytics
