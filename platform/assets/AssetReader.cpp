/*
 * Reads the file of one catalogue entry and builds the payload its kind calls for. Fonts and
 * images are opened by path; the other kinds are read into bytes first and then wrapped or parsed.
 * Materials and skeletons look up their textures and sprites through the resolvers, so reading one
 * can set off further loads. Failures in Read end in one log line with the address and path, and
 * an empty result.
 */
#include "platform/assets/AssetReader.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "platform/anim/SkeletonData.h"
#include "platform/assets/CatalogueIndex.h"
#include "platform/assets/NodeTemplate.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/core/JsonValues.h"
#include "platform/core/Log.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/TextEngine.h"
#include "platform/render/TextureResidency.h"

namespace platform {
namespace {

// A view without a copy: it holds only while `bytes` lives and is not changed.
std::string_view AsText(const std::vector<uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

MaterialPtr ParseMaterial(const std::string& address, std::string_view document,
                          const AssetResolvers& resolvers) {
    auto doc = JsonValues::Parse(document, "material " + address);
    if (!doc) return nullptr;
    auto material = std::make_shared<Material>();
    material->name = JsonValues::StringOr(*doc, "name", address);
    // A missing matrix leaves the material's default, but one that is present and malformed fails
    // the whole material.
    if (auto m = doc->find("colorMatrix"); m != doc->end()) {
        if (!m->is_array() || m->size() != 20) {
            Log::Error("material " + address +
                       ": colorMatrix needs 20 numbers (4 rows of r, g, b, a, offset)");
            return nullptr;
        }
        std::array<float, 20> matrix{};
        for (size_t i = 0; i < 20; ++i) {
            auto v = JsonValues::ReadFloat((*m)[i]);
            if (!v) {
                Log::Error("material " + address + ": colorMatrix holds something other than numbers");
                return nullptr;
            }
            // Numbers keep the document's order, five to a row, so index 7 is the blue factor of
            // the second row.
            matrix[i] = *v;
        }
        material->colorMatrix = matrix;
    }
    if (std::string lookup = JsonValues::StringOr(*doc, "lookup"); !lookup.empty()) {
        // A lookup that is named must be found; without a texture resolver it counts as unknown.
        // Leaving it out or empty is fine.
        material->lookup = resolvers.texture ? resolvers.texture(lookup) : nullptr;
        if (!material->lookup) {
            Log::Error("material " + address + ": unknown lookup texture " + lookup);
            return nullptr;
        }
    }
    return material;
}

}  // namespace

std::optional<std::vector<uint8_t>> AssetReader::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Takes the raw bytes, whitespace included. An empty file gives an empty vector, which callers
    // can tell from a file that did not open.
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TexturePtr AssetReader::Picture(const std::string& path) {
    TexturePtr texture = ImageCodec::OpenFile(path);
    // Image entries and atlas pictures both come through here, so each one that opens is tracked.
    if (texture) TextureResidency::Shared().Track(*texture);
    return texture;
}

std::optional<Asset> AssetReader::Read(const CatalogueEntry& entry) const {
    const std::string& address = entry.address;
    auto fail = [&](std::string_view why) -> std::optional<Asset> {
        Log::Error("asset " + address + " (" + entry.path + "): " + std::string(why));
        return std::nullopt;
    };
    auto asset = [&](AssetData data) -> std::optional<Asset> {
        // The parsers return null on failure; this turns a null of whichever alternative into a
        // logged failure, so an Asset from here has a payload.
        bool empty = std::visit([](const auto& p) { return p == nullptr; }, data);
        if (empty) return fail("could not be read");
        return Asset{address, std::move(data)};
    };

    if (entry.kind == AssetKind::Font) {
        // Checked first so that a missing file and an unusable one are logged differently.
        if (!std::filesystem::exists(entry.path)) return fail("no such file");
        if (!TextEngine::AddFontFile(entry.path)) return fail("not a font file");
        std::string family = entry.family.empty() ? address : entry.family;
        return asset(std::make_shared<FontAsset>(FontAsset{address, family, entry.path}));
    }
    if (entry.kind == AssetKind::Texture || entry.kind == AssetKind::Sprite) {
        TexturePtr texture = Picture(entry.path);
        if (!texture) return fail("not a readable image");
        texture->name = address;
        if (entry.kind == AssetKind::Texture) return asset(texture);
        // The texture gets no catalogue entry of its own here; the sprite is what keeps it alive.
        return asset(Sprite::Whole(texture, address));
    }

    // Fonts, textures and sprites have returned by now, so their files are not read into memory
    // here.
    auto bytes = ReadFile(entry.path);
    if (!bytes) return fail("no such file");
    switch (entry.kind) {
        case AssetKind::Text:
            // The bytes can be moved out because this case returns at once; the other cases only
            // view them.
            return asset(std::make_shared<TextAsset>(TextAsset{address, std::move(*bytes)}));
        case AssetKind::Template:
            return asset(NodeTemplate::Parse(address, AsText(*bytes)));
        case AssetKind::Material:
            return asset(ParseMaterial(address, AsText(*bytes), m_resolvers));
        case AssetKind::Skeleton:
            return asset(SkeletonData::Parse(address, AsText(*bytes), m_resolvers.sprite));
        case AssetKind::Atlas: {
            // The picture's name is taken relative to the atlas document: "art/hero.json" naming
            // "hero.png" opens "art/hero.png". The document is gone through twice, first for this
            // name and then for the sprites, since Parse needs the texture.
            std::filesystem::path image = std::filesystem::path(entry.path).parent_path() /
                                          SpriteAtlas::TextureFileOf(AsText(*bytes), address);
            return asset(SpriteAtlas::Parse(address, AsText(*bytes), Picture(image.string())));
        }
        default:
            break;
    }
    return fail("unsupported kind");
}

}  // namespace platform
