/*
 * Folds hue, saturation, contrast and brightness into one colour matrix, so that a filter costs
 * the same however many of them are set.
 */
#include "stage/colour_filter.h"

#include "platform/geometry.h"

namespace nolie {

ColourMatrix colourFilter(const ColourAdjustment& adjustment) {
    constexpr std::array<float, 3> luminance{0.213F, 0.715F, 0.072F};
    // A quarter turn of the hue that leaves the luminance alone.
    constexpr std::array<std::array<float, 3>, 3> quarterTurn{
        {{-0.213F, -0.715F, 0.928F}, {0.143F, 0.140F, -0.283F}, {-0.787F, 0.715F, 0.072F}}};

    const float saturation = 1 + adjustment.saturation / 100, contrast = 1 + adjustment.contrast / 100;
    const float cos = std::cos(adjustment.hue * kRadiansPerDegree);
    const float sin = std::sin(adjustment.hue * kRadiansPerDegree);

    ColourMatrix matrix{};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const float same = row == column ? 1 : 0;
            // With hue 0 this is `same` minus the luminance, so saturation 0 gives back the
            // identity, and -100 leaves three equal rows, which is grey.
            const float chroma = cos * (same - luminance[column]) + sin * quarterTurn[row][column];
            matrix[row][column] = contrast * (luminance[column] + saturation * chroma);
        }
        // Contrast turns about the middle: at -100 the factor is 0 and the offset 0.5.
        matrix[row][3] = (1 - contrast) / 2 + adjustment.brightness / 255;
    }
    return matrix;
}

}  // namespace nolie
