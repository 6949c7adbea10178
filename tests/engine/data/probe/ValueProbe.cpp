/*
 * Registers the component's fields and methods under the names that scene data uses. The header
 * only forward-declares ProbeTarget, so its full definition is included here, where the references
 * to it are registered.
 */
#include "ValueProbe.h"

#include "ProbeTarget.h"

namespace probe {
using namespace engine;

// A field left out here keeps its C++ default whatever the scene says; each new member needs its
// own entry.
REGISTER_COMPONENT(ValueProbe, Behaviour) {
    type.Field("flag", &ValueProbe::flag)
        .Field("count", &ValueProbe::count)
        .Field("ratio", &ValueProbe::ratio)
        .Field("label", &ValueProbe::label)
        .Field("offset", &ValueProbe::offset)
        .Field("point", &ValueProbe::point)
        .Field("tint", &ValueProbe::tint)
        .Field("turn", &ValueProbe::turn)
        .Field("clip", &ValueProbe::clip)
        .Field("other", &ValueProbe::other)
        .Field("target", &ValueProbe::target)
        .Field("part", &ValueProbe::part)
        .Field("numbers", &ValueProbe::numbers)
        .Field("words", &ValueProbe::words)
        .Field("friends", &ValueProbe::friends)
        .Field("targets", &ValueProbe::targets)
        .Field("clips", &ValueProbe::clips)
        .Field("onPoke", &ValueProbe::onPoke)
        .Method("Poke", &ValueProbe::Poke)
        .Method("PokeWith", &ValueProbe::PokeWith);
}

}  // namespace probe
