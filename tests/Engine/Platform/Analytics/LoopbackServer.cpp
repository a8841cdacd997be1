#include "Engine/Platform/Analytics/LoopbackServer.h"

#include <chrono>
#include <httplib.h>

LoopbackServer::LoopbackServer(Responder responder)
    : server_(std::make_unique<httplib::Server>()), responder_(std::move(responder)) {
    server_->Post("/batch", [this](const httplib::Request& request, httplib::Response& response) {
        const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
        std::size_t index = 0;
        {
            std::lock_guard lock(mutex_);
            index = requests_.size();
        }
        const int status = responder_ ? responder_(body, index) : 200;
        response.status = status;
        response.set_content(R"({"code": )" + std::to_string(status) + "}", "application/json");
        {
            std::lock_guard lock(mutex_);
            requests_.push_back({body, status});
        }
        arrived_.notify_all();
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
}

LoopbackServer::~LoopbackServer() {
    server_->stop();
    thread_.join();
}

std::string LoopbackServer::url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/batch"; }

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<nlohmann::json> LoopbackServer::acceptedEvents() const {
    std::vector<nlohmann::json> events;
    for (const Request& request : requests()) {
        if (request.status / 100 != 2) continue;
        for (const nlohmann::json& event : request.body["events"]) events.push_back(event);
    }
    return events;
}

bool LoopbackServer::WaitFor(const std::function<bool(const std::vector<Request>&)>& predicate) const {
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, std::chrono::seconds(20), [&] { return predicate(requests_); });
}

std::vector<std::string> EventNames(const std::vector<nlohmann::json>& events) {
    std::vector<std::string> names;
    for (const nlohmann::json& event : events) names.push_back(event.value("event_type", ""));
    return names;
}
