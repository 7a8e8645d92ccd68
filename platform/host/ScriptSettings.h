#pragma once

#include <string>

namespace platform {

// Where a script's files are: `expect-file` reads under the data folder; `shot` and relative
// `dump` files go to the shots folder (the working folder when empty).
struct ScriptSettings {
    std::string dataDir;
    std::string shotsDir;
};

}  // namespace platform
