#pragma once
/// The information panel of the sign-up layer: the chosen tournament's name, its qualified players, its entry
/// condition and total reward, its stage with a countdown, the sign-up or check-in button, and a paged list of the
/// players who signed up. The sign-up layer fills it from each details reply. Main thread.

#include "lists/BaseBox.h"
#include "table/tournament/LayerSignInTournamentsScripts.h"

#include <cstdint>
#include <string>

namespace orvex {

class Button;
class Label;
class Node;
class ScrollView;

class LayerInfoTournScripts : public BaseBox<LayerInfoTournScripts, ItemSignInTourn, SignInInfo> {
public:
    static void describe(Type<LayerInfoTournScripts>& type);

    /// Nothing to show: no tournament, or a load failed.
    void ResetInfo();
    /// A successful details reply; `isReload` as the sign-up layer's `_isReload`.
    void OnUpdateInfoTourn(const TournamentDetails& details, std::int32_t isReload);
    /// Asks for a page of the signed-up players, from 0; a page past those that exist is the nearest one.
    void ProgressLoadListPlayer(std::int32_t page);
    void OnNextPage();
    void OnPreviousPage();
    /// Opens the rules page.
    void ShowRule();
    void changeState(std::int32_t state);
    /// The countdown's text for whole seconds left: days and hours, hours and minutes, or minutes and seconds.
    [[nodiscard]] static std::string countdownText(std::int64_t secs);
    /// The countdown's role: "loss" below 10 s, "accent" below 300 s, "gain" from then on.
    [[nodiscard]] static const char* countdownRole(std::int64_t secs);

    Ref<ScrollView> ScrollListPlayer;
    std::vector<SignInInfo> cacheInfo;
    float _nTime = 0;
    std::int32_t _nPage = 0;
    std::int32_t _nTotalPage = 0;
    std::int32_t oldTimer = 0;
    std::int32_t _nIsSignIn = 0;
    std::int32_t _nState = 0;
    std::string UrlWeb;
    Ref<Label> LbNameTour, LbCountPlayer, LbRule, LbGift;
    Ref<Label> LbState, LbState1;
    Ref<Label> LbTime;
    Ref<Label> LbTextButton;
    Ref<Label> LbPage;
    Ref<Node> BtnSignIn, BtnCheckIn, BtnNext, BtnBack;
    /// The sign-up layer that reloads its list when the countdown runs out; found in the scene when unset.
    Ref<LayerSignInTournamentsScripts> signIn;

protected:
    void onEnable() override;
    void update() override;
    void onExecuteMessage(const KxMessage& msg) override;

private:
    void OnUpdateLoadListPlayer(const KxMessage& msg);
};

/// The rules box: the rules text of the game of the tournament on the screen, downloaded each time it opens.
class BoxRuleTourn : public Component {
public:
    static void describe(Type<BoxRuleTourn>& type);
    void OnShowRule();

    Ref<Label> LbRule;

protected:
    void onEnable() override;

private:
    Routine download();
    RoutineHandle loading;
};

} // namespace orvex
