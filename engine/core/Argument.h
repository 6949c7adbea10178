#pragma once
// The one argument a method called by name may take: none, an int, a float, a bool or a text.
#include <string>
#include <variant>

namespace engine {

using Argument = std::variant<std::monostate, int, float, bool, std::string>;

enum class ArgumentKind { None, Int, Float, Bool, String };

inline ArgumentKind KindOf(const Argument& a) { return static_cast<ArgumentKind>(a.index()); }
const char* ArgumentKindName(ArgumentKind kind);

}  // namespace engine
