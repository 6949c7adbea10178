/*
 * Forwards a screen's requests to the shared ADSS bridge, keeping no state here but the
 * isEnableShow switch. Show_JL also leaves a reward action in the bridge, and that action adds the
 * coins to the stored Total_Cash.
 */
#include "game/host/ShowAD.h"

#include <functional>

#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/host/ADSS.h"

namespace game {

void ShowAD::OnEnable() {
    if (isEnableShow) ADSS::Ins().ShowCustomAd();
}

void ShowAD::ShowYS() { ADSS::Ins().ShowCustomAd(); }
void ShowAD::ShowCustomAd() { ADSS::Ins().ShowCustomAd(); }

void ShowAD::Show_JL() {
    // Made once per process; every report of a watched video adds another 500 until some other
    // caller stores its own action.
    static const std::function<void()> coinReward = [] {
        // A missing entry counts as 0, so the first reward stores 500, and a balance of 1200
        // becomes 1700.
        SettingsStore::SetInt("Total_Cash", SettingsStore::GetInt("Total_Cash", 0) + 500);
    };
    ADSS& bridge = ADSS::Ins();
    // Stored before the request, so a report that arrives during the call already finds it. It
    // captures nothing, so it does not depend on this object staying alive.
    bridge.rewardCallback = coinReward;
    bridge.ShowAD_JL();
}

void ShowAD::CleanPackageData() { ADSS::Ins().CleanPackageData(); }
void ShowAD::ShowTestJL() { ADSS::Ins().ShowTestJL(); }
void ShowAD::AddToDesk() {}
void ShowAD::首页() { SceneManager::LoadScene("Home"); }

REGISTER_COMPONENT(ShowAD, Behaviour) {
    type.Field("isEnableShow", &ShowAD::isEnableShow)
        .Method("ShowYS", &ShowAD::ShowYS)
        .Method("ShowCustomAd", &ShowAD::ShowCustomAd)
        .Method("Show_JL", &ShowAD::Show_JL)
        .Method("CleanPackageData", &ShowAD::CleanPackageData)
        .Method("ShowTestJL", &ShowAD::ShowTestJL)
        .Method("AddToDesk", &ShowAD::AddToDesk)
        .Method("首页", &ShowAD::首页);
}

}  // namespace game
