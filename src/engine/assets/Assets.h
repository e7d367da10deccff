#pragma once

#include "engine/base/Signal.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

/// A set of packed files, such as a bundle. Paths start with the kind: "scenes/login.xml", "sounds/deal.wav".
class AssetSource {
public:
    virtual ~AssetSource() = default;

    [[nodiscard]] virtual bool contains(std::string_view path) const = 0;
    [[nodiscard]] virtual std::optional<std::string> read(std::string_view path) const = 0;
    /// At most the first `count` bytes of the file, for a look at its header.
    [[nodiscard]] virtual std::optional<std::string> readStart(std::string_view path, std::size_t count) const {
        auto bytes = read(path);
        if (bytes && bytes->size() > count)
            bytes->resize(count);
        return bytes;
    }
    /// The paths that start with `prefix`, sorted.
    [[nodiscard]] virtual std::vector<std::string> list(std::string_view prefix) const = 0;
};

/// Files held in memory.
class MemorySource : public AssetSource {
public:
    bool contains(std::string_view path) const override;
    std::optional<std::string> read(std::string_view path) const override;
    std::vector<std::string> list(std::string_view prefix) const override;

    std::map<std::string, std::string, std::less<>> files;
};

/// Every source that is open in this run, seen as one. Of two files with one path, the later mounted wins.
class Assets : public AssetSource {
public:
    /// Adds `source` and tells the listeners of `mounted`, so that pictures, sounds and templates follow.
    void mount(std::shared_ptr<const AssetSource> source);
    Signal<const std::shared_ptr<const AssetSource>&> mounted;
    [[nodiscard]] const std::vector<std::shared_ptr<const AssetSource>>& sources() const { return sourceList; }

    bool contains(std::string_view path) const override;
    std::optional<std::string> read(std::string_view path) const override;
    std::vector<std::string> list(std::string_view prefix) const override;

private:
    std::vector<std::shared_ptr<const AssetSource>> sourceList;
};

[[nodiscard]] Assets& assets();

} // namespace orvex
