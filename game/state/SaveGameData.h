#pragma once
// The saved subset of the game state, a plain value with 48 fields in file order. The list below
// is the only place the fields are named: it declares them, copies them to and from the game
// state by name and maps them to the save file's class record.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/store/NrbfRecord.h"

#define SAVE_GAME_DATA_FIELDS(X)                                                                       \
    X(int, lastSavedAddress) X(int, lastSavedFish) X(int, quality) X(int, frameRate) X(int, frameValue) \
    X(int, resValue) X(float, musicVol) X(float, sfxVol) X(bool, isFullscreen) X(bool, isVSync)        \
    X(bool, isPhotoSensitive) X(bool, isSpaceSensitive) X(bool, gotFreddi) X(bool, gotBoner)           \
    X(bool, gotBalls) X(bool, gotConvo) X(bool, gotFish) X(bool, gotCommon) X(bool, gotRare)           \
    X(bool, gotAll) X(bool, firstFish) X(bool, madeItToMannys) X(bool, hasLighter) X(bool, beatTheGame) \
    X(bool, fishEnding) X(int, fishLevel) X(bool, stageOne) X(bool, stageTwo) X(bool, stageThree)      \
    X(bool, stageFour) X(bool, stageFive) X(bool, stageSix) X(bool, stageSeven) X(bool, stageEight)    \
    X(bool, stageNine) X(bool, stageTen) X(bool, stageEleven) X(bool, stageOneRare)                    \
    X(bool, stageTwoRare) X(bool, stageThreeRare) X(bool, stageFourRare) X(bool, stageFiveRare)        \
    X(bool, stageSixRare) X(bool, stageSevenRare) X(bool, stageEightRare) X(bool, stageNineRare)       \
    X(bool, stageTenRare) X(bool, stageElevenRare)

namespace game {
using namespace engine;

struct SaveGameData {
#define SAVE_GAME_DATA_DECLARE(type, field) type field{};
    SAVE_GAME_DATA_FIELDS(SAVE_GAME_DATA_DECLARE)
#undef SAVE_GAME_DATA_DECLARE

    static constexpr const char* className = "SaveGameData";
    // Our name for the code library that declares the record; readers ignore it.
    static constexpr const char* libraryName = "GameState";

    // Visits every field in file order as (name, field).
    template <class F>
    void ForEachField(F&& visit) { Visit(*this, visit); }
    template <class F>
    void ForEachField(F&& visit) const { Visit(*this, visit); }

    // Field by field from and to any record that has fields of the same names.
    template <class State>
    void CopyFrom(const State& state) {
#define SAVE_GAME_DATA_COPY_FROM(type, field) field = state.field;
        SAVE_GAME_DATA_FIELDS(SAVE_GAME_DATA_COPY_FROM)
#undef SAVE_GAME_DATA_COPY_FROM
    }
    template <class State>
    void CopyTo(State& state) const {
#define SAVE_GAME_DATA_COPY_TO(type, field) state.field = field;
        SAVE_GAME_DATA_FIELDS(SAVE_GAME_DATA_COPY_TO)
#undef SAVE_GAME_DATA_COPY_TO
    }

    NrbfClass ToRecord() const;
    std::vector<uint8_t> ToBytes() const;
    // Fills `data` only if `bytes` hold a whole SaveGameData record; otherwise `data` is untouched.
    static bool FromBytes(std::span<const uint8_t> bytes, SaveGameData& data, std::string* error = nullptr);
    // Equal field by field, floats compared by their bits (so NaN equals itself, -0 differs from 0).
    bool SameBits(const SaveGameData& other) const;

private:
    template <class Self, class F>
    static void Visit(Self& self, F& visit) {
#define SAVE_GAME_DATA_VISIT(type, field) visit(#field, self.field);
        SAVE_GAME_DATA_FIELDS(SAVE_GAME_DATA_VISIT)
#undef SAVE_GAME_DATA_VISIT
    }
};

}  // namespace game
