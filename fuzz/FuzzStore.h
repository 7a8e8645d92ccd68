#pragma once

#include <string>
#include <string_view>

#include "data/StoreJson.h"

// A store reader under fuzzing: the text read as the store's record and mended as its manager
// mends it after a load; whatever reads must write a text that reads again to the same text,
// or the next start would lose the store. The text reads alike straight into the record and
// through a document.
class FuzzStore {
public:
    template <class Record, class Mend>
    static void ReadMendWrite(std::string_view text, Mend mend) {
        Record record{}, document{};
        const bool read = StoreJson::Read(text, record);
        if (StoreJson::ReadDocument(text, document) != read) __builtin_trap();
        if (!read) return;
        if (FreshIdsMasked(StoreJson::Write(record)) != FreshIdsMasked(StoreJson::Write(document)))
            __builtin_trap();
        mend(record);
        const std::string written = StoreJson::Write(record);
        Record again{};
        if (!StoreJson::Read(written, again) || StoreJson::Write(again) != written) __builtin_trap();
    }

private:
    // Records the text gave no id get a new random one on every read: 32 hexadecimal digits.
    static std::string FreshIdsMasked(std::string text) {
        auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
        for (size_t i = 0; i + 33 < text.size(); ++i) {
            if (text[i] != '"' || text[i + 33] != '"') continue;
            size_t k = 1;
            while (k <= 32 && hex(text[i + k])) ++k;
            if (k == 33) text.replace(i + 1, 32, 32, '0');
        }
        return text;
    }
};
