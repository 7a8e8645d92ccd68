#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/StoreBlank.h"
#include "data/StoreRecord.h"
#include "data/StoreScalar.h"
#include "data/StoreScanner.h"

// Reads a store's text straight into its record in one pass, with nothing built in between. It
// reads only what cannot depend on the order of the members: at anything else (any error, a
// record's member given twice) it stops, and the text is read through a StoreDocument instead,
// which gives the outcome and the reason.
class StoreStreamReader {
public:
    explicit StoreStreamReader(std::string_view text) : s(text) {}

    // False when the text must be read through a document; `value` may then be partly filled.
    template <class T>
    bool ReadWhole(T& value) {
        if (!s.Begin()) return false;
        if (StoreRecord::Is<T>() && AtNull()) return false;
        if (!Read(value)) return false;
        s.SkipSpace();
        return s.AtEnd();
    }

private:
    template <class T>
    static constexpr bool IsScalar = requires(const StoreScalar& scalar, T& value) {
        scalar.Into(value);
    };

    template <class T>
    requires IsScalar<T>
    bool Read(T& value) {
        s.SkipSpace();
        if constexpr (std::floating_point<T>) {
            if (s.ShortDecimal(value)) return true;
        } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
            int64_t whole = 0;
            if (s.ShortInteger(whole)) {
                // Out of range is a fault, which the document tells.
                if (!std::in_range<T>(whole)) return false;
                value = static_cast<T>(whole);
                return true;
            }
        }
        StoreScalar scalar;
        return Scalar(scalar) && !scalar.Into(value);
    }
    template <class T>
    bool Read(std::optional<T>& value) {
        if (AtNull()) {
            value.reset();
            return SkipNull();
        }
        T inner{};
        if (!Read(inner)) return false;
        value = std::move(inner);
        return true;
    }
    template <class T>
    bool Read(std::shared_ptr<T>& value) {
        if (AtNull()) {
            value.reset();
            return SkipNull();
        }
        if constexpr (std::is_constructible_v<T, StoreBlank>) {
            auto inner = std::make_shared<T>(StoreBlank{});
            uint64_t given = 0;
            if (!ReadMembers(*inner, given)) return false;
            const auto& names = *StoreRecord::Names<T>();
            inner->StoreBlankFill([&](std::string_view member) {
                for (size_t i = 0; i < names.size(); ++i)
                    if (names[i] == member) return (given >> i & 1) != 0;
                return false;
            });
            value = std::move(inner);
        } else {
            auto inner = std::make_shared<T>();
            if (!Read(*inner)) return false;
            value = std::move(inner);
        }
        return true;
    }
    template <class T, class A>
    bool Read(std::vector<T, A>& list) {
        if (AtNull()) {
            list.clear();
            return SkipNull();
        }
        if (!Open('[')) return false;
        std::vector<T, A> read;
        for (bool more = !Close(']'); more;) {
            T element{};
            if (!Read(element)) return false;
            read.push_back(std::move(element));
            if (!Separator(']', more)) return false;
        }
        list = std::move(read);
        return true;
    }
    template <class K, class V, class C, class A>
    bool Read(std::map<K, V, C, A>& map) {
        if (AtNull()) {
            map.clear();
            return SkipNull();
        }
        if (!Open('{')) return false;
        std::map<K, V, C, A> read;
        for (bool more = !Close('}'); more;) {
            std::string_view name;
            K key{};
            if (!Name(name) || !StoreRecord::Key(name, key)) return false;
            V element{};
            if (!Read(element)) return false;
            read[std::move(key)] = std::move(element);
            if (!Separator('}', more)) return false;
        }
        map = std::move(read);
        return true;
    }
    template <class T>
    requires(StoreRecord::Is<T>()) bool Read(T& record) {
        if (AtNull()) {
            record = T{};
            return SkipNull();
        }
        uint64_t given = 0;
        return ReadMembers(record, given);
    }
    // The object's members into the record's fields; `given` has a bit for each field read.
    template <class T>
    bool ReadMembers(T& record, uint64_t& given) {
        const auto& names = StoreRecord::Names<T>();
        if (!names || names->size() > 64 || !Open('{')) return false;
        size_t hint = 0;
        for (bool more = !Close('}'); more;) {
            size_t field = hint < names->size() && NameIs((*names)[hint]) ? hint++ : kNone;
            std::string_view name;
            if (field == kNone) {
                if (!Name(name)) return false;
                field = Find(*names, name, hint);
            }
            if (field == kNone) {
                if (!SkipValue()) return false;
            } else {
                // The last of repeated names counts: that is the document's to find.
                if (given >> field & 1) return false;
                given |= uint64_t{1} << field;
                FieldAt visit{*this, field};
                StoreRecord::Visit(record, visit);
                if (!visit.read) return false;
            }
            if (!Separator('}', more)) return false;
        }
        return true;
    }

    struct FieldAt {
        StoreStreamReader& reader;
        size_t field{0};
        size_t at{0};
        bool read{false};
        template <class Field>
        void operator()(const char*, Field& value) {
            if (at++ == field) read = reader.Read(value);
        }
    };

    static constexpr size_t kNone = ~size_t{0};
    // Members are usually written in the order they are read: the search starts past the last.
    static size_t Find(const std::vector<std::string_view>& names, std::string_view name, size_t& hint);

    // At the next value, past the space before it.
    bool AtNull();
    // Past the null AtNull saw; false when it was another word.
    bool SkipNull();
    // A value that is not a list or an object; false at a list or an object too.
    bool Scalar(StoreScalar& scalar);
    // A member's name and its colon.
    bool Name(std::string_view& name);
    // Past the next member's name and its colon when it is `name` as it stands, plain.
    bool NameIs(std::string_view name);
    bool Open(char bracket);
    // Past `bracket` when it comes next.
    bool Close(char bracket);
    // After an element or a member: `more` at a comma, not at `closer`; false at anything else.
    bool Separator(char closer, bool& more);
    // Any value, only read to its end.
    bool SkipValue();

    StoreScanner s;
    // Texts with escapes, unescaped: the value's and the name's last read.
    std::string m_text{};
    std::string m_name{};
    // What SkipValue has open.
    std::string m_closers{};
};
