/*
 * Builds JSON text token by token in one buffer, of which only the first m_used bytes count.
 * Values and keys first pass through BeforeValue, which flushes a full piece to the sink and then
 * writes a comma if the innermost open bracket already has an entry. Callers must pair each Begin
 * with its End and give a Key before each value in an object. Take collects the text without a
 * sink, Finish ends it with one.
 */
#include "data/StoreJsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "data/JsonBytes.h"
#include "data/NumberText.h"
#include "data/StoreDateTime.h"
#include "data/Utf8.h"

namespace {

// Pieces handed to a sink: large enough that writing them costs little, small enough to stay in
// the cache.
constexpr size_t kPiece = 256 * 1024;

// Valid UTF-8 without quotes, backslashes or control characters is written as it is.
bool NeedsEscaping(std::string_view text) {
    size_t i = JsonBytes::PlainRun(text, 0);
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c < 0x20 || c == '"' || c == '\\') return true;
            ++i;
            continue;
        }
        // A genuine U+FFFD takes three bytes, so the length tells it from a malformed sequence.
        size_t start = i;
        // A malformed sequence reads as the replacement character one byte long.
        if (Utf8::Next(text, i) == Utf8::kReplacement && i - start != 3) return true;
    }
    return false;
}

template <class T>
std::string_view Digits(T value, char (&buffer)[24]) {
    // The longest 64-bit values take 20 characters, so the conversion cannot run out of room. The
    // view points into the caller's buffer.
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, static_cast<size_t>(r.ptr - buffer)};
}

template <class T>
std::string_view NonFinite(T value) {
    // NaN must be tested first: it is not below zero and would come out as "Infinity".
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

}  // namespace

StoreJsonWriter::StoreJsonWriter(Sink sink) : m_sink(std::move(sink)) {
    m_text.resize(kPiece + 4096);
}

std::string StoreJsonWriter::Take() {
    m_text.resize(m_used);
    m_used = 0;
    return std::move(m_text);
}

void StoreJsonWriter::Grow(size_t more) {
    // Doubling keeps copying rare; the second term serves an empty buffer or a very long token.
    // From empty, 5 bytes give 261.
    m_text.resize(std::max(m_text.size() * 2, m_used + more + 256));
}

void StoreJsonWriter::Null() {
    BeforeValue();
    Append("null");
}

void StoreJsonWriter::Bool(bool value) {
    BeforeValue();
    Append(value ? "true" : "false");
}

void StoreJsonWriter::Integer(int64_t value) {
    char buffer[24];
    Number(Digits(value, buffer));
}

void StoreJsonWriter::Unsigned(uint64_t value) {
    char buffer[24];
    Number(Digits(value, buffer));
}

void StoreJsonWriter::Float(float value) {
    char buffer[NumberText::kJsonBuffer];
    if (auto text = NumberText::FormatJsonInto(value, buffer); !text.empty())
        Number(text);
    else
        String(NonFinite(value));
}

void StoreJsonWriter::Double(double value) {
    char buffer[NumberText::kJsonBuffer];
    if (auto text = NumberText::FormatJsonInto(value, buffer); !text.empty())
        Number(text);
    else
        String(NonFinite(value));
}

void StoreJsonWriter::String(std::string_view value) {
    BeforeValue();
    Quoted(value);
}

void StoreJsonWriter::Quoted(std::string_view value) {
    if (!NeedsEscaping(value)) {
        Append('"');
        Append(value);
        Append('"');
    } else {
        // With `replace`, invalid UTF-8 becomes U+FFFD where dump would otherwise throw.
        Append(nlohmann::json(std::string(value))
                   .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
}

void StoreJsonWriter::DateTime(const platform::DateTime& value) {
    if (value.kind == platform::DateTimeKind::Local && !m_offsets) m_offsets.emplace();
    char buffer[StoreDateTime::kBuffer];
    String(StoreDateTime::FormatInto(value, m_offsets ? &*m_offsets : nullptr, buffer));
}

void StoreJsonWriter::BeginObject() {
    Open('{');
}

void StoreJsonWriter::Key(std::string_view name) {
    BeforeValue();
    Quoted(name);
    Append(':');
    // The comma went before the key, so this flag keeps the value from adding another.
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
    // Flushing only between tokens means a piece can exceed kPiece but never cuts a token in two.
    if (m_sink && m_used >= kPiece) Flush();
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_hasEntry.empty()) return;
    if (m_hasEntry.back()) Append(',');
    m_hasEntry.back() = true;
}

void StoreJsonWriter::Open(char bracket) {
    // This must precede the push, so that the comma is decided by the enclosing level.
    BeforeValue();
    Append(bracket);
    m_hasEntry.push_back(false);
}

void StoreJsonWriter::Close(char bracket) {
    m_hasEntry.pop_back();
    Append(bracket);
}

void StoreJsonWriter::Number(std::string_view text) {
    BeforeValue();
    Append(text);
}

void StoreJsonWriter::Flush() {
    // After a refusal the sink is not called again, yet m_used still returns to zero, so the
    // buffer is reused instead of growing.
    if (!m_failed && m_used > 0) m_failed = !m_sink(std::string_view(m_text.data(), m_used));
    m_used = 0;
}

bool StoreJsonWriter::Finish() {
    if (m_sink) Flush();
    return !m_failed;
}
