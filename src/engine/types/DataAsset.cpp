/*
 * Holds the run's data assets and finds them by a linear search, so among equal names the first
 * one added wins.
 */
#include "engine/types/DataAsset.h"

#include "engine/base/RunLocal.h"

namespace orvex {

DataAsset* DataAssets::find(std::string_view name) const {
    for (const auto& asset : held)
        if (asset->name() == name)
            return asset.get();
    return nullptr;
}

DataAsset& DataAssets::add(std::unique_ptr<DataAsset> asset) {
    return *held.emplace_back(std::move(asset));
}

DataAssets& dataAssets() {
    return runLocal<DataAssets>();
}

} // namespace orvex
