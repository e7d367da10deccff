#pragma once
/// Loads a fixed list of bundles as it starts, one after another, from `uri` + each name, and keeps them mounted
/// for the run (they serve `GameBundleLoader::LoadAsset` and the scenes).

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/types/Type.h"

#include <memory>
#include <string>
#include <vector>

namespace orvex {

class Bundle;

class LoadAssetBundle : public Component {
public:
    static void describe(Type<LoadAssetBundle>& type);

    std::string uri;
    std::vector<std::string> listAsset;

    [[nodiscard]] const std::vector<std::shared_ptr<Bundle>>& loaded() const { return bundles; }

protected:
    void start() override;

private:
    Routine loadAll();

    std::vector<std::shared_ptr<Bundle>> bundles;
};

} // namespace orvex
