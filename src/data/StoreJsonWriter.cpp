#include "data/StoreJsonWriter.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "data/NumberText.h"
#include "data/StoreDateTime.h"

namespace {

bool NeedsEscaping(std::string_view text) {
    for (unsigned char c : text)
        if (c < 0x20 || c >= 0x7f || c == '"' || c == '\\') return true;
    return false;
}

template <class T>
std::string NonFinite(T value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

}  // namespace

void StoreJsonWriter::Null() {
    BeforeValue();
    m_text += "null";
}

void StoreJsonWriter::Bool(bool value) {
    BeforeValue();
    m_text += value ? "true" : "false";
}

void StoreJsonWriter::Integer(int64_t value) {
    Number(NumberText::Format(value));
}

void StoreJsonWriter::Unsigned(uint64_t value) {
    Number(NumberText::Format(value));
}

void StoreJsonWriter::Float(float value) {
    if (auto text = NumberText::FormatJson(value))
        Number(*text);
    else
        String(NonFinite(value));
}

void StoreJsonWriter::Double(double value) {
    if (auto text = NumberText::FormatJson(value))
        Number(*text);
    else
        String(NonFinite(value));
}

void StoreJsonWriter::String(std::string_view value) {
    BeforeValue();
    if (!NeedsEscaping(value)) {
        m_text += '"';
        m_text += value;
        m_text += '"';
        return;
    }
    m_text +=
        nlohmann::json(std::string(value)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void StoreJsonWriter::DateTime(const platform::DateTime& value) {
    String(StoreDateTime::Format(value));
}

void StoreJsonWriter::BeginObject() {
    Open('{');
}

void StoreJsonWriter::Key(std::string_view name) {
    String(name);
    m_text += ':';
    m_afterKey = true;
}

void StoreJsonWriter::EndObject() {
    Close('}');
}

void StoreJsonWriter::BeginArray() {
    Open('[');
}

void StoreJsonWriter::EndArray() {
    Close(']');
}

void StoreJsonWriter::BeforeValue() {
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_hasEntry.empty()) return;
    if (m_hasEntry.back()) m_text += ',';
    m_hasEntry.back() = true;
}

void StoreJsonWriter::Open(char bracket) {
    BeforeValue();
    m_text += bracket;
    m_hasEntry.push_back(false);
}

void StoreJsonWriter::Close(char bracket) {
    m_hasEntry.pop_back();
    m_text += bracket;
}

void StoreJsonWriter::Number(const std::string& text) {
    BeforeValue();
    m_text += text;
}
