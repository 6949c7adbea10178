// The main light's shadow map: a shape behind the eye still shades the ground in view, the still
// shapes' map is drawn again only when something in it has changed, and a moving shape's shadow
// follows it every frame.
#include <gtest/gtest.h>

#include "FrontendFixture.h"
#include "apps/play/WorldView.h"
#include "engine/present/QualitySettings.h"

namespace play_test {
namespace {

using namespace engine;

class ShadowMapTest : public ::testing::Test, public FrontendFixture {
protected:
    GameObject* camera = nullptr;
    Renderer* pillar = nullptr;

    void SetUp() override {
        Open();
        QualitySettings::SetQualityLevel(5);  // the levels below draw no shadows
        // A low sun shines forward; a tall pillar stands well behind the eye, its shadow long.
        camera = MainCamera({0, 5, -5}, {0, 0, 2});
        Sun(math::Normalized(Vector3(0, -1, 2)));
        Shape("plane", {0, 0, 0}, {60, 1, 60}, {0.8f, 0.8f, 0.8f, 1});
        pillar = Shape("cube", {0, 4, -14}, {1, 8, 1}, {0.8f, 0.8f, 0.8f, 1});
    }
    // The mean brightness of the ground about a point, as drawn.
    int GroundAt(Vector3 point) const {
        play::WorldView w = play::WorldView::Gather(engine, {kWidth, kHeight});
        Vector4 clip = w.projection * w.view * Vector4(point, 1);
        EXPECT_GT(clip.w, 0);
        int x = int((clip.x / clip.w + 1) * kWidth / 2), y = int((clip.y / clip.w + 1) * kHeight / 2);
        EXPECT_TRUE(x >= 3 && y >= 3 && x < kWidth - 3 && y < kHeight - 3) << "in view";
        int sum = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                Rgb c = At(x + dx, y + dy);
                sum += c.r + c.g + c.b;
            }
        return sum / 25;
    }
};

TEST_F(ShadowMapTest, ShapeBehindTheEyeShadesTheGroundInView) {
    Frames(2);
    EXPECT_LT(GroundAt({0, 0, -2}) * 10, GroundAt({3, 0, -2}) * 7) << "the pillar's shadow on the ground";
}

TEST_F(ShadowMapTest, StillShapesAreDrawnAgainOnlyWhenTheirSetOrTheBoxChanges) {
    auto renders = [&] { return frontend->world().shadowRenders(); };
    Frames(3);
    EXPECT_EQ(renders(), 1) << "a still scene";
    camera->transform->localPosition += Vector3(0.5f, 0, 0.5f);  // within the box's step
    Frames(2);
    EXPECT_EQ(renders(), 1) << "the eye moved a little";

    // A shape in motion leaves the still shapes' map once and is added to each frame's copy.
    for (float x : {1.0f, 2.0f, 3.0f}) {
        pillar->transform->localPosition = {x, 4, -14};
        Frames(1);
        EXPECT_EQ(renders(), 2) << "the pillar moving, at " << x;
        EXPECT_LT(GroundAt({x, 0, -2}) * 10, GroundAt({x - 2.5f, 0, -2}) * 7) << "its shadow follows it, at " << x;
    }
    Frames(play::ShadowMap::kSettleFrames);
    EXPECT_EQ(renders(), 3) << "the pillar came to rest";
    EXPECT_LT(GroundAt({3, 0, -2}) * 10, GroundAt({0, 0, -2}) * 7) << "its shadow stays where it rests";

    camera->transform->localPosition += Vector3(play::ShadowMap::kStep * 3, 0, 0);
    Frames(1);
    EXPECT_EQ(renders(), 4) << "the eye walked on";
}

}  // namespace
}  // namespace play_test
