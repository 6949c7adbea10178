/*
 * Builds keyed trigger pairs and merges each step's sorted list with the sorted list kept from the
 * step before, queueing events from the difference. This step's pairs then become the kept list,
 * ready for the next comparison.
 */
#include "engine/physics/TriggerPairs.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

TriggerPairs::Pair TriggerPairs::Make(Collider& trigger, Collider& other) {
    return {&trigger, &other,
            {trigger.gameObject->SceneOrder(), other.gameObject->SceneOrder(), trigger.InstanceSlot(),
             other.InstanceSlot()}};
}

void TriggerPairs::Step(std::vector<Pair>& now, PhysicsEvents& events) {
    auto byKey = [](const Pair& x, const Pair& y) { return x.key < y.key; };
    std::sort(now.begin(), now.end(), byKey);
    // unique drops only neighbouring duplicates, so it needs the sort; the merge below needs both.
    now.erase(std::unique(now.begin(), now.end(), [](const Pair& x, const Pair& y) { return x.key == y.key; }),
              now.end());
    auto queue = [&](PhysicsEvent::Kind kind, const Pair& p) {
        events.Queue({kind, Ref<Collider>(p.trigger), Ref<Collider>(p.other)});
    };
    std::vector<const Pair*> stays, exits;
    size_t i = 0, j = 0;
    // Old keys 1, 2 against new keys 2, 3: 1 exits, 2 stays, 3 enters and stays.
    while (i < pairs_.size() || j < now.size()) {
        if (j == now.size() || (i < pairs_.size() && pairs_[i].key < now[j].key)) {
            exits.push_back(&pairs_[i++]);
        } else if (i == pairs_.size() || now[j].key < pairs_[i].key) {
            queue(PhysicsEvent::Kind::TriggerEnter, now[j]);
            stays.push_back(&now[j++]);
        } else {
            stays.push_back(&now[j]);
            ++i, ++j;
        }
    }
    for (const Pair* p : stays) queue(PhysicsEvent::Kind::TriggerStay, *p);
    for (const Pair* p : exits) queue(PhysicsEvent::Kind::TriggerExit, *p);
    // The stay and exit lists point into both vectors, so they are swapped only after the last
    // event is queued.
    pairs_.swap(now);
    now.clear();
}

void TriggerPairs::Forget(const Collider& collider) {
    std::erase_if(pairs_, [&](const Pair& p) { return p.trigger == &collider || p.other == &collider; });
}

}  // namespace engine
