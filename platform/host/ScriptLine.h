#pragma once

#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Math.h"

namespace platform {

// One parsed line: its command and arguments, already checked against the command's forms, so
// the accessors convert without failing.
struct ScriptLine {
    std::string file;  // the script file the line stands in (an included one, or the script's own)
    int number{0};
    std::string source;
    std::string command;
    std::vector<std::string> args;

    bool Has(size_t index) const { return index < args.size(); }
    const std::string& Text(size_t index) const;
    double Number(size_t index, double fallback = 0) const;
    long long Count(size_t index, long long fallback = 0) const;
    DateTime Time(size_t index) const;
    Vec2 Point(size_t index) const;
};

}  // namespace platform
