/*
 * Checks what happens when the player's view goes below a water surface and comes back: fog, blur,
 * low-pass filter, ambience and, in one variant, the light. The fixture gives the scene starting
 * values that mostly differ from both the normal and the underwater state, so a test can tell a
 * state that was written from one never touched. Tests cross the surface either by moving the
 * water or by crouching, run frames, and compare all effects at once with ExpectUnder.
 */
#include "PlayerRig.h"
#include "engine/present/Light.h"
#include "engine/present/LowPassFilter.h"
#include "engine/present/RenderSettings.h"
#include "game/player/ReduceFog.h"
#include "game/player/Underwater_Hell.h"

namespace player_test {

namespace {

// Neither colour equals the scene's own grey fog, so finding this one proves that the normal state
// was written.
const Color kAbove{0.6f, 0.7f, 0.8f, 1};
const Color kBelow{0.1f, 0.2f, 0.4f, 1};

// An underwater area on the player's view, with its blur, two ambience sources and the
// listener's filter, over water whose surface lies between the crouched and the standing view.
class UnderwaterArea : public PlayerRig {
protected:
    static constexpr float waterHeight = 1.2f;
    GameObject* blur = nullptr;
    AudioSource* ambience[2] = {};
    LowPassFilter* filter = nullptr;
    Light* light = nullptr;

    UnderwaterArea() {
        blur = GameObject::Create("Blur");
        // Starts hidden, so the blur can be seen to switch on.
        blur->SetActive(false);
        // The loop variable is a reference to the array's pointer, so assigning to it fills the
        // array.
        for (AudioSource*& a : ambience) {
            a = GameObject::Create("Depths")->AddComponent<AudioSource>();
            // Thirty looping seconds cannot run out during a test, so a source that is not playing
            // was stopped or never started.
            a->clip = {"depths", 30};
            a->loop = true;
            a->playOnAwake = false;
        }
        filter = camera->gameObject->AddComponent<LowPassFilter>();
        light = GameObject::Create("Sun")->AddComponent<Light>();
        // Neither white nor red, the two colours the hell water writes, so a change to either one
        // shows.
        light->color = {1, 0.9f, 0.8f, 1};
        RenderSettings::fog = true;
        RenderSettings::fogColor = {0.5f, 0.5f, 0.5f, 1};
        // Differs from both densities the water sets, 0.01 above and 0.1 below.
        RenderSettings::fogDensity = 0.03f;
    }

    // Builds an area of the requested type as a child of the camera, so it follows the view when
    // the player crouches or moves.
    template <class T>
    T* Area() {
        GameObject* view = GameObject::Create("UnderwaterView");
        view->transform->SetParent(camera->transform, false);
        T* area = view->AddComponent<T>();
        area->waterHeight = waterHeight;
        area->normalColor = kAbove;
        area->underwaterColor = kBelow;
        area->blur = blur;
        area->mannyDepths = {ambience[0], ambience[1]};
        area->m_Filter = filter;
        // The test for a base class is also true for Underwater_Beach itself, so both it and
        // Underwater_Hell get the crouch. For plain Underwater the branch is discarded at compile
        // time, so that type needs no such member.
        if constexpr (std::is_base_of_v<Underwater_Beach, T>) area->cr = crouch;
        if constexpr (std::is_same_v<Underwater_Hell, T>) area->light = light;
        return area;
    }

    // Expects the full underwater state or the full normal state. An untouched scene matches
    // neither, since its fog density is 0.03, so passing false does not mean that nothing has
    // happened yet.
    void ExpectUnder(bool under, const std::string& what) const {
        EXPECT_EQ(blur->activeSelf(), under) << what;
        EXPECT_EQ(RenderSettings::fogColor, under ? kBelow : kAbove) << what;
        EXPECT_FLOAT_EQ(RenderSettings::fogDensity, under ? 0.1f : 0.01f) << what;
        EXPECT_FLOAT_EQ(filter->cutoffFrequency, under ? 1000.0f : 22000.0f) << what;
        for (AudioSource* a : ambience) EXPECT_EQ(a->isPlaying(), under) << what;
    }
    void Crouching(bool down) {
        engine.feed.Key(KeyCode::LeftControl, down);
        // The key stays down or up after this. Twenty frames give the view time to finish moving
        // before the test looks.
        Frames(20);
    }
    // Counts log entries from either source, since both objects share the name. The kind of event
    // is not looked at, so zero means nothing at all was logged for them.
    size_t AmbiencePlays(size_t mark) const {
        size_t n = 0;
        const auto& history = AudioLog::History();
        for (size_t i = mark; i < history.size(); ++i) n += history[i].object == "Depths";
        return n;
    }
};

}  // namespace

TEST_F(UnderwaterArea, TheViewGoingBelowTheSurfaceSwitchesFogBlurFilterAndAmbience) {
    auto* area = Area<Underwater>();
    Frames(5);
    EXPECT_FLOAT_EQ(filter->cutoffFrequency, 22000.0f) << "opened up before the first frame";
    // Starting above the water opens the filter but does not write the normal fog; that happens
    // only on surfacing.
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity, 0.03f) << "above the water the scene's fog stays";
    EXPECT_FALSE(area->isUnderwater);

    // The water is moved instead of the player: 2 is above the standing view at 1.6, and the 1
    // used later is below it.
    area->waterHeight = 2;  // the water rises over the standing view
    Frames(1);
    EXPECT_TRUE(area->isUnderwater);
    ExpectUnder(true, "under");
    const size_t mark = Mark();
    Frames(10);
    EXPECT_EQ(AmbiencePlays(mark), 0u) << "staying under plays nothing again";

    area->waterHeight = 1;
    Frames(1);
    EXPECT_FALSE(area->isUnderwater);
    ExpectUnder(false, "surfaced");
    // Surfacing stops the sources but leaves their clip in place.
    EXPECT_EQ(ambience[0]->clip.name, "depths");
}

// The beach's and the cave's water take the player under only while crouching.
TEST_F(UnderwaterArea, BeachWaterNeedsACrouchToGoUnder) {
    auto* area = Area<Underwater_Beach>();
    Frames(5);
    Crouching(true);
    EXPECT_TRUE(area->isUnderwater) << "the crouched view is below the surface";
    ExpectUnder(true, "crouched under");
    Crouching(false);
    EXPECT_FALSE(area->isUnderwater);
    ExpectUnder(false, "stood up");

    // Standing with the view below the surface: every frame ends in the normal state, and the
    // ambience is not restarted frame after frame.
    area->waterHeight = 2;
    const size_t mark = Mark();
    Frames(10);
    EXPECT_FALSE(area->isUnderwater);
    ExpectUnder(false, "standing below the surface");
    EXPECT_EQ(AmbiencePlays(mark), 0u);
    // The water has not moved since the standing check, so the crouch alone makes the difference.
    Crouching(true);
    ExpectUnder(true, "crouching there");
    EXPECT_EQ(light->color, Color(1, 0.9f, 0.8f, 1)) << "the beach leaves the light alone";
}

TEST_F(UnderwaterArea, HellWaterTurnsTheLightRedWhileUnder) {
    auto* area = Area<Underwater_Hell>();
    Frames(5);
    EXPECT_EQ(light->color, Color(1, 0.9f, 0.8f, 1)) << "nothing changes above the water";
    Crouching(true);
    EXPECT_TRUE(area->isUnderwater);
    ExpectUnder(true, "crouched under");
    EXPECT_EQ(light->color, Color(1, 0, 0, 1));
    Crouching(false);
    ExpectUnder(false, "stood up");
    // Surfacing sets white; it does not bring back the colour the light had at the start.
    EXPECT_EQ(light->color, Color(1, 1, 1, 1));
}

// Water over a standing view from the first frame: the scene's own fog, the light and the filter
// give way to the normal state, though the player never goes under.
TEST_F(UnderwaterArea, StandingBelowTheSurfaceFromTheStartEndsEachFrameInTheNormalState) {
    for (bool hell : {false, true}) {
        const std::string what = hell ? "hell water" : "beach water";
        // The first pass leaves the shared settings in the normal state, so each pass puts back
        // values that the area has to overwrite.
        RenderSettings::fogColor = {0.5f, 0.5f, 0.5f, 1};
        RenderSettings::fogDensity = 0.03f;
        light->color = {1, 0.9f, 0.8f, 1};
        // Neither 1000 nor 22000, and the blur is switched on as well, so both must be actively
        // set to reach the normal state.
        filter->cutoffFrequency = 500;
        blur->SetActive(true);
        Underwater_Beach* area = hell ? Area<Underwater_Hell>() : Area<Underwater_Beach>();
        area->waterHeight = 2;
        const size_t mark = Mark();
        Frames(3);
        EXPECT_FALSE(area->isUnderwater) << what;
        ExpectUnder(false, what);
        EXPECT_EQ(AmbiencePlays(mark), 0u) << what;
        EXPECT_EQ(light->color, hell ? Color(1, 1, 1, 1) : Color(1, 0.9f, 0.8f, 1)) << what;
        // Switches the beach area off before the hell area is made, so that two areas never write
        // the same settings in one frame.
        area->gameObject->SetActive(false);
    }
}

TEST_F(UnderwaterArea, TheFogCueThinsTheFog) {
    RenderSettings::fogDensity = 0.2f;
    auto* cue = GameObject::Create("FogCue")->AddComponent<ReduceFog>();
    Frames(1);
    // The cue does nothing by merely existing. The call below then takes effect at once, with no
    // frame in between.
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity, 0.2f);
    cue->ReduceFogCutscene();
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity, 0.01f);
}

}  // namespace player_test
