/*
 * Turns the text naming a start scene into a build index and opens that scene. Resolve settles
 * whether the text is a name or an index and explains a refusal in why; Open takes the index and
 * loads scene 0 ahead of any other scene.
 */
#include "StartScene.h"

#include <charconv>

namespace runner {

namespace {

// The whole text must be the number, so "2b" is refused and can still be tried as a name.
bool Index(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// Writes rest just when the prefix matches.
bool StartsWith(const std::string& text, const char* prefix, std::string& rest) {
    const std::string p = prefix;
    if (text.compare(0, p.size(), p) != 0) return false;
    rest = text.substr(p.size());
    return true;
}

}  // namespace

// The index branches judge success by why being empty, so the caller must pass it in empty.
int StartScene::Resolve(const engine::BuildList& list, const std::string& text, std::string& why) {
    const int count = static_cast<int>(list.scenes.size());
    std::string rest;
    int index = -1;
    if (StartsWith(text, "index:", rest)) {
        if (!Index(rest, index)) why = "\"" + rest + "\" is not a build index";
        else if (index < 0 || index >= count)
            why = "the build list has no index " + rest + " (it holds 0 to " + std::to_string(count - 1) + ")";
        return why.empty() ? index : -1;
    }
    if (StartsWith(text, "name:", rest)) {
        index = list.IndexOf(rest);
        if (index < 0) why = "the build list has no scene named \"" + rest + "\"";
        return index;
    }
    const int named = list.IndexOf(text);
    if (Index(text, index)) {
        // A scene named "1" at index 3 is refused, because "1" could also mean index 1. If it sits
        // at index 1, both readings agree and it is accepted.
        if (named >= 0 && named != index)
            why = "\"" + text + "\" is both the scene named \"" + text + "\" (index " + std::to_string(named) +
                  ") and build index " + text + "; say name:" + text + " or index:" + text;
        else if (index < 0 || index >= count)
            why = "the build list has no index " + text + " (it holds 0 to " + std::to_string(count - 1) + ")";
        return why.empty() ? index : -1;
    }
    if (named < 0) why = "the build list has no scene \"" + text + "\"";
    return named;
}

bool StartScene::Open(engine::Engine& engine, int index, std::string& why) {
    if (index != 0) {
        std::string error;
        // Its error is kept apart from why, so the message can say that the start-up scene failed
        // and not the one asked for.
        if (!engine.LoadFirstScene(0, &error)) {
            why = "cannot start at scene " + std::to_string(index) +
                  ": the start-up scene (index 0), which brings up the game state, does not load: " + error;
            return false;
        }
        // One frame of its own, as a player's start gives it: its loader settles the settings
        // (the sound's volumes with no save yet) before the level opens behind it.
        engine.Tick(0.0);
    }
    return engine.LoadFirstScene(index, &why);
}

}  // namespace runner
