// Makes the application's programmer art from recipes (assets/art/**.json). By default each recipe
// becomes an atlas <out>/<name>.png with its sprite description <out>/<name>.json; with --images
// each of its sprites becomes a picture of its own, <out>/<sprite>.png.
//
//     art_generator [--images] --out DIR RECIPE.json...

#include <filesystem>
#include <string>
#include <vector>

#include "AtlasBuilder.h"
#include "ImageSetBuilder.h"
#include "platform/assets/AssetReader.h"
#include "platform/core/Log.h"

int main(int argc, char** argv) {
    std::string out;
    bool images = false;
    std::vector<std::string> recipes;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (arg == "--images")
            images = true;
        else
            recipes.push_back(arg);
    }
    if (out.empty() || recipes.empty()) {
        platform::Log::Error("usage: art_generator [--images] --out DIR RECIPE.json...");
        return 2;
    }
    int failed = 0;
    for (const std::string& path : recipes) {
        auto bytes = platform::AssetReader::ReadFile(path);
        if (!bytes) {
            platform::Log::Error("art: cannot read " + path);
            ++failed;
            continue;
        }
        std::string name = std::filesystem::path(path).stem().string();
        auto recipe =
            art::AtlasRecipe::Parse(name, {reinterpret_cast<const char*>(bytes->data()), bytes->size()});
        bool built = recipe && (images ? art::ImageSetBuilder::Build(*recipe, out)
                                       : art::AtlasBuilder::Build(*recipe, out));
        if (!built) ++failed;
    }
    return failed == 0 ? 0 : 1;
}
