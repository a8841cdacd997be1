/*
 * Serves POST /batch on a loopback port, lets a responder choose each answer and records the
 * requests for the tests. A handler numbers the request, asks the responder, stores the result and
 * wakes waiting tests, all before the answer leaves. The mutex guards the counter and the list,
 * which handlers and tests reach from different threads.
 */
#include "Engine/Platform/Analytics/LoopbackServer.h"

#include <httplib.h>

LoopbackServer::LoopbackServer(Responder responder)
    : server_(std::make_unique<httplib::Server>()), responder_(std::move(responder)) {
    server_->Post("/batch", [this](const httplib::Request& request, httplib::Response& response) {
        const auto arrived = std::chrono::steady_clock::now();
        // A malformed body becomes a discarded value instead of an exception.
        const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
        std::size_t index = 0;
        {
            std::lock_guard lock(mutex_);
            index = received_++;
        }
        // Called without the lock, so a responder that blocks does not stop tests from reading the
        // requests.
        const Reply reply = responder_ ? responder_(body, index) : Reply();
        // Hanging and dropped answers count as taken: the service has the events, but the client
        // does not learn it.
        const bool taken = reply.delivery != Reply::Delivery::Answer || reply.status / 100 == 2;
        {
            std::lock_guard lock(mutex_);
            requests_.push_back({body, reply.status, taken, arrived});
        }
        arrived_.notify_all();
        if (reply.delivery == Reply::Delivery::Hang) std::this_thread::sleep_for(reply.hang);
        response.status = reply.status;
        if (reply.retryAfterSeconds) response.set_header("Retry-After", std::to_string(*reply.retryAfterSeconds));
        const std::string content = reply.body.empty() ? R"({"code": )" + std::to_string(reply.status) + "}" : reply.body;
        if (reply.delivery == Reply::Delivery::Drop) {
            // The headers promise a body that never comes: the connection closes mid-answer.
            response.set_content_provider(content.size(), "application/json",
                                          [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        } else {
            response.set_content(content, "application/json");
        }
    });
    // Binding before the thread starts means url() has its port as soon as the constructor
    // returns.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
}

LoopbackServer::~LoopbackServer() {
    // Stopping makes the listening call return; without it the join would wait forever.
    server_->stop();
    thread_.join();
}

std::string LoopbackServer::url(const std::string& credentials) const {
    return "http://" + (credentials.empty() ? "" : credentials + "@") + "127.0.0.1:" + std::to_string(port_) + "/batch";
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<nlohmann::json> LoopbackServer::acceptedEvents() const {
    std::vector<nlohmann::json> events;
    for (const Request& request : requests()) {
        if (!request.taken) continue;
        for (const nlohmann::json& event : request.body["events"]) events.push_back(event);
    }
    return events;
}

bool LoopbackServer::WaitFor(const std::function<bool(const std::vector<Request>&)>& predicate) const {
    std::unique_lock lock(mutex_);
    // The predicate runs with the mutex held, so it must use its argument and not call requests().
    return arrived_.wait_for(lock, std::chrono::seconds(20), [&] { return predicate(requests_); });
}

std::vector<std::string> EventNames(const std::vector<nlohmann::json>& events) {
    std::vector<std::string> names;
    for (const nlohmann::json& event : events) names.push_back(event.value("event_type", ""));
    return names;
}
