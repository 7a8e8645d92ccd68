#pragma once

#include <string>

namespace platform {

struct ShareRecord {
    std::string message;
    // The picture written for the share; empty for text alone.
    std::string path;
    // What the receiving application is told it gets: "image/*" or "text/plain".
    std::string type;
};

}  // namespace platform
