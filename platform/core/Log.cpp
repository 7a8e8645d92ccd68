/*
 * Sends log lines to standard error and to registered sinks, all from one mutex-guarded state
 * shared by the process. Write prints under the lock but calls the sinks after releasing it.
 * RecordingLog is one such sink: it registers on construction, gathers lines for searching and
 * counting, and unregisters on destruction.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace platform {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    // Tokens count up from 1, so the 0 that RecordingLog starts with matches no sink.
    int nextToken{1};
    bool console{true};
    LogLevel consoleMinimum{LogLevel::Info};
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "[I] ";
        case LogLevel::Warning:
            return "[W] ";
        case LogLevel::Error:
            return "[E] ";
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (s.console && level >= s.consoleMinimum) {
            // The precision argument bounds the output, because a string_view need not end in a
            // null character.
            std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
        }
        for (auto& [token, sink] : s.sinks) sinks.push_back(sink);
    }
    // The sinks run from a copy with the mutex released, so a sink may itself log or add and
    // remove sinks; under the lock that would deadlock, as std::mutex is not recursive. The
    // console minimum does not filter them.
    for (auto& sink : sinks) sink(level, message);
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int token = s.nextToken++;
    s.sinks.emplace_back(token, std::move(sink));
    return token;
}

void Log::RemoveSink(int token) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [token](auto& entry) { return entry.first == token; });
}

void Log::SetConsoleEnabled(bool enabled) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.console = enabled;
}

void Log::SetConsoleMinimum(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.consoleMinimum = level;
}

RecordingLog::RecordingLog() {
    m_token = Log::AddSink([this](LogLevel level, std::string_view text) {
        m_lines.push_back({level, std::string(text)});
    });
}

RecordingLog::~RecordingLog() {
    Log::RemoveSink(m_token);
}

bool RecordingLog::Contains(std::string_view fragment) const {
    for (auto& line : m_lines)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool RecordingLog::Contains(LogLevel level, std::string_view fragment) const {
    for (auto& line : m_lines)
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    return false;
}

int RecordingLog::Count(LogLevel level) const {
    int n = 0;
    for (auto& line : m_lines)
        if (line.level == level) ++n;
    return n;
}

}  // namespace platform
