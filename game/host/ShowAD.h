#pragma once
// A screen's advert buttons and its automatic advert request, including the coin reward for a
// watched rewarded video.
#include "engine/core/GameObject.h"

namespace game {

using namespace engine;

class ShowAD : public Behaviour {
public:
    bool isEnableShow = false;  // send the advert request whenever this is enabled

    void ShowYS();
    void ShowCustomAd();
    void Show_JL();
    void CleanPackageData();
    void ShowTestJL();
    void AddToDesk();
    void 首页();

protected:
    void OnEnable() override;
};

}  // namespace game
