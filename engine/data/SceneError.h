#pragma once
// The one message a refused scene or build list gives: file, line, object and field, then what is wrong.
#include <stdexcept>

namespace engine {

class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
