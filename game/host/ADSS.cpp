#include "game/host/ADSS.h"

#include "engine/runtime/Engine.h"
#include "engine/runtime/HostActivity.h"

namespace game {

ADSS& ADSS::Ins() {
    static Ref<ADSS> instance;  // reads null again once its engine is gone
    if (!instance) instance = FindObjectOfType<ADSS>();
    if (!instance) {
        GameObject* bridge = GameObject::Create("ADSS");
        instance = bridge->AddComponent<ADSS>();
        DontDestroyOnLoad(bridge);
    }
    return *instance;
}

// A request the host cannot serve is dropped: the game goes on as if it had been made.
void ADSS::ShowAD(const std::string& ADName) { HostActivity::Current().Call(ADName); }

void ADSS::ShowCustomAd() { ShowAD("ShowAD_YS"); }
void ADSS::ShowAD_JL() { ShowAD("ShowAD_JL"); }
void ADSS::ShowRewardVideoAd() { ShowAD_JL(); }
void ADSS::ShowAD_Panel() { ShowAD("ShowAD_Panel"); }
void ADSS::ShowTestJL() { ShowAD("ShowTestJL"); }
void ADSS::GameExit() { ShowAD("GameExit"); }
void ADSS::CleanPackageData() { ShowAD("CleanPackageData"); }

void ADSS::RVCallBack() {
    // A copy, so an action that stores a new one does not replace itself while running.
    if (auto action = rewardCallback) action();
}

REGISTER_COMPONENT(ADSS, Behaviour) {
    type.Method("ShowAD", &ADSS::ShowAD)
        .Method("ShowCustomAd", &ADSS::ShowCustomAd)
        .Method("ShowAD_JL", &ADSS::ShowAD_JL)
        .Method("ShowRewardVideoAd", &ADSS::ShowRewardVideoAd)
        .Method("ShowAD_Panel", &ADSS::ShowAD_Panel)
        .Method("ShowTestJL", &ADSS::ShowTestJL)
        .Method("GameExit", &ADSS::GameExit)
        .Method("CleanPackageData", &ADSS::CleanPackageData)
        .Method("RVCallBack", &ADSS::RVCallBack);
}

}  // namespace game
