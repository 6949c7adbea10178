#pragma once
// The single bridge to the host activity: every advert and publisher request goes through it,
// and it holds the action to run when the host reports a watched rewarded video.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"

namespace game {

using namespace engine;

class ADSS : public Behaviour {
public:
    // Replaced by each new reward request, never cleared.
    std::function<void()> rewardCallback;

    // The bridge; the first use creates it as "ADSS", kept across scene loads.
    static ADSS& Ins();

    void ShowAD(const std::string& ADName);
    void ShowCustomAd();
    void ShowAD_JL();
    void ShowRewardVideoAd();
    void ShowAD_Panel();
    void ShowTestJL();
    void GameExit();
    void CleanPackageData();
    // Called by the host, by object and method name, when a rewarded video has been watched.
    void RVCallBack();
};

}  // namespace game
