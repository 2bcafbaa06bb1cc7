#pragma once

#include "stage/stage.h"

namespace nolie {

/// A full-stage picture of the host's own. It is on top of the stage from its making to its end.
class Overlay {
public:
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;
    ~Overlay() { remove(); }

    /// Takes it off the stage and ends all that it has running, even from inside one of its own handlers.
    void remove() {
        scope_.end();
        if (view_) view_->remove();
    }

protected:
    explicit Overlay(Stage& stage) : scope_(stage) {}

    Scope& scope() { return scope_; }
    Clip& view() const { return *view_; }
    /// Builds the layout or clip with the scope's script, in place of the one shown before.
    void show(std::string_view symbol, std::string name) {
        if (view_) view_->remove();
        view_ = scope_.build(symbol);
        view_->setName(std::move(name));
        scope_.stage().root().add(view_);
    }

private:
    Scope scope_;
    std::shared_ptr<Clip> view_;
};

/// Removes the overlay, if there is one, and frees it and its textures at the end of the frame.
template <class Kind>
void dismiss(Stage& stage, std::unique_ptr<Kind>& overlay) {
    if (!overlay) return;
    overlay->remove();
    stage.retire(std::move(overlay));
    stage.releaseTexturesAfterFrame();
}

}  // namespace nolie
