/*
 * Turns the saved fields into the bytes of a class record and back, and compares two saves. Each
 * of these walks ForEachField, whose fixed order ties a field to its place in the record, so
 * writing and reading must share the same list.
 */
#include "game/state/SaveGameData.h"

#include <cstring>

#include "engine/store/NrbfReader.h"
#include "engine/store/NrbfWriter.h"

namespace game {

namespace {
#define SAVE_GAME_DATA_COUNT(type, field) +1
// Each field expands to +1, so the sum is the number of fields; adding one stops the build at the
// assert below until its 48 is changed too.
constexpr int fieldCount = 0 SAVE_GAME_DATA_FIELDS(SAVE_GAME_DATA_COUNT);
#undef SAVE_GAME_DATA_COUNT
static_assert(fieldCount == 48, "the save file holds 48 fields");
static_assert(sizeof(int) == 4 && sizeof(float) == 4, "the file stores 32-bit ints and floats");

template <class T>
uint32_t Bits(const T& value) {
    uint32_t bits = 0;
    // A bool fills one byte and the others stay zero from the line above, so equal bools give
    // equal words.
    std::memcpy(&bits, &value, sizeof value);
    return bits;
}
}  // namespace

NrbfClass SaveGameData::ToRecord() const {
    NrbfClass record{className, {}};
    record.members.reserve(fieldCount);
    ForEachField([&](const char* name, const auto& field) {
        using T = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_same_v<T, int>) record.members.push_back({name, static_cast<int32_t>(field)});
        else record.members.push_back({name, field});
    });
    return record;
}

std::vector<uint8_t> SaveGameData::ToBytes() const { return NrbfWriter(libraryName).Write(ToRecord()); }

bool SaveGameData::FromBytes(std::span<const uint8_t> bytes, SaveGameData& data, std::string* error) {
    // A default save supplies the 48 names and types that the reader is given.
    NrbfClass record = SaveGameData{}.ToRecord();
    if (!NrbfReader::Read(bytes, record, error)) return false;
    SaveGameData read;
    size_t i = 0;
    read.ForEachField([&](const char*, auto& field) {
        using T = std::remove_cvref_t<decltype(field)>;
        // Members are taken by position, in the order ToRecord lists them.
        if constexpr (std::is_same_v<T, int>) field = std::get<int32_t>(record.members[i++].value);
        else field = std::get<T>(record.members[i++].value);
    });
    data = read;
    return true;
}

bool SaveGameData::SameBits(const SaveGameData& other) const {
    bool same = true;
    std::vector<uint32_t> mine;
    ForEachField([&](const char*, const auto& field) { mine.push_back(Bits(field)); });
    size_t i = 0;
    other.ForEachField([&](const char*, const auto& field) { same = same && mine[i++] == Bits(field); });
    return same;
}

}  // namespace game
