/*
 * Shows the cursor for a two-button menu and, on either choice, hides it again and loads the scene
 * named in that button's field.
 */
#include "game/characters/FoodChoice.h"

#include "engine/present/Cursor.h"
#include "engine/runtime/Engine.h"

namespace game {

void FoodChoice::Start() { Cursor::visible = true; }

void FoodChoice::Burger() { Choose(levelName1); }

void FoodChoice::Nuggies() { Choose(levelName2); }

void FoodChoice::Choose(const std::string& levelName) {
    // Both buttons come through here, so the cursor is hidden whichever scene is picked.
    Cursor::visible = false;
    SceneManager::LoadScene(levelName);
}

REGISTER_COMPONENT(FoodChoice, Behaviour) {
    type.Field("levelName1", &FoodChoice::levelName1)
        .Field("levelName2", &FoodChoice::levelName2)
        .Method("Burger", &FoodChoice::Burger)
        .Method("Nuggies", &FoodChoice::Nuggies);
}

}  // namespace game
