#pragma once

#include <string>

namespace platform {

struct ShareRecord {
    std::string message;
    // The picture written for the share; empty for text alone.
    std::string path;
};

}  // namespace platform
