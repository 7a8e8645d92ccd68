#include "data/StoreDocument.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "data/StoreNode.h"

namespace {

// Outside it only as the float its text reads as.
StoreDocument::Number MakeNumber(double value, const std::string& text) {
    StoreDocument::Number number{value, 0.0f, true};
    auto result = std::from_chars(text.data(), text.data() + text.size(), number.single);
    if (result.ec == std::errc::result_out_of_range) {
        if (std::fabs(value) < 1.0)
            number.single = std::signbit(value) ? -0.0f : 0.0f;  // too small for a float: zero
        else
            number.singleFits = false;
    }
    return number;
}

}  // namespace

// Receives nlohmann's parse events and lays the values out in the document.
class StoreDocumentBuilder {
public:
    using json = nlohmann::json;

    explicit StoreDocumentBuilder(StoreDocument& document) : m_document(document) {}

    std::string error;

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(json::number_integer_t value) { return Add(static_cast<int64_t>(value)); }
    bool number_unsigned(json::number_unsigned_t value) { return Add(static_cast<uint64_t>(value)); }
    bool number_float(json::number_float_t value, const json::string_t& text) {
        return Add(MakeNumber(value, text));
    }
    bool string(json::string_t& value) { return Add(std::move(value)); }
    bool binary(json::binary_t&) { return Fail("binary values are not JSON text"); }
    bool start_object(std::size_t) { return Open(StoreDocument::Members{}); }
    bool key(json::string_t& name) {
        std::get<StoreDocument::Members>(Values()[m_open.back()]).emplace_back(std::move(name), 0);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(StoreDocument::Array{}); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        return Fail(e.what());
    }

private:
    std::vector<StoreDocument::Value>& Values() { return m_document.m_values; }

    bool Add(StoreDocument::Value value) {
        auto index = static_cast<uint32_t>(Values().size());
        Values().push_back(std::move(value));
        if (m_open.empty()) return true;
        auto& parent = Values()[m_open.back()];
        if (auto* array = std::get_if<StoreDocument::Array>(&parent))
            array->push_back(index);
        else
            std::get<StoreDocument::Members>(parent).back().second = index;
        return true;
    }
    bool Open(StoreDocument::Value container) {
        auto index = static_cast<uint32_t>(Values().size());
        Add(std::move(container));
        m_open.push_back(index);
        return true;
    }
    bool Close() {
        m_open.pop_back();
        return true;
    }
    bool Fail(std::string reason) {
        error = std::move(reason);
        return false;
    }

    StoreDocument& m_document;
    std::vector<uint32_t> m_open;
};

std::optional<StoreDocument> StoreDocument::Parse(std::string_view text, std::string* error) {
    StoreDocument document;
    StoreDocumentBuilder builder(document);
    bool ok = false;
    try {
        ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& e) {
        builder.error = e.what();
    }
    if (ok && !document.m_values.empty()) return document;
    if (error) *error = builder.error.empty() ? "not a JSON text" : builder.error;
    return std::nullopt;
}

StoreNode StoreDocument::root() const {
    return {*this, 0};
}
