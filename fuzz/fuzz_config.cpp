// The configuration loader over any document, strict and lenient: it loads or fails with the
// fault logged, never throws.
#include "FuzzInput.h"
#include "data/ConfigManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text = FuzzInput::Text(data, size);
    for (bool strict : {true, false}) {
        ConfigManager::strictParse = strict;
        ConfigManager::Instance().InitFromText(text);
    }
    return 0;
}
