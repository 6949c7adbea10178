#include "game/interaction/FadingMessage.h"

namespace game {

void FadingMessage::Show(Item& item, Guard guard, const Ref<GameManager>& group) {
    if (guard == Guard::ExclusiveWithoutOwn || guard == Guard::Always) item.CR_running = false;
    if (item.CR_running) return;
    const bool exclusive = guard == Guard::Exclusive || guard == Guard::ExclusiveWithoutOwn;
    if (exclusive && group && group->overrideThis) return;
    item.StartSequence(FadeText(item, exclusive ? group : nullptr));
}

// The sequence belongs to the item: an item that hides its own object ends it after the text
// is shown, so that text stays until another message replaces it.
Sequence FadingMessage::FadeText(Item& item, Ref<GameManager> group) {
    if (group) group->overrideThis = true;
    item.CR_running = true;
    if (item.m_Animator) {
        item.m_Animator->Rebind();  // restarts a fade under way
        item.m_Animator->SetTrigger("isFading");
    }
    if (item.interactText) item.interactText->text = item.text;
    co_await WaitSeconds(5);
    if (group) group->overrideThis = false;
    // Whatever the line holds by now: a later item's text is cleared too.
    if (item.interactText) item.interactText->text = "";
    item.CR_running = false;
}

}  // namespace game
