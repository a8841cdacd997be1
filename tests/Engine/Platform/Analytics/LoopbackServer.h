#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

// An HTTP server on 127.0.0.1 that records every posted batch and answers as its responder says:
// with a status and body, after hanging, or by dropping the connection.
class LoopbackServer {
public:
    struct Reply {
        enum class Delivery {
            Answer,
            // Takes the batch but answers only after `hang`, when the client has given up.
            Hang,
            // Takes the batch and closes the connection in the middle of the answer.
            Drop,
        };

        Reply(int status = 200) : status(status) {}
        static Reply Hanging(std::chrono::milliseconds time) {
            Reply reply;
            reply.delivery = Delivery::Hang;
            reply.hang = time;
            return reply;
        }
        static Reply Dropped() {
            Reply reply;
            reply.delivery = Delivery::Drop;
            return reply;
        }

        int status = 200;
        // The JSON body; {"code": status} when empty.
        std::string body;
        std::optional<int> retryAfterSeconds;
        Delivery delivery = Delivery::Answer;
        std::chrono::milliseconds hang{0};
    };
    struct Request {
        nlohmann::json body;
        int status = 0;
        // Whether the service took the batch's events: a 2xx answer, or an answer that was lost.
        bool taken = false;
        std::chrono::steady_clock::time_point arrived;
    };
    // The reply to the request with this body, the index-th the server received.
    using Responder = std::function<Reply(const nlohmann::json& body, std::size_t index)>;

    explicit LoopbackServer(Responder responder = {});
    ~LoopbackServer();

    // The batch URL, optionally with user and password in it.
    std::string url(const std::string& credentials = {}) const;
    std::vector<Request> requests() const;
    // The events of the batches taken, in the order they arrived.
    std::vector<nlohmann::json> acceptedEvents() const;
    // Waits until the predicate holds for the requests so far; false after a generous deadline.
    bool WaitFor(const std::function<bool(const std::vector<Request>&)>& predicate) const;

private:
    std::unique_ptr<httplib::Server> server_;
    Responder responder_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    mutable std::condition_variable arrived_;
    std::vector<Request> requests_;
    std::size_t received_ = 0;
};

// Names of the events of a batch or queue, in order.
std::vector<std::string> EventNames(const std::vector<nlohmann::json>& events);
