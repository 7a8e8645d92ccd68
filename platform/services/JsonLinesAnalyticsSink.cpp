/*
 * Turns each event into one JSON line and appends it to the sink's file, creating the folder if
 * needed. The file is opened and closed within the call, so nothing stays buffered between events.
 */
#include "platform/services/JsonLinesAnalyticsSink.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace platform {

void JsonLinesAnalyticsSink::Send(std::string_view event, const AnalyticsParams& params) {
    nlohmann::ordered_json line;
    line["time"] = Clock::Now().ToString();
    line["event"] = event;
    line["params"] = nlohmann::ordered_json::object();
    for (auto& [key, value] : params)
        line["params"][key] = std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, value);

    std::error_code ec;
    std::filesystem::path folder = std::filesystem::path(m_path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    std::ofstream out(m_path, std::ios::app | std::ios::binary);
    // The replace handler substitutes invalid UTF-8, where the default one would throw.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.flush();
    // One warning per sink: a full disk must not flood the log with an event per tap.
    if (!out && !m_failed) Log::Warning("Analytics: cannot append to " + m_path);
    // Keeps the latest outcome, so a success arms the warning again.
    m_failed = !out;
}

}  // namespace platform
