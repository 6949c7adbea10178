/*
 * Shows and clears a menu entry's help line; pointer events and clicks go through ShowHelp, which
 * sets text and visibility together.
 */
#include "game/menus/MouseOver.h"

#include "engine/input/Input.h"

namespace game {

void MouseOver::Start() {
    if (!helpTextObj) return;
    helpTextObj->SetActive(false);
    // Looked up once; where it stays null, ShowHelp still switches the object itself.
    m_TextComponent = helpTextObj->GetComponent<Text>();
}

void MouseOver::Update() {
    if (Input::GetMouseButtonDown(0)) ShowHelp("", false);
}

void MouseOver::OnPointerEnter() { ShowHelp(helpText, true); }

void MouseOver::OnPointerExit() { ShowHelp("", false); }

void MouseOver::ShowHelp(const std::string& line, bool shown) {
    if (m_TextComponent) m_TextComponent->text = line;
    if (helpTextObj) helpTextObj->SetActive(shown);
}

REGISTER_COMPONENT(MouseOver, Behaviour) {
    type.Field("helpText", &MouseOver::helpText)
        .Field("helpTextObj", &MouseOver::helpTextObj)
        .Field("m_TextComponent", &MouseOver::m_TextComponent);
}

}  // namespace game
