#include "engine/data/JsonLines.h"

#include <algorithm>

namespace engine {

int JsonLines::LineAtByte(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

}  // namespace engine
