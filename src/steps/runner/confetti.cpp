/*
 * Keeps a list of falling pieces whose looks and times are drawn at random once, when a piece is
 * made. The frame callback removes the landed ones and adds new ones while there is room. Painting
 * changes nothing: it works out each piece's place from the stage's time, its start and its
 * landing.
 */
#include "steps/runner/confetti.h"

namespace nolie {
namespace {

constexpr float kAveragePieceDivider = 2.3145F;
constexpr float kMaxSize = 8;
constexpr float kSlowestFall = 135;      // points a second
constexpr float kShortestFall = 0.001F;  // of the longest

/// One corner on each side of a square about the origin.
std::array<Point, 4> randomCorners(Random& random) {
    constexpr float half = kMaxSize / 2;
    const auto along = [&] { return random.fraction() * kMaxSize - half; };
    // The corners go round the square side by side, so the outline does not cross itself.
    return {{{along(), -half}, {half, along()}, {along(), half}, {-half, along()}}};
}

}  // namespace

Confetti::Confetti(Stage& stage, Attributes attributes) : Node(stage), attributes_(std::move(attributes)) {}

void Confetti::start(Scope& scope) {
    newConfetti();
    // The callback holds a share of the shower, which keeps it alive for as long as the callback
    // exists.
    scope.onFrame([shower = share(*this)] { shower->checkForAdditionalConfetti(); });
}

void Confetti::checkForAdditionalConfetti() {
    std::erase_if(pieces_, [now = stage().now()](const ConfettiPiece& piece) { return piece.lands <= now; });
    // The limit is tested before a batch and not within it, so a batch may pass it: 999 pieces of
    // 1000 and a batch of 3 make 1002.
    if (pieces_.size() >= attributes_.maxPieces) return;
    // For 1000 pieces and a height of 768 this is about 3.01, so 3 a frame. For 300 it is 0.9,
    // which would round down to none; hence the minimum of one.
    const float perFrame =
        static_cast<float>(attributes_.maxPieces) / (attributes_.height / kAveragePieceDivider);
    for (int batch = std::max(1, static_cast<int>(perFrame)); batch > 0; --batch) newConfetti();
}

void Confetti::newConfetti() {
    Random& random = stage().random();
    const float longestFall = attributes_.height / kSlowestFall;
    const float direction = random.coin() ? 1 : -1;
    // For a height of 675 the longest fall is 5 seconds. Falls last from that down to 5
    // milliseconds, and the start is put off by up to 5 seconds so that the pieces do not set off
    // together.
    const float fallTime = longestFall * std::lerp(1.0F, kShortestFall, random.fraction());
    const Duration leaves = stage().now() + durationOf(random.fraction() * longestFall);
    pieces_.push_back({
        .corners = randomCorners(random),
        .colour = attributes_.colors.empty() ? Colour{} : random.pick(attributes_.colors),
        .rotation = std::floor(random.fraction() * 720 * direction),
        .x = std::floor(random.fraction() * attributes_.width),
        .shift = std::round(random.fraction() * 30) * direction,
        .scale = random.fraction() * 1.5F,
        .leaves = leaves,
        .lands = leaves + durationOf(fallTime),
    });
}

void Confetti::paintContent(Canvas& canvas, const Matrix& transform, const Shade& shade) const {
    const Duration now = stage().now();
    for (const ConfettiPiece& piece : pieces_) {
        // A piece still waiting to leave is in the list and counts towards the limit, but is not
        // drawn. Past this test lands is later than leaves, so the division below is sound.
        if (now <= piece.leaves || now >= piece.lands) continue;
        const float way = std::chrono::duration<float>(now - piece.leaves) / (piece.lands - piece.leaves);
        const Point at{piece.x + piece.shift * way, std::lerp(-kMaxSize, attributes_.height + kMaxSize, way)};
        // The turn runs evenly from rotation to its opposite: 90 degrees at the top, 0 halfway,
        // -90 at the end.
        const Matrix place = Matrix::placement(at, piece.rotation * (1 - 2 * way), piece.scale, piece.scale);
        canvas.fillPolygon(piece.corners, transform * place, shade * Shade::tint(piece.colour, 1));
    }
}

}  // namespace nolie
