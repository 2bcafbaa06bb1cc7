/*
 * Plain values for points, upright boxes and affine transforms, with y growing downwards. A
 * transform maps points and boxes, transforms chain by multiplication, and the inverse leads back.
 * Boxes with no width or height, or a negative one, count as empty, and the box operations rely on
 * that instead of reporting failure.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nolie {

struct Point {
    float x = 0;
    float y = 0;

    friend bool operator==(Point, Point) = default;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
    float length() const { return std::hypot(x, y); }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // Compares the floats exactly, with no tolerance for rounding.
    friend bool operator==(const Rect&, const Rect&) = default;
    float right() const { return x + width; }
    float bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    // All four edges belong to the box, so a point on the edge between two neighbours lies in
    // both, although overlaps says that they do not overlap.
    bool contains(Point p) const {
        return !empty() && p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom();
    }
    bool overlaps(const Rect& other) const { return !intersected(other).empty(); }
    // Even an empty box gains an area: one of no size at (5, 5) grown by 2 becomes 4 by 4 at (3,
    // 3).
    Rect grown(float by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }

    Rect intersected(const Rect& other) const {
        const float left = std::max(x, other.x), top = std::max(y, other.y);
        // Boxes that lie apart give a negative size, which empty() recognises: x from 0 to 10 and
        // from 20 to 30 gives a width of -10.
        return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    }

    /// An empty rectangle adds nothing.
    Rect united(const Rect& other) const {
        // The position of an empty box is ignored, so boxes can be gathered starting from Rect{}
        // without drawing in the origin.
        if (empty()) return other;
        if (other.empty()) return *this;
        const float left = std::min(x, other.x), top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }
};

/// The stage in points. It is stretched to fill the window.
inline constexpr Rect kStage{0, 0, 800, 480};

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

/// An affine transform, with SVG's letters. `outer * inner` applies `inner` first.
struct Matrix {
    // A point maps to (a x + c y + e, b x + d y + f); the defaults leave it where it is.
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }

    /// Scales, then turns clockwise, then moves.
    static Matrix placement(Point at, float degrees, float scaleX, float scaleY) {
        if (degrees == 0) return {scaleX, 0, 0, scaleY, at.x, at.y};
        const float cos = std::cos(degrees * kRadiansPerDegree), sin = std::sin(degrees * kRadiansPerDegree);
        return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, at.x, at.y};
    }

    Point origin() const { return {e, f}; }
    float determinant() const { return a * d - b * c; }
    // The geometric mean of the two scales: 2 and 8 give 4. Mirroring makes the determinant
    // negative, hence the absolute value.
    float meanScale() const { return std::sqrt(std::abs(determinant())); }

    Point operator*(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }

    Matrix operator*(const Matrix& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b,     a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.e + c * m.f + e, b * m.e + d * m.f + f};
    }

    /// The upright box around the transformed rectangle; a mirrored box comes out normalised.
    Rect operator*(const Rect& r) const {
        if (r.empty()) return {};
        const Point middle = *this * r.centre();
        // Absolute values add up the reach of both sides about the centre, so a quarter turn makes
        // 100 by 40 into 40 by 100.
        const float width = std::abs(a) * r.width + std::abs(c) * r.height;
        const float height = std::abs(b) * r.width + std::abs(d) * r.height;
        return {middle.x - width / 2, middle.y - height / 2, width, height};
    }

    /// A flattened transform has no inverse; it sends every point far off the stage.
    Matrix inverse() const {
        const float det = determinant();
        if (std::abs(det) < 1e-12F) return {0, 0, 0, 0, -1e9F, -1e9F};
        // Doubling and then moving by 10 has the determinant 4 and the inverse a = 0.5, e = -5,
        // which takes x = 12 back to 1.
        return {d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
    }
};

}  // namespace nolie
