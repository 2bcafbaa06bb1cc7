#pragma once

#include "stage/node.h"

namespace nolie {

/// A whole number, centred on the field's origin and shrunk if it would be too wide.
/// Made with `stage.make<NumberField>("ui/digit", 70)`, for the drawings "ui/digit0" to "ui/digit9".
class NumberField : public Node {
public:
    NumberField(Stage& stage, std::string digits, float maxWidth);

    long long value() const { return value_; }
    /// A negative value shows as 0.
    void setValue(long long value);

private:
    std::string digits_;
    float maxWidth_;
    long long value_ = -1;
};

}  // namespace nolie
