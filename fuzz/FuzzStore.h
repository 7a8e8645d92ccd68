#pragma once

#include <string>
#include <string_view>

#include "data/StoreJson.h"

// A store reader under fuzzing: the text read as the store's record and mended as its manager
// mends it after a load; whatever reads must write a text that reads again to the same text,
// or the next start would lose the store.
class FuzzStore {
public:
    template <class Record, class Mend>
    static void ReadMendWrite(std::string_view text, Mend mend) {
        Record record{};
        if (!StoreJson::Read(text, record)) return;
        mend(record);
        const std::string written = StoreJson::Write(record);
        Record again{};
        if (!StoreJson::Read(written, again) || StoreJson::Write(again) != written) __builtin_trap();
    }
};
