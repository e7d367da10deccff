#pragma once
/// The box that closes a Chắn match that someone won: the winner's call in the words of the call box, its points
/// and the server's note, and each player's gain or loss; the announcer reads a call that counted. It slides in
/// from below after a short pause and closes with its button. Rows beyond its labels are left out. Main thread.

#include "engine/core/Component.h"
#include "engine/types/Type.h"
#include "net/message/KxMessage.h"

#include <vector>

namespace orvex {

class Label;
class Node;

class ShowResultScripts : public Component {
public:
    static void describe(Type<ShowResultScripts>& type);

    void OnShowBox(const KxMessage& message);
    void OnCloseBox();

    std::vector<Ref<Label>> _lstPlayer;
    Ref<Label> TextBingo1;
    Ref<Label> TextBingo2;
    Ref<Label> LbPlayerCall;
    Ref<Node> BgBox;

private:
    Routine slideIn();
    RoutineHandle sliding;
};

} // namespace orvex
