#pragma once
/// The avatar picture of every screen. An avatar id n shows picture n of the avatar pictures, "ava/0", "ava/1" and
/// on. A view of the player's own avatar (`isMe`) follows the session's avatar id; another player's is set by the
/// screen that shows it (seats, invitations, join requests, the player pop-up). Main thread.

#include "engine/types/Type.h"
#include "framework/core/NmEventManager.h"
#include "net/session/UserInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvex {

class Label;
class NimoFrameCache;
class Sprite;
class Texture;

class AvatarLoader : public Component, public NmEventListener<UserInfoEvent> {
public:
    static void describe(Type<AvatarLoader>& type);

    /// The picture names of the avatars, by id: the configured list, else every "ava/N" from 0 up.
    [[nodiscard]] static std::vector<std::string> defaultPictures();

    /// Another player's avatar; a view of one's own ignores it.
    void OnChangeAva(std::int32_t id, std::string fbLink);
    /// A random one of the first ten.
    void RandomAva();
    /// A downloaded picture in place of the avatar.
    void callBackk(std::shared_ptr<Texture> texture);
    void OnNmEvent(const UserInfoEvent& event) override;

    /// The avatar id shown, or -1 before any.
    [[nodiscard]] std::int32_t shown() const { return shownId; }

    Ref<Sprite> sprite;
    bool isMe = true;
    bool isRandom = false;
    std::string _strFbId;
    std::vector<std::string> frameAvas;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void findSprite();
    void loadFrames();
    /// Shows picture `id`; an id outside the pictures leaves the picture as it was.
    void show(std::int32_t id);

    std::int32_t shownId = -1;
};

/// The lobby's profile header: the display name, which follows the session, and the theme's frame.
class BoxAva : public Component, public NmEventListener<UserInfoEvent> {
public:
    static void describe(Type<BoxAva>& type);

    void OnNmEvent(const UserInfoEvent& event) override;

    Ref<Label> name;
    Ref<Label> id;
    Ref<NimoFrameCache> IconBox;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
};

/// An avatar view that shows nothing: the leaderboard rows hand it their ids.
class AvatarItem : public Component {
public:
    static void describe(Type<AvatarItem>& type);

    void setID(const std::string&) {}
    void setFacebookID(const std::string&) {}
};

} // namespace orvex
