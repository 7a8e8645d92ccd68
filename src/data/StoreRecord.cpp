/*
 * Checks the names and field addresses gathered from a record's visitor, and parses map keys as
 * integers.
 */
#include "data/StoreRecord.h"

#include "data/NumberText.h"

bool StoreRecord::NameList::Plain() const {
    for (std::string_view name : names)
        for (unsigned char c : name)
            if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') return false;
    return true;
}

bool StoreRecord::NameList::Distinct() const {
    // Comparing addresses too catches one field visited under two different names.
    for (size_t i = 0; i < names.size(); ++i)
        for (size_t j = i + 1; j < names.size(); ++j)
            if (names[i] == names[j] || places[i] == places[j]) return false;
    return true;
}

std::optional<int64_t> StoreRecord::Number(std::string_view name) {
    return NumberText::ParseInt64(name);
}
