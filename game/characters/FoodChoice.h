#pragma once
// The food menu: two buttons, each loading its named scene at once.
#include <string>

#include "engine/core/GameObject.h"

namespace game {
using namespace engine;

class FoodChoice : public Behaviour {
public:
    std::string levelName1;
    std::string levelName2;

    void Burger();
    void Nuggies();

protected:
    void Start() override;

private:
    static void Choose(const std::string& levelName);
};

}  // namespace game
