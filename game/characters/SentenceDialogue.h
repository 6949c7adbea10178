#pragma once
// A list of sentences shown one whole sentence at a time at `index`. A component carries the
// fields by deriving from SentenceDialogue and registers them with RegisterSentenceDialogue.
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/present/Text.h"
#include "engine/runtime/Sequence.h"

namespace game {
using namespace engine;

class SentenceDialogue {
public:
    TextRef textDisplay;
    std::vector<std::string> sentences;
    int index = 0;

    // Shows the sentence at `index` whole, then waits a frame. An empty list shows nothing.
    Sequence Type();

protected:
    // The sentence at `index`, or null when the index lies outside the list.
    const std::string* CurrentSentence() const;
    void SetText(const std::string& text);
};

template <class T>
void RegisterSentenceDialogue(TypeBuilder<T>& type) {
    type.Field("textDisplay", &T::textDisplay).Field("sentences", &T::sentences).Field("index", &T::index);
}

}  // namespace game
