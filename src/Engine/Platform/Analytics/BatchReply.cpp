/*
 * Sorts the answer to one uploaded batch into the few outcomes the uploader acts on.
 * BatchReply::Of goes by the HTTP status and reads the body only for a 400, where CollectIndexes
 * gathers the refused events and ErrorText adds the service's words to the description. Malformed
 * JSON does not throw here; it counts as a body that names no event.
 */
#include "Engine/Platform/Analytics/BatchReply.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Engine/Platform/Analytics/UploadResult.h"

namespace Engine::Analytics {

namespace {

// The indexes listed under `field` of a 400 answer: an object of field names to index lists, or
// one index list. Indexes outside the batch are ignored.
void CollectIndexes(const nlohmann::json& listing, std::size_t batchSize, std::vector<std::size_t>& indexes) {
    const auto collect = [&](const nlohmann::json& list) {
        if (!list.is_array()) return;
        for (const nlohmann::json& index : list) {
            // The type is tested before the value is read, so -1, 1.5 or "2" in the list is
            // skipped instead of being converted or throwing.
            if (index.is_number_unsigned() && index.get<std::uint64_t>() < batchSize) {
                indexes.push_back(index.get<std::size_t>());
            }
        }
    };
    if (listing.is_object()) {
        for (const auto& [field, list] : listing.items()) collect(list);
    } else {
        collect(listing);
    }
}

// The service's own words for a refusal, when its body carries them.
std::string ErrorText(const nlohmann::json& body) {
    if (!body.is_object()) return {};
    // The order sets the preference: "missing_field" is used only when "error" is absent or not a
    // string.
    for (const char* field : {"error", "missing_field"}) {
        if (const auto found = body.find(field); found != body.end() && found->is_string()) {
            std::string text = found->get<std::string>().substr(0, 200);
            return std::string(field) == "missing_field" ? "missing field " + text : text;
        }
    }
    return {};
}

}  // namespace

BatchReply BatchReply::Of(const UploadResult& result, std::size_t batchSize) {
    BatchReply reply;
    reply.retryAfter = result.retryAfter;
    // Status 0 stands for no HTTP answer; kind keeps its default, Failed, so the events are tried
    // again.
    if (result.status == 0) {
        reply.description = result.transportError;
        return reply;
    }
    reply.description = "HTTP " + std::to_string(result.status);
    const long status = result.status;
    if (status >= 200 && status < 300) {
        reply.kind = Kind::Accepted;
    } else if (status == 400) {
        // With exceptions off, a bad body gives a discarded value, which is not an object and so
        // ends as RefusedRequest.
        const nlohmann::json body = nlohmann::json::parse(result.body, nullptr, false);
        if (body.is_object()) {
            for (const char* field : {"events_with_invalid_fields", "events_with_missing_fields"}) {
                if (const auto found = body.find(field); found != body.end()) {
                    CollectIndexes(*found, batchSize, reply.invalidEvents);
                }
            }
        }
        // One event can be listed under several fields. std::unique drops only neighbouring
        // repeats, so sorting comes first: 3, 1, 1 becomes 1, 3.
        std::sort(reply.invalidEvents.begin(), reply.invalidEvents.end());
        reply.invalidEvents.erase(std::unique(reply.invalidEvents.begin(), reply.invalidEvents.end()),
                                  reply.invalidEvents.end());
        reply.kind = reply.invalidEvents.empty() ? Kind::RefusedRequest : Kind::RefusedEvents;
        if (const std::string text = ErrorText(body); !text.empty()) reply.description += ": " + text;
    } else if (status == 413) {
        reply.kind = Kind::TooLarge;
    } else if (status == 429) {
        reply.kind = Kind::Throttled;
    } else if (status >= 500) {
        reply.kind = Kind::Failed;
    } else {
        // 401, 403 and any other refusal (a wrong URL, a redirect that is not followed).
        reply.kind = Kind::RefusedRequest;
    }
    return reply;
}

}  // namespace Engine::Analytics
