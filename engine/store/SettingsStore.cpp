/*
 * Keeps the settings in one in-memory map and mirrors it to a file. Lookups and writes reach the
 * map through Loaded, which reads the file at the first call and then serves from memory until
 * Reset drops the state. SetInt changes the map and has Save rewrite the whole file from it, so a
 * key that was not loaded would be lost.
 */
#include "engine/store/SettingsStore.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/JsonDocument.h"
#include "engine/data/JsonShape.h"
#include "engine/runtime/Engine.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/DataFolder.h"
#include "engine/store/FileBytes.h"

namespace engine {

namespace {

// A settings file is a few keys; anything far larger is not ours and is not read in.
constexpr size_t kMaxBytes = 1 << 20;

struct Store {
    bool loaded = false;
    std::map<std::string, int> values;
};

// Built at the first call, so it is ready even for a caller that runs during static
// initialization.
Store& State() {
    static Store store;
    return store;
}

// Exists for its initializer, which hands Reset to the engine when this file's statics are set up.
[[maybe_unused]] const bool reset = Engine::AddStaticReset(&SettingsStore::Reset);

// A file that is not an object of whole numbers counts as damaged as a whole.
bool Parse(std::string text, std::map<std::string, int>& out) {
    JsonDocument document;
    try {
        document.Parse(std::move(text));
    } catch (const JsonSyntaxError&) {
        return false;
    }
    if (!document.root().IsObject()) return false;
    for (const JsonMember& member : document.root().Members()) {
        if (!JsonShape::IsInt(member.value)) return false;
        out[std::string(member.key)] = member.value.Int();
    }
    return true;
}

Store& Loaded() {
    Store& s = State();
    if (s.loaded) return s;
    // Set before the read, so a missing or unreadable file is tried once rather than at every
    // lookup.
    s.loaded = true;
    const std::string path = SettingsStore::FilePath();
    std::error_code ec;
    // The link itself is looked at, not its target: a dangling link counts as present and goes on
    // to the read.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return s;  // no file yet: no settings
    std::vector<uint8_t> bytes;
    std::string why;
    if (!ReadFileBytes(path, kMaxBytes, bytes, &why)) {
        Debug::LogWarning("settings file not read: " + why + "; it reads as empty and is replaced by the next write");
        return s;
    }
    if (!Parse(std::string(bytes.begin(), bytes.end()), s.values)) {
        // Parse stores keys as it meets them, so a fault in the third would leave the first two
        // here.
        s.values.clear();
        Debug::LogWarning("settings file " + SettingsStore::FilePath() + " is damaged; it reads as empty and is replaced by the next write");
    }
    return s;
}

}  // namespace

std::string SettingsStore::FilePath() { return (DataFolder::Path() / "settings.json").string(); }

void SettingsStore::Reset() { State() = Store{}; }

int SettingsStore::GetInt(const std::string& key, int defaultValue) {
    const auto& values = Loaded().values;
    auto it = values.find(key);
    return it == values.end() ? defaultValue : it->second;
}

bool SettingsStore::HasKey(const std::string& key) { return Loaded().values.count(key) > 0; }

void SettingsStore::SetInt(const std::string& key, int value) {
    Loaded().values[key] = value;
    Save();
}

bool SettingsStore::Save() {
    nlohmann::json j = nlohmann::json::object();
    // Loaded, not State: a Save before any lookup first takes in the file's keys instead of
    // writing an empty object over them.
    for (const auto& [key, value] : Loaded().values) j[key] = value;
    // Keys that are not valid UTF-8 are written with replacement characters rather than throwing.
    std::string text = j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::filesystem::path path = FilePath();
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::string why;
    auto bytes = std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    if (AtomicFile::Write(path, bytes, &why)) return true;
    Debug::LogError("settings not saved: " + why);
    return false;
}

}  // namespace engine
