/*
 * Exposes a page's show and hide as two bindable methods, which do nothing if the page is unwired.
 */
#include "game/flow/PageSwitch.h"

#include "game/flow/Shown.h"

namespace game {

void PageSwitch::ShowPage() { Show(page); }
void PageSwitch::HidePage() { Hide(page); }

REGISTER_COMPONENT(PageSwitch, Behaviour) {
    type.Field("page", &PageSwitch::page).Method("ShowPage", &PageSwitch::ShowPage).Method("HidePage", &PageSwitch::HidePage);
}

}  // namespace game
