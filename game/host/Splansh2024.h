#pragma once
// The privacy-policy screen: its panel appears once per launch, 3 s after the screen opens.
#include "engine/core/GameObject.h"

namespace game {

using namespace engine;

class Splansh2024 : public Behaviour {
public:
    // Set once the screen has been shown in this launch; never saved.
    static inline bool isNoFirst = false;

    void policyShow();

protected:
    void Start() override;
};

}  // namespace game
