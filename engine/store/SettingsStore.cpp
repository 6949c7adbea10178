#include "engine/store/SettingsStore.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/data/JsonDocument.h"
#include "engine/data/JsonShape.h"
#include "engine/runtime/Engine.h"
#include "engine/store/AtomicFile.h"

namespace engine {

namespace {

constexpr const char* kGameFolder = "island-horror";

struct Store {
    bool loaded = false;
    std::map<std::string, int> values;
};

Store& State() {
    static Store store;
    return store;
}

[[maybe_unused]] const bool reset = Engine::AddStaticReset(&SettingsStore::Reset);

std::filesystem::path DataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return xdg;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share";
}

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
    s.loaded = true;
    std::ifstream in(SettingsStore::FilePath(), std::ios::binary);
    if (!in) return s;  // no file yet: no settings
    std::stringstream text;
    text << in.rdbuf();
    if (!Parse(text.str(), s.values)) {
        s.values.clear();
        Debug::LogWarning("settings file " + SettingsStore::FilePath() + " is damaged; it reads as empty and is replaced by the next write");
    }
    return s;
}

}  // namespace

std::string SettingsStore::FilePath() { return (DataHome() / kGameFolder / "settings.json").string(); }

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
