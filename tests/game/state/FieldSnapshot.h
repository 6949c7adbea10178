#pragma once
// Every registered int, float and bool field of a component by name, floats by their bits, and
// the game state's resolution: enough to tell exactly which fields an operation changed.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "game/state/GameManager.h"

using FieldSnapshot = std::map<std::string, int64_t>;

inline FieldSnapshot Snapshot(game::GameManager& gm) {
    FieldSnapshot values;
    for (const engine::FieldInfo* f : gm.Type().AllFields()) {
        void* at = f->Address(gm);
        switch (f->type->kind) {
            case engine::FieldKind::Bool: values[f->name] = *static_cast<bool*>(at); break;
            case engine::FieldKind::Int: values[f->name] = *static_cast<int*>(at); break;
            case engine::FieldKind::Float: {
                uint32_t bits;
                std::memcpy(&bits, at, sizeof bits);
                values[f->name] = bits;
                break;
            }
            default: break;
        }
    }
    values["resolution.width"] = gm.resolution.width;
    values["resolution.height"] = gm.resolution.height;
    values["resolution.refreshRate"] = gm.resolution.refreshRate;
    return values;
}

// Sets a registered int or bool field by name (floats take the value as is).
inline void SetField(game::GameManager& gm, const std::string& name, double value) {
    const engine::FieldInfo* f = gm.Type().FindField(name);
    if (!f) std::abort();
    void* at = f->Address(gm);
    switch (f->type->kind) {
        case engine::FieldKind::Bool: *static_cast<bool*>(at) = value != 0; break;
        case engine::FieldKind::Int: *static_cast<int*>(at) = static_cast<int>(value); break;
        case engine::FieldKind::Float: *static_cast<float*>(at) = static_cast<float>(value); break;
        default: std::abort();
    }
}
