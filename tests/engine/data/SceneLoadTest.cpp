/*
 * Loads scenes from JSON content through an engine and checks the live objects against what the
 * files declare: references, prefab copies with their overrides, bindings, order and switches. The
 * value tests share a fixture that loads the scene afresh for each of them and keeps two of its
 * components at hand, so a test may change values without disturbing the next. The last test
 * writes a content folder of its own and counts the ticks an asynchronous load spends building
 * from it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TestContent.h"
#include "engine/core/Log.h"
#include "probe/ProbeTarget.h"
#include "probe/ValueProbe.h"

using namespace engine;
using probe::ProbeTarget;
using probe::ValueProbe;

namespace {

// The first segment is compared with every object, children included, and the rest goes to that
// object's Transform::Find. "Anchor/Crate A/Open Lid" matches Anchor, then looks for "Crate A/Open
// Lid" from there. If the rest is not found, the search moves on to the next object of the same
// name; null means that none fitted.
GameObject* Named(const std::string& path) {
    for (GameObject* o : Engine::Current().AllObjects()) {
        size_t slash = path.find('/');
        if (o->name != path.substr(0, slash)) continue;
        if (slash == std::string::npos) return o;
        if (Transform* t = o->transform->Find(path.substr(slash + 1))) return t->gameObject;
    }
    return nullptr;
}

class ValuesScene : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine.LoadFirstScene(content.Index("values")));
        probe = Named("Probe")->GetComponent<ValueProbe>();
        target = Named("Anchor/Target")->GetComponent<ProbeTarget>();
        ASSERT_TRUE(probe && target);
    }
    // Must stay declared before content, which is constructed from it; members are destroyed in
    // reverse order, so the engine also goes last.
    Engine engine;
    testing_support::TestContent content{engine};
    ValueProbe* probe = nullptr;
    ProbeTarget* target = nullptr;
};

TEST_F(ValuesScene, ReferencesLeadToTheDeclaredObjectsAndComponents) {
    GameObject* anchor = Named("Anchor");
    GameObject* openLid = Named("Anchor/Crate A/Open Lid");
    ASSERT_TRUE(anchor && openLid);
    EXPECT_EQ(probe->other.Get(), anchor);
    EXPECT_EQ(probe->target.Get(), target);
    EXPECT_EQ(probe->part.Get(), anchor->transform);
    ASSERT_EQ(probe->friends.size(), 3u);
    EXPECT_EQ(probe->friends[0].Get(), anchor);
    EXPECT_EQ(probe->friends[1].Get(), openLid);
    // An entry that leads nowhere keeps its place in the list, hence the size of 3 above.
    EXPECT_EQ(probe->friends[2].Get(), nullptr);
    ASSERT_EQ(probe->targets.size(), 2u);
    EXPECT_EQ(probe->targets[1].Get(), Named("Shelf/Shelf Crate/Shelf Lid")->GetComponent<ProbeTarget>());
}

TEST_F(ValuesScene, EachPrefabInstanceIsItsOwnCopyWithItsOverrides) {
    GameObject* crateA = Named("Anchor/Crate A");
    GameObject* crate = Named("Crate");
    ASSERT_TRUE(crateA && crate);
    // The override's reference is written in the scene, so it resolves among the scene's ids.
    EXPECT_EQ(crateA->GetComponent<ValueProbe>()->other.Get(), target->gameObject);
    EXPECT_EQ(crateA->GetComponent<ValueProbe>()->count, 11);
    // The prefab's own reference resolves inside each instance.
    EXPECT_EQ(crate->GetComponent<ValueProbe>()->other.Get(), Named("Crate/Lid"));
    EXPECT_EQ(crate->GetComponent<ValueProbe>()->count, 1);

    GameObject* openLid = Named("Anchor/Crate A/Open Lid");
    EXPECT_FALSE(openLid->activeSelf());
    EXPECT_EQ(openLid->GetComponent<ProbeTarget>()->label, "open");
    EXPECT_EQ(openLid->GetComponent<ProbeTarget>()->count, 9);
    // The plain crate's lid is the control: if instances shared their objects, the overrides on
    // Open Lid would show here as the label "open" and an inactive lid.
    EXPECT_EQ(Named("Crate/Lid")->GetComponent<ProbeTarget>()->label, "lid");
    EXPECT_TRUE(Named("Crate/Lid")->activeSelf());

    GameObject* shelfLid = Named("Shelf/Shelf Crate/Shelf Lid");
    ASSERT_NE(shelfLid, nullptr);
    // Local positions are relative to the parent, so the shelf's own -3 on z does not enter the
    // lid's value.
    EXPECT_EQ(shelfLid->transform->localPosition, Vector3(0, 2, 0));
    EXPECT_EQ(Named("Shelf")->transform->localPosition, Vector3(0, 0, -3));
}

TEST_F(ValuesScene, BindingsCallTheirTargetsWithTheirArguments) {
    probe->PokeWith(0.75f);
    EXPECT_EQ(target->count, 4);
    EXPECT_FLOAT_EQ(target->ratio, 0.75f);
    EXPECT_EQ(target->label, "poked");
    // Open Lid is inactive and target is disabled in this scene, yet both receive their calls:
    // neither switch holds a binding back.
    EXPECT_EQ(Named("Anchor/Crate A/Open Lid")->GetComponent<ProbeTarget>()->hits, 1);
}

TEST_F(ValuesScene, ObjectsComeInFileOrderWithTheirHierarchyAndSwitches) {
    std::vector<std::string> names;
    for (GameObject* o : engine.activeScene().Objects()) names.push_back(o->name);
    // The objects of a prefab instance stand together at the instance's place, parent before
    // child, and the inactive Open Lid is listed too.
    EXPECT_EQ(names, (std::vector<std::string>{"Probe", "Anchor", "Target", "Crate A", "Open Lid", "Crate", "Lid",
                                               "Shelf", "Shelf Crate", "Shelf Lid"}));
    // A component's switch is separate from its object's: the disabled target sits on an active
    // object.
    EXPECT_FALSE(static_cast<bool>(target->enabled));
    EXPECT_TRUE(target->gameObject->activeInHierarchy());
    EXPECT_EQ(target->gameObject->transform->position(), Vector3(5, 1, 0));
    EXPECT_EQ(Named("Anchor")->tag, "Respawn");
    EXPECT_EQ(Named("Anchor")->layer, 4);
}

// A scene large enough to need many build steps: the load takes one frame per step even when
// the engine asks for no more than one frame, so the progress the game shows is the build's own.
TEST(SceneBuildSteps, AnAsynchronousLoadSpreadsTheBuildOverFrames) {
    const auto dir = std::filesystem::temp_directory_path() / "scene_build_steps";
    std::filesystem::create_directories(dir / "scenes");
    {
        // The streams close at the end of this block, which flushes the files before the engine
        // reads them.
        std::ofstream build(dir / "build.json");
        build << R"({"scenes": [{"name": "small", "file": "scenes/small.json"}, {"name": "big", "file": "scenes/big.json"}]})";
        std::ofstream small(dir / "scenes/small.json");
        small << R"({"objects": []})";
        std::ofstream big(dir / "scenes/big.json");
        big << R"({"objects": [)";
        for (int i = 0; i < 1000; ++i)
            big << (i ? "," : "") << R"({"id": )" << i << R"(, "components": [{"type": "ProbeTarget", "fields": {"count": )"
                << i << "}}]}";
        big << "]}";
    }
    Engine e;
    testing_support::TestContent content(e, dir);
    content.source->objectsPerStep = 100;
    e.minLoadFrames = 1;
    ASSERT_TRUE(e.LoadFirstScene(0));
    auto op = SceneManager::LoadSceneAsync("big");
    std::vector<float> seen;
    int frames = 0;
    // The bound of 100 turns a load that never finishes into a failed frame count instead of a
    // hang.
    while (!op->isDone && frames < 100) {
        e.Tick(1.0 / 60);
        frames++;
        if (!op->isDone) {
            seen.push_back(op->progress);
            EXPECT_EQ(e.activeScene().name, "small");
        }
    }
    // Read, check, then ten chunks to create and ten to link.
    EXPECT_EQ(frames, 22);
    ASSERT_FALSE(seen.empty());
    // The finishing tick records nothing, so 22 frames leave 21 values. The comparison is strict:
    // a step that left the progress unchanged would fail.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
    EXPECT_LE(seen.back(), 0.9f);
    EXPECT_EQ(e.activeScene().name, "big");
    EXPECT_EQ(e.activeScene().ObjectCount(), 1000u);
    std::filesystem::remove_all(dir);
}

}  // namespace
