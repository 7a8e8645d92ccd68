#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class StoreNode;

// One JSON text parsed for the store reader. A number keeps, beside its double, the 32-bit float
// its own text reads as: going through the double would round twice and miss a few floats.
class StoreDocument {
public:
    // std::nullopt, and the reason in `error`, when the text is not exactly one JSON value.
    static std::optional<StoreDocument> Parse(std::string_view text, std::string* error = nullptr);

    StoreNode root() const;

    struct Number {
        double value{0};
        float single{0};
        // False when the text lies beyond the largest float.
        bool singleFits{true};
    };
    using Array = std::vector<uint32_t>;
    using Members = std::vector<std::pair<std::string, uint32_t>>;
    using Value = std::variant<std::nullptr_t, bool, int64_t, uint64_t, Number, std::string, Array, Members>;

    const Value& value(uint32_t index) const { return m_values[index]; }

private:
    friend class StoreDocumentBuilder;

    std::vector<Value> m_values;
};
