#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <thread>

#include "Engine/Platform/Analytics/Client.h"
#include "Engine/Platform/Analytics/EventQueue.h"
#include "Engine/Platform/Analytics/LoopbackServer.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/ScopedLogCapture.h"
#include "Engine/Platform/ScratchDirectory.h"

namespace {

using Engine::Analytics::Client;
using Engine::Analytics::ClientOptions;
using Engine::Analytics::EventQueue;
using namespace std::chrono_literals;

// Polls until the condition holds; false after a generous deadline.
bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

std::vector<std::string> InsertIds(const nlohmann::json& events) {
    std::vector<std::string> ids;
    for (const nlohmann::json& event : events) ids.push_back(event["insert_id"]);
    return ids;
}

class AnalyticsClientTest : public ::testing::Test {
protected:
    static ClientOptions Quick() {
        ClientOptions options;
        options.flushInterval = 20ms;
        options.initialBackoff = 5ms;
        options.maximumBackoff = 20ms;
        options.requestTimeout = 10s;
        return options;
    }

    std::vector<nlohmann::json> Queued() const {
        std::vector<nlohmann::json> events;
        for (const auto& event : EventQueue(queueFile()).Oldest(1000)) events.push_back(nlohmann::json::parse(event.body));
        return events;
    }
    std::size_t QueuedCount() const { return EventQueue(queueFile()).Count(); }
    std::filesystem::path queueFile() const { return directory_ / Client::QueueFileName; }

    Engine::ScratchDirectory directory_;
    Engine::ScopedLogCapture log_;
};

TEST_F(AnalyticsClientTest, EventsAreOnDiskWhenLoggedAndALaterRunSendsThem) {
    {
        Client client(directory_.path(), Quick());
        client.LogEvent("first");
        client.LogEvent("second", {{"level_id", 4}, {"placement", "menu"}});
        EXPECT_EQ(QueuedCount(), 2u) << "kept before the client ends";
    }
    LoopbackServer server;
    Client client(directory_.path(), Quick());
    client.SetServerUrl(server.url());
    client.Init("key-1");
    ASSERT_TRUE(server.WaitFor([](const auto& requests) { return !requests.empty(); }));
    const std::vector<nlohmann::json> sent = server.acceptedEvents();
    EXPECT_EQ(EventNames(sent), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(sent.at(1)["event_properties"], nlohmann::json::parse(R"({"level_id": 4, "placement": "menu"})"));
    EXPECT_EQ(sent.at(0)["device_id"], Engine::Device::UniqueIdentifier(directory_.path()));
    EXPECT_EQ(server.requests().front().body["api_key"], "key-1");
    EXPECT_TRUE(Eventually([&] { return QueuedCount() == 0; })) << "sent events leave the queue";
}

TEST_F(AnalyticsClientTest, UploadsInBatchesOfTheBatchSizeInOrder) {
    LoopbackServer server;
    ClientOptions options = Quick();
    options.batchSize = 3;
    options.flushInterval = 1h;
    Client client(directory_.path(), options);
    client.SetServerUrl(server.url());
    for (int i = 0; i < 7; ++i) client.LogEvent("e" + std::to_string(i));
    client.Init("key");
    ASSERT_TRUE(server.WaitFor([](const auto& requests) { return requests.size() == 3; }));
    std::vector<std::size_t> sizes;
    for (const auto& request : server.requests()) sizes.push_back(request.body["events"].size());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{3, 3, 1}));
    EXPECT_EQ(EventNames(server.acceptedEvents()), (std::vector<std::string>{"e0", "e1", "e2", "e3", "e4", "e5", "e6"}));

    // A full batch goes at once; a smaller one would wait for the (long) flush interval.
    for (int i = 7; i < 10; ++i) client.LogEvent("e" + std::to_string(i));
    ASSERT_TRUE(server.WaitFor([](const auto& requests) { return requests.size() == 4; }));
    EXPECT_EQ(server.requests().back().body["events"].size(), 3u);
}

TEST_F(AnalyticsClientTest, ARetryAfterServerErrorsResendsTheSameEventsOnce) {
    LoopbackServer server([](const nlohmann::json&, std::size_t index) { return index == 0 ? 500 : index == 1 ? 503 : 200; });
    Client client(directory_.path(), Quick());
    client.SetServerUrl(server.url());
    for (int i = 0; i < 4; ++i) client.LogEvent("e" + std::to_string(i), {{"number", i}});
    client.Init("key");
    ASSERT_TRUE(server.WaitFor([](const auto& requests) { return requests.size() == 3; }));
    const auto requests = server.requests();
    const std::vector<std::string> first = InsertIds(requests[0].body["events"]);
    EXPECT_EQ(first.size(), 4u);
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 4u) << "every event has its own id";
    EXPECT_EQ(InsertIds(requests[1].body["events"]), first) << "a retry repeats the ids, so the service can drop repeats";
    EXPECT_EQ(InsertIds(requests[2].body["events"]), first);
    EXPECT_EQ(server.acceptedEvents().size(), 4u) << "accepted once";
    EXPECT_TRUE(Eventually([&] { return QueuedCount() == 0; }));
}

TEST_F(AnalyticsClientTest, WithoutAKeyNothingIsSentAndEverythingIsKept) {
    LoopbackServer server;
    {
        Client client(directory_.path(), Quick());
        client.SetServerUrl(server.url());
        client.Init("");
        for (int i = 0; i < 3; ++i) client.LogEvent("kept");
        client.Flush();
    }
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(QueuedCount(), 3u);

    Client client(directory_.path(), Quick());
    client.SetServerUrl(server.url());
    client.Init("key");
    ASSERT_TRUE(server.WaitFor([](const auto& requests) { return !requests.empty(); }));
    EXPECT_EQ(EventNames(server.acceptedEvents()), (std::vector<std::string>{"kept", "kept", "kept"}));
}

TEST_F(AnalyticsClientTest, TheKeyIsNeitherLoggedNorWritten) {
    const std::string key = "k3y-that-must-stay-private";
    LoopbackServer server([](const nlohmann::json&, std::size_t index) { return index == 0 ? 401 : 200; });
    {
        Client client(directory_.path(), Quick());
        client.SetLoggingEnabled(true);
        client.SetServerUrl(server.url());
        client.Init(key);
        client.LogEvent("event", {{"placement", "menu"}});
        ASSERT_TRUE(server.WaitFor([](const auto& requests) { return requests.size() == 2; }));
        ASSERT_TRUE(Eventually([&] { return log_.sink().Contains(Engine::LogLevel::Info, "sent 1 event"); }));
    }
    EXPECT_TRUE(log_.sink().Contains(Engine::LogLevel::Warning, "HTTP 401"));
    EXPECT_EQ(server.requests().front().body["api_key"], key);
    for (const Engine::LogEntry& entry : log_.sink().entries()) {
        EXPECT_EQ(entry.message.find(key), std::string::npos) << entry.message;
        EXPECT_EQ(entry.context.find(key), std::string::npos) << entry.context;
    }
    for (const auto& file : std::filesystem::directory_iterator(directory_.path())) {
        std::ifstream in(file.path(), std::ios::binary);
        const std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(contents.find(key), std::string::npos) << "the key is not written to " << file.path();
    }
}

TEST_F(AnalyticsClientTest, ARefusedEventIsDroppedAndTheOthersAreDelivered) {
    LoopbackServer server([](const nlohmann::json& body, std::size_t) {
        for (const auto& event : body["events"]) {
            if (event["event_type"] == "refused") return 400;
        }
        return 200;
    });
    Client client(directory_.path(), Quick());
    client.SetServerUrl(server.url());
    for (const char* name : {"a", "refused", "c", "d"}) client.LogEvent(name);
    client.Init("key");
    ASSERT_TRUE(Eventually([&] { return server.acceptedEvents().size() == 3; }));
    EXPECT_EQ(EventNames(server.acceptedEvents()), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_TRUE(Eventually([&] { return QueuedCount() == 0; }));
    EXPECT_TRUE(log_.sink().Contains(Engine::LogLevel::Warning, "\"refused\""));
}

TEST_F(AnalyticsClientTest, SessionEventsOpenAndCloseTheSession) {
    {
        Client client(directory_.path(), Quick());
        client.SetTrackingSessionEvents(true);
        client.LogEvent("early");
        client.Init("");
        client.LogEvent("during");
    }
    const std::vector<nlohmann::json> events = Queued();
    ASSERT_EQ(EventNames(events), (std::vector<std::string>{"early", Client::SessionStartEvent, "during", Client::SessionEndEvent}));
    EXPECT_EQ(events[0]["session_id"], -1) << "no session before Init";
    const std::int64_t session = events[1]["session_id"];
    EXPECT_GT(session, 0);
    EXPECT_EQ(events[2]["session_id"], session);
    EXPECT_EQ(events[3]["session_id"], session);
}

TEST_F(AnalyticsClientTest, EndingDuringAnUploadReturnsAndKeepsTheBatch) {
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    std::atomic<bool> entered = false;
    LoopbackServer server([&](const nlohmann::json&, std::size_t) {
        entered = true;
        std::unique_lock lock(mutex);
        released.wait_for(lock, 20s, [&] { return release; });
        return 200;
    });
    {
        Client client(directory_.path(), Quick());
        client.SetServerUrl(server.url());
        client.LogEvent("in flight");
        client.Init("key");
        ASSERT_TRUE(Eventually([&] { return entered.load(); }));
    }
    EXPECT_EQ(QueuedCount(), 1u) << "an unanswered batch stays queued";
    {
        std::lock_guard lock(mutex);
        release = true;
    }
    released.notify_all();
}

TEST_F(AnalyticsClientTest, AUrlOfAnotherProtocolIsRefused) {
    const std::filesystem::path target = directory_ / "written.json";
    {
        Client client(directory_.path(), Quick());
        client.SetServerUrl("file://" + target.string());
        client.LogEvent("event");
        client.Init("key");
        client.Flush();
    }
    EXPECT_TRUE(log_.sink().Contains(Engine::LogLevel::Warning, "must start with http:// or https://"));
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(QueuedCount(), 1u);
}

}  // namespace
