#pragma once
// A playing ParticleEffect as billboards. Each particle's life follows from the effect's time
// alone (born at a fixed moment, thrown along a direction drawn from its number), so nothing is
// kept between frames and the same moment always looks the same. The count is bounded per effect
// and per frame.
#include <vector>

#include "apps/play/WorldView.h"

namespace engine {
class ParticleEffect;
class Transform;
}  // namespace engine

namespace play {

class ParticleSpray {
public:
    explicit ParticleSpray(int budget) : budget_(budget) {}
    void Add(const engine::ParticleEffect& effect, const engine::Transform& at, std::vector<Billboard>& out);

private:
    int budget_;
};

}  // namespace play
