#pragma once

#include <string>
#include <string_view>

#include "data/FJSONObject.h"

// Reads the fields of one configuration row: an absent key or JSON null gives 0, the empty
// text or 0.0; a value that does not convert to the field's type marks the row as faulty.
class ConfigRowReader {
public:
    ConfigRowReader(const FJSONObject& row, std::string_view table) : m_row(row), m_table(table) {}

    void operator()(std::string_view key, int& field);
    void operator()(std::string_view key, float& field);
    void operator()(std::string_view key, std::string& field);

    bool ok() const { return m_fault.empty(); }
    // What went wrong first, for the log.
    const std::string& fault() const { return m_fault; }

private:
    FJSONObject::Ptr Member(std::string_view key) const;
    void Fault(std::string_view key, const FJSONObject& value, std::string_view type);

    const FJSONObject& m_row;
    std::string_view m_table;
    std::string m_fault;
};
