/*
 * Builds a small island scene in code, with shapes, a sun, fog and a panel of UI controls, so that
 * it needs no scene file. Install gives the engine a one-entry build list and a scene source; when
 * that source's build is stepped, it calls Build, which makes the world and then the UI. The
 * helpers at the top create an object, place it and return the part the caller goes on to set up.
 * The control listeners share one status line, where they report clicks and slider changes.
 */
#include "apps/play/DemoScene.h"

#include <cstdio>

#include "engine/present/Button.h"
#include "engine/present/Camera.h"
#include "engine/present/Canvas.h"
#include "engine/present/Dropdown.h"
#include "engine/present/EventSystem.h"
#include "engine/present/Image.h"
#include "engine/present/Light.h"
#include "engine/present/Renderer.h"
#include "engine/present/SceneRenderSettings.h"
#include "engine/present/Slider.h"
#include "engine/present/Text.h"
#include "engine/present/Toggle.h"
#include "engine/present/UIRect.h"

namespace play {

using namespace engine;

namespace {

// The whole scene is made in a single Step, which returns 1 straight away.
struct Source : SceneSource {
    struct OneStep : SceneBuild {
        float Step() override {
            DemoScene::Build();
            return 1;
        }
    };
    // The index and entry are ignored, so any scene opened through this source is the demo.
    std::unique_ptr<SceneBuild> Open(int, const BuildEntry&) override { return std::make_unique<OneStep>(); }
};

GameObject* Shape(const char* name, const char* primitive, Vector3 at, Vector3 scale, Color color) {
    GameObject* o = GameObject::Create(name);
    o->transform->localPosition = at;
    o->transform->localScale = scale;
    auto* r = o->AddComponent<Renderer>();
    r->primitive = primitive;
    r->color = color;
    return o;
}

// A null parent leaves the object at the top level, as the canvas needs. Anchors and pivot are
// fractions, with y counted from the bottom: {0, 1} is the upper left corner.
UIRect* Layout(GameObject* o, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 position, Vector2 size,
               Vector2 pivot = {0.5f, 0.5f}) {
    if (parent) o->transform->SetParent(parent, false);
    auto* r = o->AddComponent<UIRect>();
    r->anchorMin = anchorMin;
    r->anchorMax = anchorMax;
    r->position = position;
    r->size = size;
    r->pivot = pivot;
    return r;
}

// The Text shares its object with the UIRect that Layout adds, so callers can reach the rectangle
// through the returned component.
Text* Label(Transform* parent, const char* name, const std::string& text, int size, const char* alignment,
            Vector2 anchorMin, Vector2 anchorMax, Vector2 position, Vector2 rectSize, Color color = Color::White(),
            Vector2 pivot = {0.5f, 0.5f}) {
    GameObject* o = GameObject::Create(name);
    Layout(o, parent, anchorMin, anchorMax, position, rectSize, pivot);
    auto* t = o->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = alignment;
    t->color = color;
    return t;
}

// A row of the left-hand panel, `row` counted from the top.
Transform* Row(Transform* panel, const char* name, int row, float width = 300, float height = 44) {
    GameObject* o = GameObject::Create(name);
    // Rows are 60 apart and hang by their upper left corner: row 0 is at y -20 and row 2 at -20 -
    // 120 = -140. At the default height of 44 this leaves 16 between rows, so a taller row than 60
    // would overlap the next.
    Layout(o, panel, {0, 1}, {0, 1}, {20, -20 - 60.0f * static_cast<float>(row)}, {width, height}, {0, 1});
    return o->transform;
}

void World() {
    GameObject* camera = GameObject::Create("Main Camera");
    // Camera::main is looked up elsewhere without a name, so the tag marks this camera as the main
    // one.
    camera->tag = "MainCamera";
    camera->transform->localPosition = {0, 2.2f, -7};
    camera->transform->LookAt({0.6f, 0.6f, 1});
    camera->AddComponent<Camera>()->fieldOfView = 60;

    GameObject* sun = GameObject::Create("Sun");
    sun->transform->localRotation = math::Euler(50, -30, 0);
    auto* light = sun->AddComponent<Light>();
    light->color = {1, 0.96f, 0.88f, 1};

    auto* fog = GameObject::Create("Fog")->AddComponent<SceneRenderSettings>();
    fog->fog = true;
    fog->fogColor = {0.62f, 0.72f, 0.80f, 1};
    fog->fogDensity = 0.035f;

    // Positions are centres, so height and scale go together: the crate, rock and hut sit at half
    // their y scale, the drum and palm at their full y scale. Change one and the other must
    // follow, or the shape sinks or floats.
    Shape("Sand", "plane", {0, 0, 10}, {40, 1, 40}, {0.86f, 0.80f, 0.60f, 1});
    Shape("Crate", "cube", {-2.5f, 0.5f, 0}, Vector3(1), {0.85f, 0.25f, 0.20f, 1});
    Shape("Ball", "sphere", {-0.5f, 0.5f, 0.5f}, Vector3(1), {0.20f, 0.45f, 0.90f, 1});
    Shape("Post", "capsule", {1.5f, 1, 0.5f}, Vector3(1), {0.25f, 0.75f, 0.35f, 1});
    Shape("Drum", "cylinder", {3.5f, 0.75f, 1.5f}, {1, 0.75f, 1}, {0.95f, 0.80f, 0.20f, 1});
    Shape("Palm", "cylinder", {-5, 2, 8}, {0.4f, 2, 0.4f}, {0.55f, 0.40f, 0.25f, 1});
    Shape("Rock", "sphere", {6, 0.6f, 9}, {2.5f, 1.2f, 2}, {0.5f, 0.5f, 0.52f, 1});
    Shape("Hut", "cube", {0, 1.5f, 22}, {6, 3, 4}, {0.6f, 0.45f, 0.3f, 1});
    // The only shape with an alpha below 1, so it is the one that shows blending over what lies
    // behind it.
    Shape("Sea", "cube", {0, -0.05f, 40}, {80, 0.2f, 20}, {0.15f, 0.45f, 0.70f, 0.6f});
    // Stands in front of the camera in loud magenta but inactive; if it can be seen, inactive
    // objects are being drawn.
    GameObject* hidden = Shape("Hidden", "cube", {0, 3, 0}, Vector3(1), {1, 0, 1, 1});
    hidden->SetActive(false);
}

void Ui() {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* canvas = GameObject::Create("Canvas");
    auto* scaler = canvas->AddComponent<Canvas>();
    scaler->referenceResolution = {1280, 720};
    scaler->matchWidthOrHeight = 0.5f;
    // Anchors from {0, 0} to {1, 1} with no extra size make the canvas cover its whole area.
    Layout(canvas, nullptr, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Transform* root = canvas->transform;

    Label(root, "Title", "欢迎来到小岛  Welcome to the island", 34, "UpperCenter", {0, 1}, {1, 1}, {0, -20}, {-40, 60},
          Color::White(), {0.5f, 1});

    GameObject* panel = GameObject::Create("Panel");
    Layout(panel, root, {0, 1}, {0, 1}, {20, -90}, {340, 430}, {0, 1});
    panel->AddComponent<Image>()->color = {0.05f, 0.07f, 0.10f, 0.6f};
    Transform* p = panel->transform;

    // Stretched across the panel's width, so the size is relative: -40 leaves 340 - 40 = 300, as
    // wide as a default row.
    Text* status = Label(p, "Status", "点一下按钮  Click a button", 18, "MiddleLeft", {0, 0}, {1, 0}, {0, 30}, {-40, 30});
    // The listeners below capture this reference by value and test it before use, since a bare
    // pointer would dangle if the label were destroyed before the controls.
    TextRef statusRef = status;

    Transform* start = Row(p, "Start", 0);
    auto* startImage = start->gameObject->AddComponent<Image>();
    startImage->color = {0.95f, 0.95f, 0.95f, 1};
    auto* button = start->gameObject->AddComponent<Button>();
    Label(start, "Text", "开始游戏 Start", 22, "MiddleCenter", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.1f, 0.1f, 0.12f, 1});
    button->onClick.AddListener([statusRef](const Argument&) {
        if (statusRef) statusRef->text = "已点击  Clicked";
    });

    Transform* locked = Row(p, "Locked", 1);
    locked->gameObject->AddComponent<Image>()->color = {0.95f, 0.95f, 0.95f, 1};
    // Differs from Start only in this flag and its label, so the two rows show the enabled and
    // disabled looks one above the other.
    locked->gameObject->AddComponent<Button>()->interactable = false;
    Label(locked, "Text", "已锁定 Locked", 22, "MiddleCenter", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.1f, 0.1f, 0.12f, 1});

    Transform* volume = Row(p, "Volume", 2, 200, 28);
    auto* slider = volume->gameObject->AddComponent<Slider>();
    // Starting values go in without notice, here and for the toggle and dropdown, so that building
    // the scene raises no change events.
    slider->value.SetWithoutNotify(0.7f);
    // Placed by hand to match row 2: that row starts at y -140 and is 28 high, so its middle is at
    // -154, and the label's pivot is at its own middle. Across, 20 + 200 ends the slider and 12
    // more is the gap. Moving the row means moving this too.
    Label(p, "VolumeLabel", "音量 Volume", 18, "MiddleLeft", {0, 1}, {0, 1}, {232, -154}, {110, 30},
          Color::White(), {0, 0.5f});
    slider->onValueChanged.AddListener([statusRef](const Argument& v) {
        char line[64];
        // Expects the slider to send a float; std::get throws on any other kind of value.
        std::snprintf(line, sizeof line, "音量 Volume %.2f", static_cast<double>(std::get<float>(v)));
        if (statusRef) statusRef->text = line;
    });

    Transform* subtitles = Row(p, "Subtitles", 3);
    auto* toggle = subtitles->gameObject->AddComponent<Toggle>();
    toggle->isOn.SetWithoutNotify(true);
    Label(subtitles, "Label", "字幕 Subtitles", 20, "MiddleLeft", {0, 0}, {1, 1}, {24, 0}, {-48, 0});

    Transform* quality = Row(p, "Quality", 4);
    auto* dropdown = quality->gameObject->AddComponent<Dropdown>();
    dropdown->options = {"低 Low", "中 Medium", "高 High"};
    // Options count from 0, so 2 picks the last, "高 High".
    dropdown->value.SetWithoutNotify(2);
    Text* caption = Label(quality, "Label", "", 20, "MiddleLeft", {0, 0}, {1, 1}, {-12, 0}, {-64, 0},
                          {0.1f, 0.1f, 0.12f, 1});
    dropdown->captionText = caption;
    // Comes last because it needs the options, the value and the caption; until then the caption
    // is the empty text it was created with.
    dropdown->RefreshShownValue();

    GameObject* bar = GameObject::Create("LoadingBar");
    // Takes the place of row 5: -20 - 5 * 60 = -320.
    Layout(bar, p, {0, 1}, {0, 1}, {20, -320}, {300, 16}, {0, 1});
    auto* fill = bar->AddComponent<Image>();
    fill->color = {0.95f, 0.75f, 0.25f, 1};
    fill->fillAmount = 0.6f;

    // Anchor and pivot are both the lower left corner, so the box sits 20 in from each edge and
    // grows up and to the right.
    Label(root, "Story",
          "海浪拍打着沙滩，远处的小屋里亮着一盏灯。The waves break on the sand and a lamp burns in the hut far away; "
          "walk with WASD, look with the mouse.",
          20, "LowerLeft", {0, 0}, {0, 0}, {20, 20}, {520, 120}, {1, 1, 1, 0.95f}, {0, 0});
}

}  // namespace

// Both parts are needed: the list names the scene, and the source builds it whatever the entry
// says.
void DemoScene::Install(Engine& engine) {
    engine.buildList.scenes = {{"demo", ""}};
    engine.SetSceneSource(std::make_unique<Source>());
}

// Creates new objects on each call and clears nothing, so calling it twice in one scene would
// double everything.
void DemoScene::Build() {
    World();
    Ui();
}

}  // namespace play
