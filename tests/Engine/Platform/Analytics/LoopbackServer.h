#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

// An HTTP server on 127.0.0.1 that records every posted batch and answers with the status its
// responder picks (200 unless told otherwise).
class LoopbackServer {
public:
    struct Request {
        nlohmann::json body;
        int status = 0;
    };
    // The status for the request with this body, the index-th the server received.
    using Responder = std::function<int(const nlohmann::json& body, std::size_t index)>;

    explicit LoopbackServer(Responder responder = {});
    ~LoopbackServer();

    std::string url() const;
    std::vector<Request> requests() const;
    // The events of the requests answered with 2xx, in the order they arrived.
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
};

// Names of the events of a batch or queue, in order.
std::vector<std::string> EventNames(const std::vector<nlohmann::json>& events);
