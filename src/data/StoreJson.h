#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/StoreDateTime.h"
#include "data/StoreDocument.h"
#include "data/StoreFields.h"
#include "data/StoreJsonWriter.h"
#include "data/StoreNode.h"
#include "data/StoreRecord.h"
#include "data/StoreScalar.h"
#include "data/StoreStreamReader.h"
#include "data/Vector2Array.h"
#include "data/Vector3Array.h"
#include "platform/core/DateTime.h"

STORE_FIELDS_OF(Vector2Array, x, y)
STORE_FIELDS_OF(Vector3Array, x, y, z)

// The serializer of the user-data stores. Records declare their members with STORE_FIELDS; a record
// is written as an object with one member per field, lists as arrays, maps as objects, optional
// values and record pointers as null when empty, enumerations as their numbers.
//
// Reading fills a record in place: members absent from the text keep the values the record already
// has, members the record lacks are ignored, null for a list or a map reads as an empty one. A text
// that is not the record (bad JSON, wrong types, numbers out of range) is refused with the reason.
class StoreJson {
public:
    template <class T>
    static std::string Write(const T& value) {
        StoreJsonWriter writer;
        WriteValue(writer, value);
        return writer.Take();
    }
    // The same text handed to `sink` in pieces as it is made; false when the sink refused one.
    template <class T>
    static bool WriteTo(const T& value, const StoreJsonWriter::Sink& sink) {
        StoreJsonWriter writer(sink);
        WriteValue(writer, value);
        return writer.Finish();
    }

    // On failure `value` may be partly filled: read into a fresh record.
    template <class T>
    static bool Read(std::string_view text, T& value, std::string* error = nullptr) {
        // Straight into the record; a text that does not read that way is read again from where
        // it started, through a document, which knows how and why.
        T before = value;
        if (StoreStreamReader(text).ReadWhole(value)) return true;
        value = std::move(before);
        return ReadDocument(text, value, error);
    }
    // The same outcome through a document of the whole text.
    template <class T>
    static bool ReadDocument(std::string_view text, T& value, std::string* error = nullptr) {
        auto document = StoreDocument::Parse(text, error);
        if (!document) return false;
        Reader reader;
        StoreNode root = document->root();
        if (root.IsNull() && IsRecord<T>())
            reader.Fail("the text is null");
        else
            reader.Read(root, value);
        if (!reader.error.empty() && error) *error = reader.error;
        return reader.error.empty();
    }

private:
    template <class T>
    static constexpr bool IsRecord() {
        return StoreRecord::Is<T>();
    }
    template <class Self, class Visit>
    static void VisitFields(Self& self, Visit& visit) {
        StoreRecord::Visit(self, visit);
    }

    // --- writing ---------------------------------------------------------------------------------

    struct WriteVisit {
        StoreJsonWriter& writer;
        template <class Field>
        void operator()(const char* name, const Field& field) {
            writer.Key(name);
            WriteValue(writer, field);
        }
    };

    static void WriteValue(StoreJsonWriter& w, bool value) { w.Bool(value); }
    static void WriteValue(StoreJsonWriter& w, float value) { w.Float(value); }
    static void WriteValue(StoreJsonWriter& w, double value) { w.Double(value); }
    static void WriteValue(StoreJsonWriter& w, const std::string& value) { w.String(value); }
    static void WriteValue(StoreJsonWriter& w, const platform::DateTime& value) { w.DateTime(value); }
    template <class T>
    requires std::integral<T> &&(!std::same_as<T, bool>)static void WriteValue(StoreJsonWriter& w, T value) {
        if constexpr (std::is_signed_v<T>)
            w.Integer(value);
        else
            w.Unsigned(value);
    }
    template <class T>
    requires std::is_enum_v<T>
    static void WriteValue(StoreJsonWriter& w, T value) {
        WriteValue(w, static_cast<std::underlying_type_t<T>>(value));
    }
    template <class T>
    static void WriteValue(StoreJsonWriter& w, const std::optional<T>& value) {
        if (value)
            WriteValue(w, *value);
        else
            w.Null();
    }
    template <class T>
    static void WriteValue(StoreJsonWriter& w, const std::shared_ptr<T>& value) {
        if (value)
            WriteValue(w, *value);
        else
            w.Null();
    }
    template <class T, class A>
    static void WriteValue(StoreJsonWriter& w, const std::vector<T, A>& list) {
        w.BeginArray();
        for (const auto& element : list) WriteValue(w, static_cast<const T&>(element));
        w.EndArray();
    }
    template <class K, class V, class C, class A>
    static void WriteValue(StoreJsonWriter& w, const std::map<K, V, C, A>& map) {
        static_assert(std::is_same_v<K, std::string> || std::integral<K>, "map keys are texts or integers");
        w.BeginObject();
        for (const auto& [key, element] : map) {
            if constexpr (std::is_same_v<K, std::string>)
                w.Key(key);
            else
                w.Key(std::to_string(key));
            WriteValue(w, element);
        }
        w.EndObject();
    }
    template <class T>
    requires(IsRecord<T>()) static void WriteValue(StoreJsonWriter& w, const T& record) {
        w.BeginObject();
        WriteVisit visit{w};
        VisitFields(record, visit);
        w.EndObject();
    }

    // --- reading ---------------------------------------------------------------------------------

    // Walks a document into a value, remembering where it is for the reason of a refusal.
    struct Reader {
        struct Step {
            std::string_view name;
            size_t index{0};
        };
        // The steps to where the reader is: the first `depth` of `path`, which keeps its room.
        std::vector<Step> path;
        size_t depth{0};
        std::string error;

        void Push(Step step) {
            if (depth == path.size())
                path.push_back(step);
            else
                path[depth] = step;
            ++depth;
        }
        void Pop() { --depth; }

        void Fail(std::string_view what) {
            if (!error.empty()) return;
            for (size_t i = 0; i < depth; ++i) {
                const Step& step = path[i];
                if (step.name.empty()) {
                    error += "[" + std::to_string(step.index) + "]";
                } else {
                    if (!error.empty()) error += '.';
                    error += step.name;
                }
            }
            error += error.empty() ? "" : ": ";
            error += what;
        }

        struct ReadVisit {
            Reader& reader;
            StoreNode object;
            // Fields are usually written in the order they are read.
            size_t hint{0};
            template <class Field>
            void operator()(const char* name, Field& field) {
                if (!reader.error.empty()) return;
                auto member = object.Find(name, hint);
                if (!member) return;
                reader.Push({name});
                reader.Read(*member, field);
                reader.Pop();
            }
        };

        template <class T>
        requires requires(const StoreScalar& scalar, T& value) { scalar.Into(value); }
        void Read(StoreNode node, T& value) {
            if (const char* why = node.Scalar().Into(value)) Fail(why);
        }
        template <class T>
        void Read(StoreNode node, std::optional<T>& value) {
            if (node.IsNull()) {
                value.reset();
                return;
            }
            T inner{};
            Read(node, inner);
            if (error.empty()) value = std::move(inner);
        }
        template <class T>
        void Read(StoreNode node, std::shared_ptr<T>& value) {
            if (node.IsNull()) {
                value.reset();
                return;
            }
            auto inner = std::make_shared<T>();
            Read(node, *inner);
            if (error.empty()) value = std::move(inner);
        }
        template <class T, class A>
        void Read(StoreNode node, std::vector<T, A>& list) {
            if (node.IsNull()) {
                list.clear();
                return;
            }
            if (!node.IsArray()) return Fail("expected a list");
            std::vector<T, A> read;
            read.reserve(node.Size());
            for (size_t i = 0; i < node.Size() && error.empty(); ++i) {
                T element{};
                Push({{}, i});
                Read(node.At(i), element);
                Pop();
                read.push_back(std::move(element));
            }
            if (error.empty()) list = std::move(read);
        }
        template <class K, class V, class C, class A>
        void Read(StoreNode node, std::map<K, V, C, A>& map) {
            if (node.IsNull()) {
                map.clear();
                return;
            }
            if (!node.IsObject()) return Fail("expected an object");
            std::map<K, V, C, A> read;
            for (size_t i = 0; i < node.Size() && error.empty(); ++i) {
                std::string_view name = node.KeyAt(i);
                Push({name});
                K key{};
                if (!StoreRecord::Key(name, key)) Fail("key is not a number in range");
                V element{};
                if (error.empty()) Read(node.At(i), element);
                Pop();
                read[std::move(key)] = std::move(element);
            }
            if (error.empty()) map = std::move(read);
        }
        template <class T>
        requires(IsRecord<T>()) void Read(StoreNode node, T& record) {
            if (node.IsNull()) {
                record = T{};
                return;
            }
            if (!node.IsObject()) return Fail("expected an object");
            ReadVisit visit{*this, node};
            VisitFields(record, visit);
        }
    };
};
