/*
 * Shows a number as a row of digit drawings, built anew whenever the value changes.
 */
#include "stage/number_field.h"

#include "stage/stage.h"

namespace nolie {

NumberField::NumberField(Stage& stage, std::string digits, float maxWidth)
    : Node(stage), digits_(std::move(digits)), maxWidth_(maxWidth) {
    // value_ starts at -1, so this 0 counts as a change and gets drawn.
    setValue(0);
}

void NumberField::setValue(long long value) {
    value = std::max(value, 0LL);
    if (value == value_) return;
    value_ = value;

    const auto row = stage().make<Node>();
    float width = 0;
    for (const char digit : std::to_string(value)) {
        const auto glyph = stage().make(digits_ + digit);
        const Rect box = glyph->localBounds();
        glyph->setName("");
        glyph->setX(width - box.x);
        width += box.width;
        row->add(glyph);
    }
    // With a maxWidth_ of 70, a row 100 wide is scaled to 0.7 and set at x = -35.
    const float scale = width > maxWidth_ ? maxWidth_ / width : 1;
    row->setScale(scale);
    row->setX(-width * scale / 2);
    if (!children().empty()) children().front()->remove();
    add(row);
}

}  // namespace nolie
