#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nolie {

class Clip;

/// How a character who is kept waiting grows impatient, and which of their voices have to be stopped.
struct Moods {
    /// From the label `mood` to the label `next`. A pose that waits with a prop has its moods on
    /// consecutive frames ("normal_book", "watch_book" …), and goes `step` frames on instead. Where the
    /// next mood is drawn at random or depends on the story, `choose` names it instead of `next`.
    /// A rung whose mood ends in "_" ("normal1_") is for that family alone, so that families may climb
    /// differently; put it before the rung of its plain mood.
    struct Rung {
        std::string_view mood;
        std::string_view next;
        int step;
        std::vector<std::string_view> cues;
        std::function<std::string(const Clip&)> choose = nullptr;
    };
    /// `stopCue` is sent on every frame on which the label lacks the word, unless the label is one that
    /// the voice spares.
    struct Voice {
        std::string_view word;
        std::string_view stopCue;
        std::vector<std::string_view> spare = {};
    };

    std::vector<Rung> ladder;
    std::vector<Voice> voices;
};

/// The character becomes one mood tenser by the ladder, and `send` hears the rung's cues; a label that
/// no rung knows stays as it is. Says whether a rung was climbed.
bool climb(Clip& character, const std::vector<Moods::Rung>& ladder,
           const std::function<void(std::string_view)>& send);

/// The small heroine watches, worries and sobs, then swings between the last two.
inline Moods fourMoods() {
    return {{{"normal", "watch", 1, {"watch"}},
             {"watch", "tense", 1, {"tense"}},
             {"tense", "sobbing", 1, {"sob"}},
             {"sobbing", "tense", -1, {"stopSob", "tense"}}},
            {{"watch", "stopWatch"}, {"tense", "stopTense"}, {"sob", "stopSob"}, {"laugh", "stopLaugh"}}};
}

/// The princess as a girl, or the heroine in some steps: "normal", then "tense", then she sobs and
/// swings back to "tense". `sobsBack` says which way a sobbing pose of a family goes.
inline Moods threeMoods(int sobsBack = -1) {
    return {{{"normal", "tense", 1, {"tense"}},
             {"tense", "sobbing", 1, {"sob"}},
             {"sobbing", "tense", sobsBack, {"tense"}}},
            {{"tense", "stopTense"}, {"sob", "stopSob"}, {"laugh", "stopLaugh"}}};
}

/// The newborn frets and cries, and her families of poses step on.
inline Moods newbornMoods() {
    return {{{"normal", "tense", 1, {}}, {"tense", "sobbing", 1, {}}, {"sobbing", "tense", 1, {}}}, {}};
}

/// Grown-ups and dwarfs turn tense once, and stay so.
inline Moods onceOnly(std::string_view tenseCue, std::string_view stopCue = {}) {
    Moods moods{{{"normal", "tense", 1, {tenseCue}}}, {}};
    if (!stopCue.empty()) moods.voices.push_back({"tense", stopCue});
    return moods;
}

inline Moods diduduMoods() { return onceOnly("diduduTense", "stopDiduduTense"); }
inline Moods vudazMoods() { return onceOnly("vudazTense", "stopVudazTense"); }

}  // namespace nolie
