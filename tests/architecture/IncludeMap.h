#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace app::test {

// The room map of docs/architecture.md: for src/ and for platform/, which rooms each room may
// include; and the check of a source tree's `#include "..."` lines against it.
class IncludeMap {
public:
    using Rooms = std::set<std::string, std::less<>>;
    // room → the rooms it may include (itself not listed).
    using Table = std::map<std::string, Rooms, std::less<>>;

    // The tables of the map document; nullopt, with the reason in `error`, when one is missing or
    // names a room that has no row.
    static std::optional<IncludeMap> Parse(std::string_view markdown, std::string& error);

    // Every circle of rooms the tables allow, as "a → b → a".
    std::vector<std::string> Cycles() const;
    // Every include of `root`/src and `root`/platform the map does not allow, as
    // "src/data/A.cpp:3: data → journal (journal/B.h)", and every exception no include needs.
    std::vector<std::string> Check(const std::filesystem::path& root) const;

    const Table& src() const { return m_src; }
    const Table& platform() const { return m_platform; }

private:
    struct Exception {
        std::string header;
        Rooms rooms;
    };
    // A file's or a header's place: "src" or "platform", and its room there.
    struct Place {
        std::string tree;
        std::string room;
    };

    std::optional<Place> PlaceOfFile(const std::string& relative) const;
    std::optional<Place> PlaceOfHeader(const std::string& header) const;
    bool Allows(const Place& from, const Place& to) const;
    const Exception* ExceptionFor(const Place& from, const std::string& header) const;

    Table m_src;
    Table m_platform;
    std::vector<Exception> m_exceptions;
};

}  // namespace app::test
