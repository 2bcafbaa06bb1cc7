#pragma once

#include "steps/runner/shared_key.h"

namespace nolie {

/// What the scenes of step 8 add to the shared-key form.
class Step8Scene : public SharedKeyScene {
protected:
    using SharedKeyScene::SharedKeyScene;

    /// Takes the copy from its source onto the finger, where it shows "normal" until told otherwise.
    Clip& takeUp(Clip& source, std::string_view copy, bool click = true) {
        attachDragObject(source, copy, click);
        return clip(copy);
    }

    /// A character comes into play: shown at that label, and answering a press as one piece.
    static void putInPlay(Clip& character, std::string_view label) {
        reveal(character, label);
        character.touchAsWhole();
    }
};

}  // namespace nolie
