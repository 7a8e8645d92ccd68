#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/core/AsyncOperation.h"

namespace platform {

// An asset load that completes on a later frame. On success `assets` holds every asset of the
// label (or the one of the address) in catalogue order; on failure whatever could be loaded.
class AssetLoadOperation : public AsyncOperation {
public:
    explicit AssetLoadOperation(std::string key) : m_key(std::move(key)) {}

    // The label or address asked for.
    const std::string& key() const { return m_key; }
    const std::vector<Asset>& assets() const { return m_assets; }

    // Called by the catalogue.
    void SetAssets(std::vector<Asset> assets) { m_assets = std::move(assets); }

private:
    std::string m_key;
    std::vector<Asset> m_assets;
};

using AssetLoadOperationPtr = std::shared_ptr<AssetLoadOperation>;

}  // namespace platform
