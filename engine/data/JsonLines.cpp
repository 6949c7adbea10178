#include "engine/data/JsonLines.h"

#include <algorithm>

namespace engine {

int JsonLines::LineAtByte(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

int JsonLines::LineOfPlace(std::string_view text, uint32_t place) {
    size_t end = std::min<size_t>(place, text.size());
    while (end > 1 && std::string_view(" \t\r\n,]}").find(text[end - 1]) != std::string_view::npos) end--;
    return LineAtByte(text, end - 1);
}

}  // namespace engine
