#pragma once
/// The avatar chooser: one row a picture on offer, one tab a row; the player picks one and confirms, which changes
/// the session's avatar at once (every own avatar view follows) and tells the server.

#include "lists/BaseBox.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvex {

class NimoGroupTabWidget;
class Sprite;
class Texture;
template <class>
class Type;

/// A row of the chooser; its record is an avatar id.
class ItemAvaChoose : public BaseItem<std::int32_t> {
public:
    static void describe(Type<ItemAvaChoose>& type);

    /// Shows picture `id`; a negative id shows picture 0.
    void setInfo(std::int32_t id) override;
    void onResult(std::shared_ptr<Texture> texture);

    Ref<Sprite> _sprite;
    std::vector<std::string> frameDefaults;

protected:
    void awake() override;
};

class BoxLoadAvaShop : public BaseBox<BoxLoadAvaShop, ItemAvaChoose, std::int32_t> {
public:
    static void describe(Type<BoxLoadAvaShop>& type);

    /// Fills the rows, makes one tab of each and selects the tab of the present avatar.
    void executeInfos(std::vector<std::int32_t> ids) override;
    /// The tab group's choice.
    void chooseIndex(std::int32_t id);
    /// Takes the choice: the session's avatar, the box closed, the change sent. Without a choice since the box
    /// opened the avatar stays as it was.
    void done();

    [[nodiscard]] std::int32_t chosen() const { return cacheInde; }

    std::vector<std::int32_t> listAvaDefault{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    Ref<NimoGroupTabWidget> group;
    std::int32_t MSG_CHANGE_AVATAR_REQ = 56;

protected:
    void onEnable() override;

private:
    std::int32_t cacheInde = 0;
};

} // namespace orvex
