#include "data/StoreRecord.h"

#include "data/NumberText.h"

bool StoreRecord::NameList::Distinct() const {
    for (size_t i = 0; i < names.size(); ++i)
        for (size_t j = i + 1; j < names.size(); ++j)
            if (names[i] == names[j] || places[i] == places[j]) return false;
    return true;
}

std::optional<int64_t> StoreRecord::Number(std::string_view name) {
    return NumberText::ParseInt64(name);
}
