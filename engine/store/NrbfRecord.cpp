/*
 * Derives a member's type from the variant alternative it holds, so the two cannot disagree; the
 * cases in type() follow the order of alternatives in NrbfValue and must change with it.
 */
#include "engine/store/NrbfRecord.h"

namespace engine {

NrbfPrimitive NrbfMember::type() const {
    switch (value.index()) {
        case 0: return NrbfPrimitive::Boolean;
        case 1: return NrbfPrimitive::Int32;
        default: return NrbfPrimitive::Single;
    }
}

const char* NrbfPrimitiveName(NrbfPrimitive type) {
    switch (type) {
        case NrbfPrimitive::Boolean: return "Boolean";
        case NrbfPrimitive::Int32: return "Int32";
        case NrbfPrimitive::Single: return "Single";
    }
    return "unknown";
}

}  // namespace engine
