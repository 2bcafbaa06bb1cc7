#pragma once

#include "stage/stage.h"

namespace nolie {

/// A shower of coloured scraps over a rectangle. Made with `stage.make<Confetti>(attributes)`.
///
/// There are hundreds of pieces, so they are plain values and not nodes with tweens: where each one is
/// follows from the time, and all are drawn in one go.
class Confetti : public Node {
public:
    struct Attributes {
        float width;
        float height;
        std::vector<Colour> colors;
        std::size_t maxPieces;
    };

    Confetti(Stage& stage, Attributes attributes);

    /// New pieces come on every frame until the scope ends.
    void start(Scope& scope);
    std::size_t totalPieces() const { return pieces_.size(); }

private:
    struct ConfettiPiece {
        std::array<Point, 4> corners;
        Colour colour;
        float rotation;  ///< at the top; it lands turned as far the other way
        float x;
        float shift;
        float scale;
        Duration leaves;
        Duration lands;
    };

    void checkForAdditionalConfetti();
    void newConfetti();
    void paintContent(Canvas& canvas, const Matrix& transform, const Shade& shade) const override;

    Attributes attributes_;
    std::vector<ConfettiPiece> pieces_;
};

}  // namespace nolie
