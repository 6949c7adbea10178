// The main light's shadow map: a shape behind the eye still shades the ground in view, and the
// map is drawn again only when something in it has moved.
#include <gtest/gtest.h>

#include "FrontendFixture.h"
#include "apps/play/WorldView.h"

namespace play_test {
namespace {

using namespace engine;

class ShadowMapTest : public ::testing::Test, public FrontendFixture {
protected:
    GameObject* camera = nullptr;
    Renderer* pillar = nullptr;

    void SetUp() override {
        Open();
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

TEST_F(ShadowMapTest, DrawnAgainOnlyWhenACasterOrTheBoxMoves) {
    Frames(3);
    EXPECT_EQ(frontend->world().shadowRenders(), 1) << "a still scene";
    camera->transform->localPosition += Vector3(0.5f, 0, 0.5f);  // within the box's step
    Frames(2);
    EXPECT_EQ(frontend->world().shadowRenders(), 1) << "the eye moved a little";

    pillar->transform->localPosition += Vector3(3, 0, 0);
    Frames(1);
    EXPECT_EQ(frontend->world().shadowRenders(), 2) << "the pillar moved";
    EXPECT_LT(GroundAt({3, 0, -2}) * 10, GroundAt({0, 0, -2}) * 7) << "its shadow moved with it";

    camera->transform->localPosition += Vector3(play::ShadowMap::kStep * 3, 0, 0);
    Frames(1);
    EXPECT_EQ(frontend->world().shadowRenders(), 3) << "the eye walked on";
}

}  // namespace
}  // namespace play_test
