#pragma once
// The load step every scene change behind a loading screen runs. A component carries the two
// fields by deriving from LoadingScreen, registers them with RegisterLoadingScreen and
// co_awaits (or starts) LoadSceneAsync(sceneId); the scene change then ends it.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/present/Image.h"
#include "engine/runtime/Sequence.h"

namespace game {
using namespace engine;

class LoadingScreen {
public:
    GameObjectRef loadingScreen;
    ImageRef loadingBarFill;

    // The load's progress stops at 0.9 until the scene has loaded, so 0.9 already fills the bar.
    static float BarFill(float progress) { return std::clamp(progress / 0.9f, 0.0f, 1.0f); }

    // Starts the asynchronous load, shows the screen and moves the bar once a frame until the
    // load is done. A refused load hides the screen again and the scene goes on.
    Sequence LoadSceneAsync(int sceneId);

protected:
    // Once before the first frame: the screen shows only while a load runs.
    void HideLoadingScreen();
};

template <class T>
void RegisterLoadingScreen(TypeBuilder<T>& type) {
    type.Field("loadingScreen", &T::loadingScreen).Field("loadingBarFill", &T::loadingBarFill);
}

}  // namespace game
