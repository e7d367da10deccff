#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/draw/GlyphCache.h"
#include "engine/widgets/Pictures.h"
#include "platform/SdlGlyphSource.h"
#include "platform/SdlPictureCodec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

namespace orvex::testing {

/// Mounts the named bundles as the build packed them, with the system's fonts and the picture reader, so that a
/// test draws what a player sees. Call it through ASSERT_NO_FATAL_FAILURE.
inline void mountPackedBundles(std::initializer_list<const char*> names,
                               std::shared_ptr<const AssetSource> extra = nullptr) {
    setGlyphSource(SdlGlyphSource::withSystemFonts());
    setPictureCodec(std::make_shared<SdlPictureCodec>());
    std::vector<std::shared_ptr<const AssetSource>> sources;
    for (const char* name : names) {
        std::string why;
        auto bundle =
            Bundle::open(std::filesystem::path(ORVEX_BUILD_DIR) / "bundles" / (std::string(name) + ".bundle"), &why);
        ASSERT_TRUE(bundle) << why;
        sources.push_back(std::move(bundle));
    }
    if (extra)
        sources.push_back(std::move(extra));
    for (auto& source : sources) {
        assets().mount(source);
        std::string why;
        ASSERT_TRUE(pictures().mount(source, why)) << why;
    }
}

} // namespace orvex::testing
