#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace nolie {

enum class Orientation { Default, RotatedLeft, RotatedRight, UpsideDown };

struct Question {
    std::string title;
    std::string message;
    std::string yes;
    std::string no;
};

struct RepeatingNotification {
    int id = 0;
    std::string title;
    std::string text;
    std::chrono::seconds firstAfter{};
    std::chrono::seconds period{};
};

/// Local notifications of a phone or tablet.
class Notifications {
public:
    virtual ~Notifications() = default;
    virtual void cancel(int id) = 0;
    virtual void schedule(const RepeatingNotification& notification) = 0;
};

/// A device that can be turned, and asks before it turns the picture.
class OrientationRequests {
public:
    virtual ~OrientationRequests() = default;
    virtual Orientation current() const = 0;
    virtual bool stageIsWide() const = 0;
    /// `allow` answers each request. It replaces the one given before.
    virtual void onRequest(std::function<bool(Orientation wanted)> allow) = 0;
};

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void reportScreenView(const std::string& propertyId, const std::string& screen) = 0;
};

/// What the game asks of the system, apart from pictures, sound and storage.
class Device {
public:
    virtual ~Device() = default;

    /// A modal dialog. Closing it counts as no.
    virtual void ask(const Question& question, std::function<void(bool yes)> answer) = 0;
    virtual void quit() = 0;
    virtual void keepAwake() = 0;
    /// Opens an http or https page in the system's browser; false for any other address, or if refused.
    virtual bool openUrl(const std::string& address) = 0;

    /// Such as "ARM" or "x86".
    virtual std::string processorArchitecture() const = 0;
    /// Each is null where the device does not offer it.
    virtual Notifications* notifications() { return nullptr; }
    virtual OrientationRequests* orientationRequests() { return nullptr; }
    virtual Analytics* analytics() { return nullptr; }
};

/// An http or https address with a host, and without blanks or control characters. Other bytes, such as
/// those of letters in UTF-8, may stand in it.
inline bool isWebAddress(std::string_view address) {
    if (!address.starts_with("http://") && !address.starts_with("https://")) return false;
    const std::string_view rest = address.substr(address.find("//") + 2);
    // As bytes, since whether `char` has a sign differs between processors.
    for (const unsigned char letter : rest) {
        if (letter <= ' ' || letter == 127) return false;
    }
    return !rest.empty() && rest.front() != '/';
}

}  // namespace nolie
