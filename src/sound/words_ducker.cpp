#include "sound/words_ducker.h"

#include <algorithm>
#include <cmath>

namespace nolie {

double WordsDucker::step(bool wordsSound) {
    if (wordsSound) {
        holdLeft_ = holdFrames_;
        share_ = kUnderWords;
    } else if (holdLeft_ > 0) {
        --holdLeft_;
    } else if (share_ < 1) {
        // Equal steps in decibels, which the ear hears as an even rise; the mixer glides within each.
        const double perFrame = std::pow(1 / kUnderWords, 1.0 / std::max(releaseFrames_, 1));
        share_ = std::min(1.0, share_ * perFrame);
        if (share_ > 0.999) share_ = 1;
    }
    return share_;
}

void WordsDucker::reset() {
    holdLeft_ = 0;
    share_ = 1;
}

}  // namespace nolie
