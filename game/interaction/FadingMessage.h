#pragma once
// The one fading message of every item: the line's fade restarts, the item's text shows, and
// 5 s of game time later the line is cleared (a pause holds it). Each item starts it from its
// Interact under one guard; the guard only decides whether the message shows.
#include "engine/runtime/Sequence.h"
#include "game/interaction/Item.h"
#include "game/state/GameManager.h"

namespace game {

enum class Guard {
    Own,                  // not while this item's own message shows
    Exclusive,            // nor while any message of the exclusive group shows (overrideThis)
    ExclusiveWithoutOwn,  // only the group's test; the item's own flag is dropped first
    Always,               // a new message every time; the item's own flag is dropped first
};

class FadingMessage {
public:
    // `group` is the game state whose overrideThis the exclusive group tests and holds; without
    // one there is nothing to share and nothing blocks.
    static void Show(Item& item, Guard guard, const Ref<GameManager>& group = nullptr);

private:
    static Sequence FadeText(Item& item, Ref<GameManager> group);
};

}  // namespace game
