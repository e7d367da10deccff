#pragma once
/// One channel or bank of the deposit and withdraw screens: its logo when the row's frame cache holds a picture of
/// its code, else its name and code. Each row carries a tab, so that the rows of a list choose one of them.

#include "lists/BaseItem.h"

#include <string>

namespace orvex {

class Label;
class NimoFrameCache;
class NimoTabWidget;
class Sprite;
template <class>
class Type;

/// A channel: the code sent to the services, the name shown, the logo's address.
struct ItemBankInfo {
    std::string code;
    std::string name;
    std::string urlImage;
};

class ItemBank : public BaseItem<ItemBankInfo> {
public:
    static void describe(Type<ItemBank>& type);

    void setInfo(ItemBankInfo info) override;
    [[nodiscard]] NimoTabWidget* tab() const;
    /// Downloads the logo at `urlImage` into `imageTexture` at its own pixel size and hides both labels; a logo
    /// that does not come hides `imageTexture`.
    void LoadLogo();

    Ref<Label> LbName;
    Ref<Label> LbCode;
    /// The known logos, each frame named by a code.
    Ref<NimoFrameCache> image2dSpr;
    /// Put before a code to name its logo's frame ("wallet/" + "crypto").
    std::string logoPrefix;
    /// Where a downloaded logo shows.
    Ref<Sprite> imageTexture;
};

} // namespace orvex
