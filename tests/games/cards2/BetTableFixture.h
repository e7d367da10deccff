#pragma once
// What the betting tables' tests share: values and messages as the server sends them, and a sound device that keeps
// what is played.
#include "table/TableSceneFixture.h"

#include "net/message/KxMessage.h"
#include "net/message/KxObject.h"
#include "ui/sound/SoundEffects.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace orvex::bettest {

inline KxValue num(std::int64_t value) {
    return KxObject::fromNumber(value);
}
inline KxValue str(std::string_view value) {
    return KxObject::fromString(value);
}
inline KxValue codes(std::initializer_list<std::int64_t> values) {
    auto vector = std::make_shared<KxVector>();
    for (const std::int64_t value : values)
        vector->push(num(value));
    return vector;
}
inline KxValue rows(std::vector<std::vector<KxValue>> cells) {
    auto table = std::make_shared<KxTable>();
    for (std::uint32_t r = 0; r < cells.size(); ++r)
        for (std::uint32_t c = 0; c < cells[r].size(); ++c)
            table->setAt(r, c, cells[r][c]);
    return table;
}
inline KxMessagePtr notice(int type, std::initializer_list<std::pair<std::uint8_t, KxValue>> fields) {
    auto made = std::make_shared<KxMessage>(std::uint16_t(type));
    for (const auto& [index, value] : fields)
        made->setAt(FieldTag::at(index), value);
    return made;
}

/// Keeps the sounds the table plays.
class HeardSounds : public Component, public SoundEffects {
public:
    void playOnce(std::string_view sound) override { played.emplace_back(sound); }
    std::vector<std::string> played;
};

} // namespace orvex::bettest
