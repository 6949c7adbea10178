/*
 * Puts the sentence at `index` into the text display; an index outside the list or an unset
 * display leaves the text as it was.
 */
#include "game/characters/SentenceDialogue.h"

namespace game {

Sequence SentenceDialogue::Type() {
    if (const std::string* sentence = CurrentSentence()) SetText(*sentence);
    co_await NextFrame();
}

// The pointer leads into `sentences`, so it holds only until that list changes.
const std::string* SentenceDialogue::CurrentSentence() const {
    if (index < 0 || index >= static_cast<int>(sentences.size())) return nullptr;
    return &sentences[static_cast<size_t>(index)];
}

void SentenceDialogue::SetText(const std::string& text) {
    if (textDisplay) textDisplay->text = text;
}

}  // namespace game
