#pragma once

#include <memory>

#include "stage/clip.h"

namespace nolie {

/// Whichever instance of a character is in play now, as a scene keeps it: `currentBaby = &nolie2;`.
/// It is read like a pointer, and it answers null once that clip has been freed, so that nobody who
/// keeps it (a channel, a beat) can reach a clip that a pose change or a removal has rebuilt.
class Current {
public:
    Current() = default;
    Current(Clip* clip) { *this = clip; }   // NOLINT(google-explicit-constructor): it stands for a pointer
    Current(Clip& clip) { *this = &clip; }  // NOLINT(google-explicit-constructor)

    Current& operator=(Clip* clip) {
        clip_ = clip ? std::static_pointer_cast<Clip>(clip->shared_from_this()) : std::weak_ptr<Clip>();
        return *this;
    }
    Current& operator=(Clip& clip) { return *this = &clip; }
    Current& operator=(std::nullptr_t) { return *this = static_cast<Clip*>(nullptr); }

    Clip* get() const { return clip_.lock().get(); }
    Clip* operator->() const { return get(); }
    operator Clip*() const { return get(); }  // NOLINT(google-explicit-constructor)

private:
    std::weak_ptr<Clip> clip_;
};

}  // namespace nolie
