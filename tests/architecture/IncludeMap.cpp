/*
 * Reads tables of allowed includes out of a markdown text and holds a source tree to them. Parse
 * turns the rows into two graphs of rooms plus a list of exceptions, and hands out a map only when
 * the names in them resolve. Check then walks the files, finds the room of the including file and
 * of the included header, and asks first the graph, then the exceptions, whether that edge may
 * stand. Cycles looks at the graphs alone and needs no files. The lookups lean on what Parse has
 * verified, so a room reaches them only after it was found in its table.
 */
#include "architecture/IncludeMap.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace app::test {

namespace {

constexpr std::string_view kSrcHeader{"src/ room"};
constexpr std::string_view kPlatformHeader{"platform/ room"};
constexpr std::string_view kExceptionHeader{"header"};
// In the src/ table: any room of platform/.
constexpr std::string_view kPlatformTree{"platform"};

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t`");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t`");
    return std::string(text.substr(first, last - first + 1));
}

// The cells of a markdown table row, or nothing when the line is no row.
std::optional<std::vector<std::string>> Cells(std::string_view line) {
    std::string row = Trim(line);
    if (row.size() < 2 || row.front() != '|' || row.back() != '|') return std::nullopt;
    std::vector<std::string> cells;
    // `rest` is a view into `row`, so `row` has to outlive the loop. With the outer bars gone, n
    // bars give n + 1 cells: "| app | |" leaves " app | " and yields "app" and an empty cell, so a
    // blank second column still counts as a cell.
    std::string_view rest = std::string_view(row).substr(1, row.size() - 2);
    while (true) {
        const auto bar = rest.find('|');
        cells.push_back(Trim(rest.substr(0, bar)));
        if (bar == std::string_view::npos) break;
        rest.remove_prefix(bar + 1);
    }
    return cells;
}

// "a, b, c"; "—" or nothing for none.
IncludeMap::Rooms Names(std::string_view list) {
    IncludeMap::Rooms names;
    std::stringstream stream{std::string(list)};
    for (std::string item; std::getline(stream, item, ',');) {
        std::string name = Trim(item);
        // The empty check drops the gap a trailing comma leaves; a lone dash is compared as a
        // whole name, so names with a hyphen in them are kept.
        if (!name.empty() && name != "—" && name != "-") names.insert(std::move(name));
    }
    return names;
}

// The line of dashes under a header. An empty cell rules a line out, so a row with a blank second
// column is still read as data.
bool IsSeparator(const std::vector<std::string>& cells) {
    return std::all_of(cells.begin(), cells.end(), [](const std::string& cell) {
        return !cell.empty() && cell.find_first_not_of("-: ") == std::string::npos;
    });
}

std::vector<std::string> Parts(const std::string& path) {
    std::vector<std::string> parts;
    for (const auto& part : fs::path(path)) parts.push_back(part.string());
    return parts;
}

bool IsSource(const fs::path& path) {
    static const std::set<std::string> kExtensions{".h", ".hpp", ".inl", ".cpp", ".cc"};
    return kExtensions.contains(path.extension().string());
}

// Depth-first walk that reports a circle when an edge leads back to a room still on the walk. With
// app → journal → data → journal the walk holds app, journal, data when journal turns up again;
// the circle runs from journal onward, and app is left out.
void AppendCycles(const IncludeMap::Table& table, std::vector<std::string>& cycles) {
    std::set<std::set<std::string>> seen;
    std::map<std::string, int> state;  // 1 on the walk, 2 done
    std::vector<std::string> walk;
    std::function<void(const std::string&)> visit = [&](const std::string& room) {
        state[room] = 1;
        walk.push_back(room);
        auto row = table.find(room);
        if (row != table.end()) {
            for (const auto& next : row->second) {
                // A room may include itself anyway, so a row that names its own room makes no
                // circle.
                if (next == room) continue;
                // Looking up a name for the first time creates its entry as 0. A name without a
                // row, such as "platform" in the src/ table, is then visited, finds no edges and
                // is done.
                if (state[next] == 1) {
                    auto from = std::find(walk.begin(), walk.end(), next);
                    std::set<std::string> members(from, walk.end());
                    // The same rooms can close a circle by another edge; comparing them as a set
                    // lets only the first one through.
                    if (!seen.insert(members).second) continue;
                    std::string text;
                    for (auto it = from; it != walk.end(); ++it) text += *it + " → ";
                    cycles.push_back(text + next);
                } else if (state[next] == 0) {
                    visit(next);
                }
            }
        }
        walk.pop_back();
        state[room] = 2;
    };
    for (const auto& [room, targets] : table)
        if (state[room] == 0) visit(room);
}

}  // namespace

// Goes line by line, with `reading` as the table in progress: a known header row sets it and a
// line that is no row clears it, so a table with another header, set apart by a blank line, is
// passed over. Names are checked after the last line, because a row may name a room listed further
// down and an exception may refer to either tree.
std::optional<IncludeMap> IncludeMap::Parse(std::string_view markdown, std::string& error) {
    IncludeMap map;
    enum class Reading { Nothing, Src, Platform, Exceptions } reading = Reading::Nothing;
    bool sawSrc = false, sawPlatform = false;
    std::stringstream lines{std::string(markdown)};
    for (std::string line; std::getline(lines, line);) {
        auto cells = Cells(line);
        if (!cells) {
            reading = Reading::Nothing;
            continue;
        }
        if (cells->size() >= 2 && (*cells)[0] == kSrcHeader) {
            reading = Reading::Src;
            sawSrc = true;
            continue;
        }
        if (cells->size() >= 2 && (*cells)[0] == kPlatformHeader) {
            reading = Reading::Platform;
            sawPlatform = true;
            continue;
        }
        if (cells->size() >= 2 && (*cells)[0] == kExceptionHeader) {
            reading = Reading::Exceptions;
            continue;
        }
        // Skipping one-cell rows keeps the access to the second cell below in range. Cells after
        // the second are ignored.
        if (reading == Reading::Nothing || IsSeparator(*cells) || cells->size() < 2) continue;
        const std::string& first = (*cells)[0];
        if (reading == Reading::Exceptions) {
            map.m_exceptions.push_back({first, Names((*cells)[1])});
            continue;
        }
        Table& table = reading == Reading::Src ? map.m_src : map.m_platform;
        if (table.contains(first)) {
            error = "the room " + first + " has two rows";
            return std::nullopt;
        }
        table[first] = Names((*cells)[1]);
    }
    // A header row counts even with no rooms under it. When both headers are absent, the src/ one
    // is named.
    if (!sawSrc || !sawPlatform) {
        error = std::string("no table headed \"") + std::string(sawSrc ? kPlatformHeader : kSrcHeader) + "\"";
        return std::nullopt;
    }
    // A target needs a row in the same table. The one name let through without a row is "platform"
    // in the src/ table, which stands for the whole other tree.
    for (const auto* table : {&map.m_src, &map.m_platform})
        for (const auto& [room, targets] : *table)
            for (const auto& target : targets)
                if (!table->contains(target) && !(table == &map.m_src && target == kPlatformTree)) {
                    error = "the row of " + room + " names " + target + ", which has no row";
                    return std::nullopt;
                }
    for (const auto& exception : map.m_exceptions) {
        auto place = map.PlaceOfHeader(exception.header);
        if (!place) {
            error = "the exception " + exception.header + " is in no room";
            return std::nullopt;
        }
        // The rooms of an exception are looked up in the tree of its header, so an exception
        // cannot open a way from one tree into the other.
        const Table& table = place->tree == "src" ? map.m_src : map.m_platform;
        for (const auto& room : exception.rooms)
            if (!table.contains(room)) {
                error = "the exception " + exception.header + " names " + room + ", which has no row";
                return std::nullopt;
            }
    }
    return map;
}

std::vector<std::string> IncludeMap::Cycles() const {
    std::vector<std::string> cycles;
    AppendCycles(m_src, cycles);
    AppendCycles(m_platform, cycles);
    return cycles;
}

// Needs a tree, a room and a file name: "src/data/Cell.cpp" gives src and data, while
// "src/main.cpp" has two parts and gets no place. Deeper folders belong to the room above them. A
// first part other than "src" is looked up in the platform/ table, so callers pass only paths
// under those two trees.
std::optional<IncludeMap::Place> IncludeMap::PlaceOfFile(const std::string& relative) const {
    auto parts = Parts(relative);
    if (parts.size() < 3) return std::nullopt;
    const Table& table = parts[0] == "src" ? m_src : m_platform;
    if (!table.contains(parts[1])) return std::nullopt;
    return Place{parts[0], parts[1]};
}

// Headers of src/ are written without their tree ("journal/Book.h"), those of platform/ with it
// ("platform/ui/Image.h"), hence two parts against three. The spelling alone decides: the header
// need not exist, and a bare "Book.h" has no room even when it lies beside the including file.
std::optional<IncludeMap::Place> IncludeMap::PlaceOfHeader(const std::string& header) const {
    auto parts = Parts(header);
    if (parts.size() >= 3 && parts[0] == kPlatformTree && m_platform.contains(parts[1]))
        return Place{"platform", parts[1]};
    if (parts.size() >= 2 && parts[0] != kPlatformTree && m_src.contains(parts[0]))
        return Place{"src", parts[0]};
    return std::nullopt;
}

// Both places must come from PlaceOfFile or PlaceOfHeader, since `at` throws for a room without a
// row. Between the trees the only way is from src/ into platform/, and "platform" in a row opens
// all rooms there at once.
bool IncludeMap::Allows(const Place& from, const Place& to) const {
    if (from.tree != to.tree) return from.tree == "src" && m_src.at(from.room).contains(kPlatformTree);
    if (from.room == to.room) return true;
    const Table& table = from.tree == "src" ? m_src : m_platform;
    return table.at(from.room).contains(to.room);
}

// The header is compared as spelled in the row, and Parse has made sure that each row's header has
// a place. The tree is compared too, because both trees may have a room of the same name. The
// pointer leads into m_exceptions, and Check uses it to tell the rows apart.
const IncludeMap::Exception* IncludeMap::ExceptionFor(const Place& from, const std::string& header) const {
    for (const auto& exception : m_exceptions)
        if (exception.header == header && exception.rooms.contains(from.room) &&
            PlaceOfHeader(header)->tree == from.tree)
            return &exception;
    return nullptr;
}

std::vector<std::string> IncludeMap::Check(const fs::path& root) const {
    // Quoted includes, and bracketed ones too when they name a room (no way around the map).
    static const std::regex kInclude{R"(^\s*#\s*include\s*(["<])([^">]+)[">])"};
    std::vector<std::string> faults;
    std::set<const Exception*> used;
    for (std::string tree : {"src", "platform"}) {
        std::vector<fs::path> files;
        std::error_code ec;
        // An error ends the loop through `ec` and becomes a fault of its own; the files found up
        // to then are still checked.
        for (fs::recursive_directory_iterator it(root / tree, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_regular_file() && IsSource(it->path())) files.push_back(it->path());
        if (ec) faults.push_back(tree + ": cannot be read: " + ec.message());
        // The order of a directory walk is unspecified; sorting keeps the report the same from run
        // to run.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            const std::string relative = fs::relative(file, root).generic_string();
            auto from = PlaceOfFile(relative);
            if (!from) {
                faults.push_back(relative + ": in no room of the map");
                continue;
            }
            std::ifstream in(file);
            int number = 0;
            for (std::string line; std::getline(in, line);) {
                ++number;
                std::smatch match;
                if (!std::regex_search(line, match, kInclude)) continue;
                const bool quoted = match[1] == "\"";
                const std::string header = match[2];
                const std::string where = relative + ":" + std::to_string(number) + ": ";
                auto to = PlaceOfHeader(header);
                if (!to) {
                    // An unknown quoted name is a fault, an unknown bracketed one, such as
                    // <vector>, is passed over as a library header.
                    if (quoted) faults.push_back(where + header + " is in no room of the map");
                    continue;
                }
                if (Allows(*from, *to)) continue;
                if (const Exception* exception = ExceptionFor(*from, header)) {
                    // Reached only when the tables forbid the include, so an exception also turns
                    // up as unneeded once the tables allow its edge.
                    used.insert(exception);
                    continue;
                }
                const bool across = from->tree != to->tree;
                faults.push_back(where + (across ? from->tree + "/" : "") + from->room + " → " +
                                 (across ? to->tree + "/" : "") + to->room + " (" + header + ")");
            }
        }
    }
    for (const auto& exception : m_exceptions)
        if (!used.contains(&exception))
            faults.push_back("the exception for " + exception.header +
                             " is no longer needed: delete its row");
    return faults;
}

}  // namespace app::test
