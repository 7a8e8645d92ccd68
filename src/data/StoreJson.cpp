/*
 * Converts a member name to a 64-bit integer through NumberText, passing its result on unchanged.
 */
#include "data/StoreJson.h"

#include "data/NumberText.h"

std::optional<int64_t> StoreJson::Reader::ReadKey(std::string_view name) {
    return NumberText::ParseInt64(name);
}
