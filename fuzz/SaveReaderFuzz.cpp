// Feeds arbitrary bytes to the save file reader. Any crash or sanitizer report is a fault; so is
// a file that reads but does not read back the same after we write it again.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "game/state/SaveGameData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::SaveGameData read;
    if (!game::SaveGameData::FromBytes(std::span<const uint8_t>(data, size), read)) return 0;
    game::SaveGameData again;
    if (!game::SaveGameData::FromBytes(read.ToBytes(), again) || !again.SameBits(read)) std::abort();
    return 0;
}
