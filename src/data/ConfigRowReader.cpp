/*
 * Copies the members of one row object into typed fields, the overload being chosen by the field's
 * type. A number that does not convert records a fault and reading goes on; ConfigRow::DeSerialize
 * checks for it once all fields are visited.
 */
#include "data/ConfigRowReader.h"

FJSONObject::Ptr ConfigRowReader::Member(std::string_view key) const {
    const FJSONObject::Ptr* slot = m_row.dict() ? m_row.dict()->Find(key) : nullptr;
    // Treats an absent key, an empty pointer and JSON null alike; the callers then leave the field
    // at the default its record declares.
    if (!slot || !*slot || (*slot)->isNull()) return nullptr;
    return *slot;
}

void ConfigRowReader::Fault(std::string_view key, const FJSONObject& value, std::string_view type) {
    // Keeps the first fault, so later ones in the same row do not overwrite it.
    if (!m_fault.empty()) return;
    m_fault = std::string(m_table) + " field \"" + std::string(key) + "\" is not " + std::string(type) +
              ": " + value.ToString().substr(0, 80);
}

void ConfigRowReader::operator()(std::string_view key, int& field) {
    FJSONObject::Ptr value = Member(key);
    if (!value) return;
    if (auto converted = value->ToInt())
        field = *converted;
    else
        Fault(key, *value, "an integer");
}

void ConfigRowReader::operator()(std::string_view key, float& field) {
    FJSONObject::Ptr value = Member(key);
    if (!value) return;
    if (auto converted = value->ToFloat())
        field = *converted;
    else
        Fault(key, *value, "a number");
}

void ConfigRowReader::operator()(std::string_view key, std::string& field) {
    FJSONObject::Ptr value = Member(key);
    // A value that has no text gives the empty text and no fault, so a text field cannot fail the
    // row.
    if (value) field = value->s().value_or("");
}
