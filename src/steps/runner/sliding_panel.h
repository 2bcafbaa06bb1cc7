#pragma once

#include <functional>
#include <optional>

#include "stage/scope.h"
#include "steps/runner/current.h"
#include "steps/runner/units.h"

namespace nolie {

/// A panel of things to choose that slides in from the right side of the stage, and its Done button,
/// which rises below it once something has been chosen. Done takes the panel away, and from then on
/// nothing more is taken from it: a thing picked from a panel that is leaving would have nowhere to go.
class SlidingPanel {
public:
    struct Slide {
        float shownX;  ///< where it rests
        float goneX;   ///< where it leaves to, out of sight
        Seconds in{0.5F};
        Seconds out{0.5F};
        Ease easeComing = Ease::BackOut;
        Ease easeGoing = Ease::BackOut;
        /// Where Done goes down to, to wait for the next panel; without it, Done goes with the panel.
        std::optional<float> doneAwayY = std::nullopt;
    };

    /// `panel` has just been added where it waits, out of sight; it slides in at once, and `rested` is
    /// called once it is there.
    SlidingPanel(Scope& scope, Clip& panel, Node& done, Slide slide, std::function<void()> rested = {});

    /// Null once it has gone.
    Clip* view() const { return panel_.get(); }
    /// Its things may be taken: it is there and Done has not been pressed.
    bool offers() const { return view() && !closing_; }
    /// It offers them and has come to rest.
    bool resting() const { return offers() && rested_; }
    bool closing() const { return closing_; }

    /// The Done button comes up to that height, and answers.
    void showDone(float y, Seconds rise = Seconds{0.5F});
    /// Done answers only while it is up and the panel offers its things.
    bool doneAnswers() const { return offers() && doneUp_; }
    /// Done: the button goes down or away, the panel slides out and is removed, and then `gone`.
    void close(std::function<void()> gone = {});

private:
    Scope& scope_;
    Current panel_;
    Node& done_;
    Slide slide_;
    bool rested_ = false;
    bool closing_ = false;
    bool doneUp_ = false;
};

}  // namespace nolie
