// The script parser of the scripted sessions.
#include <string>

#include "FuzzInput.h"
#include "platform/host/ScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    platform::ScriptParser::Parse(FuzzInput::Text(data, size), "fuzz.script", error);
    return 0;
}
