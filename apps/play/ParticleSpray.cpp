/*
 * Computes an effect's particles afresh from its current time and appends them as billboards. Add
 * works out which particle numbers can be alive, and emit hashes each number into direction, speed
 * and size, so a particle keeps its path from frame to frame. budget_ runs down across calls on
 * the same object, so effects added earlier are served first.
 */
#include "apps/play/ParticleSpray.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/present/ParticleEffect.h"

namespace play {

using namespace engine;

namespace {
// A number in [0, 1) from a particle's number and a salt.
float Hash(uint32_t n, uint32_t salt) {
    uint32_t x = n * 747796405u + salt * 2891336453u + 12345u;
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    // Only the top 24 bits are used: they convert to float exactly, so the result cannot round up
    // to 1.
    return static_cast<float>(x >> 8) / 16777216.0f;
}
}  // namespace

void ParticleSpray::Add(const ParticleEffect& e, const Transform& at, std::vector<Billboard>& out) {
    const float life = std::max(e.lifetime, 0.01f), t = e.time();
    const Vector3 origin = at.position(), up = math::Normalized(at.up()), side = math::Normalized(at.right()),
                  ahead = math::Normalized(at.forward());
    const float spread = glm::radians(std::clamp(e.spread, 0.0f, 180.0f));
    // The name sets objects apart, so two effects with equal settings do not throw the same
    // pattern.
    const auto salt = static_cast<uint32_t>(std::hash<std::string>{}(e.gameObject ? e.gameObject->name : std::string()));
    int count = 0;
    auto emit = [&](uint32_t number, float born) {
        float age = t - born;
        if (age < 0 || age >= life || budget_ <= 0 || count >= WorldView::kMaxParticlesPerEffect) return;
        // A direction inside the cone about the object's up axis.
        float polar = spread * std::sqrt(Hash(number, salt + 1)), turn = 2 * std::numbers::pi_v<float> * Hash(number, salt + 2);
        // The square root in polar keeps directions from crowding round the axis.
        Vector3 dir = up * std::cos(polar) + (side * std::cos(turn) + ahead * std::sin(turn)) * std::sin(polar);
        float speed = e.speed * (0.6f + 0.8f * Hash(number, salt + 3));
        // The origin is the object's present position, so particles in flight move along with it.
        Vector3 p = origin + dir * speed * age + Vector3(0, -0.5f * e.gravity * age * age, 0);
        float k = age / life;
        Color c = Color::Lerp(e.color, e.endColor, k);
        out.push_back({p, e.size * (0.7f + 0.6f * Hash(number, salt + 4)) * (1 + k), c, e.additive});
        --budget_;
        ++count;
    };
    for (int i = 0; i < e.burst; ++i) emit(static_cast<uint32_t>(i), 0);
    if (e.rate <= 0) return;
    // Without looping, births stop at duration, while those already born live out their time.
    float until = e.loop ? t : std::min(t, e.duration);
    // With t = 3, life = 1 and rate = 10, k runs from 30 down to 20, and emit drops 20 as its age
    // has reached life.
    long first = std::max(0L, static_cast<long>(std::ceil((t - life) * e.rate)));
    long last = static_cast<long>(std::floor(until * e.rate));
    for (long k = last; k >= first; --k)  // the youngest first, should the budget run out
        emit(static_cast<uint32_t>(k + e.burst), static_cast<float>(k) / e.rate);
}

}  // namespace play
