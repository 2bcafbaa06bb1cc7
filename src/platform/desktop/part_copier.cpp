/*
 * Looks up the GLX calls through SDL and binds a copier to the display and drawable that are
 * current at that moment. The window's GLX context must therefore be current when `find` is
 * called. The copier keeps both handles without owning them, so they must outlive its use.
 */
#include "platform/desktop/part_copier.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <cstring>
#include <string_view>

namespace nolie {
namespace {

// GLX's own calls, looked up at run time like the rest of OpenGL, so that nothing links against GLX.
using CurrentContext = void* (*)();
using CurrentDisplay = Display* (*)();
using CurrentDrawable = XID (*)();
using QueryExtensions = const char* (*)(Display*, int);
using CopySubBuffer = void (*)(Display*, XID, int, int, int, int);

template <class Function>
Function lookUp(const char* name) {
    // The cast is unchecked: the type asked for must match the function named.
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

// Compares whole names between spaces, as a plain search would also accept a longer name that
// contains the wanted one. A null list counts as empty.
bool hasExtension(const char* all, std::string_view wanted) {
    for (std::string_view rest = all ? all : ""; !rest.empty();) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == wanted) return true;
        // The last name has no space after it, so the step is held to what remains.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

class GlxCopier : public PartCopier {
public:
    GlxCopier(Display* display, XID drawable, CopySubBuffer copy)
        : display_(display), drawable_(drawable), copy_(copy) {}

    // A part at y 10, 30 high, in a picture 100 high starts at row 60 from the bottom.
    void show(const GlCanvas::PixelBox& part, int pictureHeight) const override {
        // OpenGL counts rows from the bottom.
        copy_(display_, drawable_, part.x, pictureHeight - part.y - part.height, part.width, part.height);
    }

private:
    Display* display_;
    XID drawable_;
    CopySubBuffer copy_;
};

}  // namespace

std::unique_ptr<PartCopier> PartCopier::find(SDL_Window* window) {
    if (!window || std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return nullptr;
    // The context may have been made through EGL instead, which has no such copy.
    const auto context = lookUp<CurrentContext>("glXGetCurrentContext");
    const auto display = lookUp<CurrentDisplay>("glXGetCurrentDisplay");
    const auto drawable = lookUp<CurrentDrawable>("glXGetCurrentDrawable");
    const auto extensions = lookUp<QueryExtensions>("glXQueryExtensionsString");
    const auto copy = lookUp<CopySubBuffer>("glXCopySubBufferMESA");
    // The pointers are tested before `context` is called. An address alone does not prove support,
    // so the extension list is asked as well.
    if (!context || !display || !drawable || !extensions || !copy || !context()) return nullptr;
    Display* shown = display();
    if (!shown || !hasExtension(extensions(shown, DefaultScreen(shown)), "GLX_MESA_copy_sub_buffer"))
        return nullptr;
    return std::make_unique<GlxCopier>(shown, drawable(), copy);
}

}  // namespace nolie
