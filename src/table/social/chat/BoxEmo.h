#pragma once
/// The emoticons, numbered from 1; a tap adds the emoticon's code to the chat input.

#include "lists/BaseBox.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class Sprite;

class EmoItem : public BaseItem<std::int32_t> {
public:
    static void describe(Type<EmoItem>& type);
    /// Shows picture k - 1 of `sprites`; a number without a picture (the 0 of a filler row) shows none.
    void setInfo(std::int32_t k) override;

    Ref<Sprite> _emo;
    /// The emoticon pictures in code order.
    std::vector<std::string> sprites;
};

class BoxEmo : public BaseBox<BoxEmo, EmoItem, std::int32_t> {
public:
    static void describe(Type<BoxEmo>& type);

    std::int32_t countTotalEmo = 0;

protected:
    void onEnable() override;
};

} // namespace orvex
