// FJSON, strict and lenient: every input gives a value or the reader's error, never an
// exception or a crash; a value read writes a text that reads back to the same text.
#include <string>

#include "FuzzInput.h"
#include "data/FJSON.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text = FuzzInput::Text(data, size);
    for (bool omitError : {false, true}) {
        FJSONObject::Ptr value = FJSON::Deserialize(text, omitError);
        if (!value) continue;
        const std::string written = FJSON::Serialize(value, true);
        if (FJSON::Serialize(FJSON::Deserialize(written, false), true) != written) __builtin_trap();
    }
    return 0;
}
