// The controls pages of the main menu and of the level's pause menu name the keys the game reads,
// and say the same about walking.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace play_test {
namespace {

std::string ControlsText(const std::string& prefab) {
    std::ifstream in(std::string(GAME_CONTENT) + "/prefabs/" + prefab + ".json");
    const auto doc = nlohmann::json::parse(in);
    for (const auto& o : doc["objects"])
        if (o.value("name", "") == "ControlsText")
            for (const auto& c : o["components"])
                if (c["type"] == "Text") return c["fields"]["text"];
    return "";
}

// The page's statements: its lines, and the parts of a line set apart by wide gaps.
std::vector<std::string> Statements(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        for (size_t at = 0; at <= line.size();) {
            size_t gap = line.find("    ", at);
            std::string part = line.substr(at, gap == std::string::npos ? std::string::npos : gap - at);
            if (!part.empty()) out.push_back(part);
            if (gap == std::string::npos) break;
            at = gap + 4;
        }
    return out;
}

TEST(ControlsPages, NameTheKeysTheGameReadsAndAgree) {
    const std::string menu = ControlsText("main_menu"), pause = ControlsText("pause_menu");
    ASSERT_FALSE(menu.empty());
    ASSERT_FALSE(pause.empty());
    // Walking, using, jumping, dashing, crouching, freeing the cursor and the captions' keys.
    for (const char* key : {"W A S D", "E", "Space", "Left Shift", "Left Control", "Escape", "Return", "II"})
        for (const std::string* page : {&menu, &pause}) EXPECT_NE(page->find(key), std::string::npos) << key << " in\n" << *page;
    for (const std::string& s : Statements(pause)) EXPECT_NE(menu.find(s), std::string::npos) << "the main menu's page lacks: " << s;
}

}  // namespace
}  // namespace play_test
