#pragma once

#include "platform/device.h"

namespace nolie {

/// A device on which nothing opens and nothing quits.
class QuietDevice : public Device {
public:
    void ask(const Question&, std::function<void(bool)> answer) override { answer(false); }
    void quit() override {}
    void keepAwake() override {}
    bool openUrl(const std::string&) override { return true; }
    std::string processorArchitecture() const override { return "x86"; }
};

}  // namespace nolie
