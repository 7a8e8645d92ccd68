#pragma once

#include "platform/assets/AssetRoots.h"

namespace platform::test {

// The small catalogue under tests/fixtures/assets, which also stands in for the generated art.
inline AssetRoots FixtureAssetRoots() {
    const char* root = APP_ASSET_DIR "/../tests/fixtures/assets";
    return AssetRoots{root, root, "catalogue.json"};
}

}  // namespace platform::test
