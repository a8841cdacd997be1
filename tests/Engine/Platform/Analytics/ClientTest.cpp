/*
 * Runs the analytics client against a local HTTP server and compares three views: the requests the
 * server recorded, the events left in the queue file, and the captured log. A typical test logs
 * events, sets the server URL and calls Init with a key, after which uploads begin; it then waits
 * for the server or the queue to reach a state. The queue file outlives its client, so closing a
 * client's block and opening another on the same directory acts as a restart. Two tests fork, one
 * to limit file sizes in a child process and one to kill clients in the middle of their work.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#include <thread>

#include "Engine/Platform/Analytics/Client.h"
#include "Engine/Platform/Analytics/EventQueue.h"
#include "Engine/Platform/Analytics/LoopbackServer.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/ScopedLogCapture.h"
#include "Engine/Platform/ScratchDirectory.h"
#include "Support/FileFaults.h"

namespace {

using Engine::Analytics::Client;
using Engine::Analytics::ClientOptions;
using Engine::Analytics::EventQueue;
using namespace std::chrono_literals;

// Polls until the condition holds; false after a generous deadline.
bool Eventually(const std::function<bool()>& condition) {
    // The condition is tried before the clock is read, so it runs at least once, and one that
    // already holds returns without sleeping.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// Keeps the order of the batch, so equal lists mean the same events in the same order; that is how
// a resend is recognised.
std::vector<std::string> InsertIds(const nlohmann::json& events) {
    std::vector<std::string> ids;
    for (const nlohmann::json& event : events) ids.push_back(event["insert_id"]);
    return ids;
}

// GoogleTest builds a new fixture for each test, so every test starts with its own directory and
// log capture.
class AnalyticsClientTest : public ::testing::Test {
protected:
    // Waits of milliseconds keep several retries well inside the 20 s that Eventually and WaitFor
    // allow. The request timeout is long by contrast, so a slow machine does not turn an answered
    // upload into a resend and upset the request counts.
    static ClientOptions Quick() {
        ClientOptions options;
        options.flushInterval = 20ms;
        options.initialBackoff = 5ms;
        options.maximumBackoff = 20ms;
        options.throttleBackoff = 5ms;
        options.refusedBackoff = 20ms;
        options.requestTimeout = 10s;
        return options;
    }

    // Reads at most 1000 events, oldest first, which bounds its use: a test that queues more, such
    // as the one with 2000, has to count with QueuedCount.
    std::vector<nlohmann::json> Queued() const {
        std::vector<nlohmann::json> events;
        for (const auto& event : EventQueue(queueFile()).Oldest(1000)) events.push_back(nlohmann::json::parse(event.body));
        return events;
    }
    // Opens the queue file a second time, often while a client still has it open, so it sees what
    // is in the file and not what the client holds in memory.
    std::size_t QueuedCount() const { return EventQueue(queueFile()).Count(); }
    std::filesystem::path queueFile() const { return directory_ / Client::QueueFileName; }

    Engine::ScratchDirectory directory_;
    Engine::ScopedLogCapture log_;
};

TEST_F(AnalyticsClientTest, EventsAreOnDiskWhenLoggedAndALaterRunSendsThem) {
    {
        // This client gets neither a URL nor a key, so its events can go nowhere but the queue.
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
    // The server records a request before it answers, so the client may not have seen the 200 yet.
    // Removal therefore has to be polled for.
    EXPECT_TRUE(Eventually([&] { return QueuedCount() == 0; })) << "sent events leave the queue";
}

TEST_F(AnalyticsClientTest, UploadsInBatchesOfTheBatchSizeInOrder) {
    LoopbackServer server;
    ClientOptions options = Quick();
    options.batchSize = 3;
    // With an hour between flushes, only a full batch can explain a prompt fourth request. The 7
    // events waiting at Init go as 3, 3 and 1, so the backlog is sent to its end without waiting
    // for the interval.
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
    // Requests 0 and 1 fail and request 2 succeeds, so the same four events travel three times but
    // are accepted once.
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
    // Looked at after the client has ended, so an upload that was merely late cannot be missed.
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(QueuedCount(), 3u);

    Client client(directory_.path(), Quick());
    client.SetServerUrl(server.url());
    client.Init("key");
    ASSERT_TRUE(server.WaitFor([](const auto& requests) { return !requests.empty(); }));
    EXPECT_EQ(EventNames(server.acceptedEvents()), (std::vector<std::string>{"kept", "kept", "kept"}));
}

TEST_F(AnalyticsClientTest, TheQueuesLogStaysBoundedWhileNothingIsUploaded) {
    // Each logged event is a commit to the queue's log; without a key nothing is uploaded, and
    // the log must still be checkpointed and reused instead of growing with every event.
    constexpr std::uintmax_t Bound = 2 * 1024 * 1024;
    // The write-ahead log lies beside the database, under the same name with "-wal" added.
    const std::filesystem::path log = queueFile().string() + "-wal";
    const auto logSize = [&] {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(log, error);
        // A log that does not exist counts as empty. Passing the error code makes file_size report
        // that case instead of throwing.
        return error ? 0 : size;
    };
    Client client(directory_.path(), Quick());
    client.Init("");
    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < 100; ++i) client.LogEvent("kept");
        // The log may pass the bound for a while, as long as it is back under it within 10 s.
        // Checking after each 100 events shows at which count it stopped shrinking.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (logSize() >= Bound && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
        ASSERT_LT(logSize(), Bound) << "after " << (round + 1) * 100 << " events";
    }
    // Shows that the log stayed small without any event being lost.
    EXPECT_EQ(QueuedCount(), 2000u);
}

TEST_F(AnalyticsClientTest, NeitherTheKeyNorTheUrlsCredentialsAreLoggedOrWritten) {
    const std::string key = "k3y-that-must-stay-private";
    // Both answers repeat the key, so a client that logged an answer as it came would leak it. The
    // 400 exercises the warning and the 200 after it the success message.
    LoopbackServer server([&](const nlohmann::json&, std::size_t index) {
        LoopbackServer::Reply reply(index == 0 ? 400 : 200);
        reply.body = R"({"code": 400, "error": "Invalid API key: )" + key + "\"}";
        return reply;
    });
    const std::string urlSecrets[] = {"url-user", "url-password", "url-token"};
    {
        Client client(directory_.path(), Quick());
        client.SetLoggingEnabled(true);
        // The secrets sit in two places: url() puts the user and password before the host, and the
        // token follows as a query.
        client.SetServerUrl(server.url("url-user:url-password") + "?token=url-token");
        client.Init(key);
        client.LogEvent("event", {{"placement", "menu"}});
        ASSERT_TRUE(server.WaitFor([](const auto& requests) { return requests.size() == 2; }));
        // The second request is recorded before its answer is sent, so waiting for the request
        // alone could leave the success message out of the entries searched below.
        ASSERT_TRUE(Eventually([&] { return log_.sink().Contains(Engine::LogLevel::Info, "sent 1 event"); }));
    }
    // The expected text begins with the plain URL, so the warning must still name the server after
    // losing the credentials and the query.
    EXPECT_TRUE(log_.sink().Contains(Engine::LogLevel::Warning, server.url() + " refused the upload (HTTP 400"));
    EXPECT_EQ(server.requests().front().body["api_key"], key);
    for (const Engine::LogEntry& entry : log_.sink().entries()) {
        for (const std::string& secret : {key, urlSecrets[0], urlSecrets[1], urlSecrets[2]}) {
            EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
            EXPECT_EQ(entry.context.find(secret), std::string::npos) << entry.context;
        }
    }
    // Looks into every file of the directory, since the queue may have companion files, and reads
    // them as binary because a key would be found among database bytes too.
    for (const auto& file : std::filesystem::directory_iterator(directory_.path())) {
        std::ifstream in(file.path(), std::ios::binary);
        const std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(contents.find(key), std::string::npos) << "the key is not written to " << file.path();
    }
}

TEST_F(AnalyticsClientTest, EventsTheServiceNamesInvalidAreDroppedAndTheOthersDelivered) {
    // The service refuses the whole batch and lists the offending events by index.
    LoopbackServer server([](const nlohmann::json& body, std::size_t) -> LoopbackServer::Reply {
        nlohmann::json invalid = nlohmann::json::array(), missing = nlohmann::json::array();
        // The six events a, invalid, c, incomplete, e, invalid give the lists [1, 5] and [3]. The
        // second batch holds a, c and e, so both lists stay empty and it is accepted.
        for (std::size_t i = 0; i < body["events"].size(); ++i) {
            const std::string name = body["events"][i]["event_type"];
            if (name == "invalid") invalid.push_back(i);
            if (name == "incomplete") missing.push_back(i);
        }
        if (invalid.empty() && missing.empty()) return 200;
        LoopbackServer::Reply reply(400);
        reply.body = nlohmann::json{{"code", 400},
                                    {"error", "Request missing required field"},
                                    {"events_with_invalid_fields", {{"event_type", invalid}}},
                                    {"events_with_missing_fields", {{"user_id", missing}}}}
                         .dump();
        return reply;
    });
    Client client(directory_.path(), Quick());
    client.SetServerUrl(server.url());
    for (const char* name : {"a", "invalid", "c", "incomplete", "e", "invalid"}) client.LogEvent(name);
    client.Init("key");
    ASSERT_TRUE(Eventually([&] { return QueuedCount() == 0; }));
    EXPECT_EQ(EventNames(server.acceptedEvents()), (std::vector<std::string>{"a", "c", "e"}));
    EXPECT_EQ(server.requests().size(), 2u) << "one refusal names every bad event; the rest goes in one batch";
    // The names follow the batch order, indices 1, 3 and 5, although the answer lists them in two
    // groups. A name that occurs twice is listed twice.
    EXPECT_TRUE(log_.sink().Contains(Engine::LogLevel::Warning, R"(refused 3 events as invalid ("invalid", "incomplete", "invalid")"));
}

TEST_F(AnalyticsClientTest, ARefusalOfTheWholeRequestKeepsEveryEventAndPausesUploadsWithOneWarning) {
    // None of these answers points at an event, so nothing in them justifies dropping one.
    const struct {
        const char* refusal;
        int status;
        const char* body;
    } cases[] = {
        {"an invalid key", 400, R"({"code": 400, "error": "Invalid API key"})"},
        {"a missing key", 400, R"({"code": 400, "missing_field": "api_key"})"},
        {"a 400 without a body", 400, ""},
        {"no authorisation", 401, ""},
        {"no access", 403, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        LoopbackServer server([&](const nlohmann::json&, std::size_t) {
            LoopbackServer::Reply reply(c.status);
            reply.body = c.body;
            return reply;
        });
        // Each case needs its own directory and log, because the counts of 6 events and 1 warning
        // below would otherwise add up over the cases.
        Engine::ScratchDirectory directory;
        Engine::ScopedLogCapture log;
        {
            ClientOptions options = Quick();
            // The pause outlasts the test, so a second request can only come from a client that
            // ignored it.
            options.refusedBackoff = 1h;
            Client client(directory.path(), options);
            client.SetServerUrl(server.url());
            for (int i = 0; i < 5; ++i) client.LogEvent("kept");
            client.Init("key");
            ASSERT_TRUE(server.WaitFor([](const auto& requests) { return requests.size() == 1; }));
            client.LogEvent("later");
            client.Flush();
            // Ten flush intervals of 20 ms, on top of the explicit Flush, give a client that does
            // not pause ample time to show itself.
            std::this_thread::sleep_for(200ms);
            EXPECT_EQ(server.requests().size(), 1u) << "uploads pause after a refusal";
        }
        EXPECT_EQ(EventQueue(directory / Client::QueueFileName).Count(), 6u) << "no event is dropped";
        EXPECT_EQ(log.sink().Count(Engine::LogLevel::Warning), 1u);
        EXPECT_TRUE(log.sink().Contains(Engine::LogLevel::Warning, "HTTP " + std::to_string(c.status)));
    }
}

TEST_F(AnalyticsClientTest, ABatchTooLargeIsSplitAndTheBatchSizeGrowsBack) {
    // Request 0 is refused whatever it holds, which tests a split of ordinary events. After that
    // only a batch containing "huge" is refused.
    LoopbackServer server([](const nlohmann::json& body, std::size_t index) -> LoopbackServer::Reply {
        if (index == 0) return 413;
        for (const auto& event : body["events"]) {
            if (event["event_type"] == "huge") return 413;
        }
        return 200;
    });
    ClientOptions options = Quick();
    options.batchSize = 8;
    Client client(directory_.path(), options);
    client.SetServerUrl(server.url());
    for (int i = 0; i < 28; ++i) client.LogEvent(i == 20 ? "huge" : "e" + std::to_string(i));
    client.Init("key");
    ASSERT_TRUE(Eventually([&] { return QueuedCount() == 0; }));
    // Traced by event number: 0-7 is refused, then 0-3, 4-11 and 12-19 are accepted. 20-27, 20-23,
    // 20-21 and 20 alone are refused, then 21, 22-23 and 24-27 are accepted. A refusal halves the
    // size and an accepted batch doubles it, up to 8. Accepted are 4 + 8 + 8 + 1 + 2 + 4 = 27
    // events.
    std::vector<std::size_t> sizes;
    for (const auto& request : server.requests()) sizes.push_back(request.body["events"].size());
    // 8 refused, 4 and then 8 again; the batch with the huge event halves down to that event alone,
    // which is dropped, and the size grows back.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{8, 4, 8, 8, 8, 4, 2, 1, 1, 2, 4}));
    EXPECT_EQ(server.acceptedEvents().size(), 27u);
    EXPECT_TRUE(log_.sink().Contains(Engine::LogLevel::Warning, R"(refused the event "huge" as too large)"));
}

TEST_F(AnalyticsClientTest, AnAnswerAskingToWaitIsHonoured) {
    const struct {
        const char* answer;
        int status;
        std::optional<int> retryAfter;
        // Only a lower limit, since a busy machine can lengthen the gap but not shorten it.
        std::chrono::milliseconds leastGap;
    } cases[] = {
        {"429 with Retry-After", 429, 1, 1s},
        {"429 without Retry-After waits the throttle back-off", 429, std::nullopt, 300ms},
        {"503 with Retry-After", 503, 1, 1s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        LoopbackServer server([&](const nlohmann::json&, std::size_t index) {
            LoopbackServer::Reply reply(index == 0 ? c.status : 200);
            reply.retryAfterSeconds = c.retryAfter;
            return reply;
        });
        Engine::ScratchDirectory directory;
        ClientOptions options = Quick();
        // The 5 ms of Quick() could not be told from an ordinary retry, while 300 ms can. The
        // initial back-off stays at 5 ms, so a gap of 1 s after the 503 points to Retry-After.
        options.throttleBackoff = 300ms;
        options.maximumBackoff = 5s;
        Client client(directory.path(), options);
        client.SetServerUrl(server.url());
        client.LogEvent("waits");
        client.Init("key");
        ASSERT_TRUE(server.WaitFor([](const auto& requests) { return requests.size() == 2; }));
        const auto requests = server.requests();
        // Both times are taken by the server as a request comes in, before the responder runs, so
        // the gap is the client's wait plus any delay on the way.
        EXPECT_GE(requests[1].arrived - requests[0].arrived, c.leastGap);
        EXPECT_EQ(server.acceptedEvents().size(), 1u);
    }
}

TEST_F(AnalyticsClientTest, SessionEventsOpenAndCloseTheSession) {
    {
        Client client(directory_.path(), Quick());
        client.SetTrackingSessionEvents(true);
        client.LogEvent("early");
        // The empty key keeps all events in the queue, where the whole session can be read back,
        // and the session begins all the same.
        client.Init("");
        client.LogEvent("during");
    }
    // Read only after the client has ended, because ending it is what logs the session end event.
    const std::vector<nlohmann::json> events = Queued();
    ASSERT_EQ(EventNames(events), (std::vector<std::string>{"early", Client::SessionStartEvent, "during", Client::SessionEndEvent}));
    EXPECT_EQ(events[0]["session_id"], -1) << "no session before Init";
    const std::int64_t session = events[1]["session_id"];
    EXPECT_GT(session, 0);
    EXPECT_EQ(events[2]["session_id"], session);
    EXPECT_EQ(events[3]["session_id"], session);
}

TEST_F(AnalyticsClientTest, EndingDuringAnUploadReturnsAndKeepsTheBatch) {
    // These four are declared before the server and so destroyed after it, because its handler
    // uses them while it runs.
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    std::atomic<bool> entered = false;
    LoopbackServer server([&](const nlohmann::json&, std::size_t) {
        // Set before the handler blocks, so the test ends the client when its request has
        // certainly arrived and has no answer yet.
        entered = true;
        std::unique_lock lock(mutex);
        // The limit lets the handler finish even if a failed assertion leaves the test before the
        // release below.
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
        // Changing the flag under the mutex means the handler cannot miss it between checking the
        // flag and going to sleep.
        std::lock_guard lock(mutex);
        release = true;
    }
    released.notify_all();
}

TEST_F(AnalyticsClientTest, OnAFullDiskEventsAreDroppedWithOneWarningUntilTheQueueCanBeWrittenAgain) {
    // Empties the buffer first, so the child does not inherit output that could be printed twice.
    std::fflush(stdout);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    // A failed expectation in the child would not reach the parent's test result, so the child
    // gathers its findings in booleans and reports them through its exit status. What the file
    // size limit changes in the process ends with the child.
    if (child == 0) {
        Engine::ScopedLogCapture log;
        std::size_t kept = 0;
        {
            Client client(directory_.path(), Quick());
            // Set after the client is constructed, so the limit meets the logging of events and
            // not the client's start.
            FileFaults::LimitFileSize(40'000);
            for (int i = 0; i < 40; ++i) client.LogEvent("on a full disk");
            FileFaults::LiftFileSizeLimit();
            // Counted once the limit is gone and before the next event, so "after" must bring the
            // queue to exactly kept + 1.
            kept = QueuedCount();
            client.LogEvent("after");
        }
        const bool dropped = kept < 40;
        const bool warnedOnce = log.sink().Count(Engine::LogLevel::Warning) == 1;
        const bool keptAfter = QueuedCount() == kept + 1;
        ::_exit(dropped && warnedOnce && keptAfter ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal fails as well, because WIFEXITED is false for it.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

TEST_F(AnalyticsClientTest, AUrlOfAnotherProtocolIsRefused) {
    // Lies in the scratch directory and does not exist yet, so finding it later would mean the
    // upload had been written to the file URL.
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

// Every answer the service can give, in turn, while the client's process is killed at random and
// started again: each event arrives exactly once by insert_id, except those named invalid.
TEST_F(AnalyticsClientTest, EveryEventArrivesOnceThroughFaultsAndKilledClients) {
    using Reply = LoopbackServer::Reply;
    const std::vector<std::function<Reply()>> faults = {
        [] { return Reply(200); },
        [] {
            Reply reply(400);
            reply.body = R"({"code": 400, "error": "Invalid API key"})";
            return reply;
        },
        [] { return Reply(401); },
        [] { return Reply(413); },
        [] {
            Reply reply(429);
            reply.retryAfterSeconds = 1;
            return reply;
        },
        [] { return Reply(500); },
        [] { return Reply(200); },
        [] { return Reply(503); },
        [] { return Reply::Hanging(400ms); },
        [] { return Reply::Dropped(); },
        [] { return Reply(403); },
        [] { return Reply(200); },
    };
    std::mutex mutex;
    std::vector<std::string> named;
    LoopbackServer server([&](const nlohmann::json& body, std::size_t index) {
        nlohmann::json invalid = nlohmann::json::array();
        for (std::size_t i = 0; i < body["events"].size(); ++i) {
            // Bad events are looked for before any fault is chosen, so a batch holding one is
            // always answered with its list of indices.
            if (body["events"][i]["event_properties"]["bad"] == 1) invalid.push_back(i);
        }
        if (!invalid.empty()) {
            std::lock_guard lock(mutex);
            // The same id can be noted more than once: a client killed before it acts on the
            // answer sends the event again.
            for (const auto& i : invalid) named.push_back(body["events"][i.get<std::size_t>()]["insert_id"]);
            Reply reply(400);
            reply.body = nlohmann::json{{"code", 400}, {"events_with_invalid_fields", {{"event_type", invalid}}}}.dump();
            return reply;
        }
        // The index belongs to the server, which outlives the killed clients, so the turn through
        // the 12 answers goes on across restarts.
        return faults[index % faults.size()]();
    });

    constexpr int EventCount = 240;
    {
        Client client(directory_.path(), Quick());
        // The remainder is 5 for i = 5, 42, 79, 116, 153, 190 and 227, which makes 7 bad events
        // and 233 good ones.
        for (int i = 0; i < EventCount; ++i) client.LogEvent("e", {{"n", i}, {"bad", i % 37 == 5 ? 1 : 0}});
    }
    std::set<std::string> good, bad;
    for (const nlohmann::json& event : Queued()) {
        (event["event_properties"]["bad"] == 1 ? bad : good).insert(event["insert_id"].get<std::string>());
    }
    // Also proves the ids distinct, since a repeated id would shrink a set and the sum would fall
    // below 240.
    ASSERT_EQ(good.size() + bad.size(), static_cast<std::size_t>(EventCount));

    ClientOptions options = Quick();
    options.batchSize = 16;
    // Shorter than the 400 ms of the hanging answer, so the client gives up on a request that the
    // server has already counted as taken.
    options.requestTimeout = 150ms;
    // Used by the children and by the last run alike. The result of the wait is ignored here; for
    // the last run the queue count is asserted afterwards.
    const auto upload = [&] {
        Client client(directory_.path(), options);
        client.SetServerUrl(server.url());
        client.Init("key");
        Eventually([&] { return QueuedCount() == 0; });
    };
    // A fixed seed gives the same series of delays in each run of one build, though what a child
    // has reached when it is killed still varies.
    std::mt19937 random(20261224);
    for (int round = 0; round < 12; ++round) {
        std::fflush(stdout);
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            upload();
            ::_exit(0);
        }
        // SIGKILL runs no destructors, so a child can die after the server took a batch and before
        // the batch left the queue. The next client then sends those events again under the same
        // ids.
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(10, 150)(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    upload();
    ASSERT_EQ(QueuedCount(), 0u);

    std::set<std::string> delivered;
    // Answers that hang or break off count as taken although the client resends, so an event may
    // be listed several times. The set reduces those repeats to one id, as a service that drops
    // repeats would.
    for (const nlohmann::json& event : server.acceptedEvents()) delivered.insert(event["insert_id"].get<std::string>());
    EXPECT_EQ(delivered, good) << "every good event arrives, by insert_id once";
    EXPECT_EQ(std::set<std::string>(named.begin(), named.end()), bad) << "only the named events are dropped";
    EXPECT_GE(server.requests().size(), faults.size()) << "every kind of answer was given";
}

}  // namespace
