#pragma once

namespace nolie {

/// How far what plays under words is lowered, frame by frame, as a broadcaster's ducker does it: down at
/// once when words begin, held there for a while after they end, so that the short breaths between two
/// lines do not let the music bob up, and then let go smoothly, a decibel a frame.
class WordsDucker {
public:
    /// The share of its volume that a sound keeps under words (-8 dB).
    static constexpr double kUnderWords = 0.4;

    /// `holdFrames` after the words before the share begins to rise again, over `releaseFrames`.
    constexpr WordsDucker(int holdFrames, int releaseFrames)
        : holdFrames_(holdFrames), releaseFrames_(releaseFrames) {}

    /// Once a frame, and whenever words begin. Gives the share, from `kUnderWords` to 1.
    double step(bool wordsSound);
    /// Back to full at once: nothing is left to make room for.
    void reset();
    double share() const { return share_; }

private:
    int holdFrames_;
    int releaseFrames_;
    int holdLeft_ = 0;
    double share_ = 1;
};

}  // namespace nolie
