#pragma once

#include <SDL_opengles2.h>

#include "platform/canvas.h"

// The OpenGL ES 2 functions that the canvas uses. They are looked up at run time, so the same program
// runs on an ES driver and on a desktop one.
// clang-format off
#define NOLIE_GL_FUNCTIONS(F) \
    F(ActiveTexture) F(AttachShader) F(BindAttribLocation) F(BindBuffer) F(BindFramebuffer) F(BindTexture) F(BlendFunc) \
    F(BufferData) F(CheckFramebufferStatus) F(Clear) F(ClearColor) F(CompileShader) F(CreateProgram) F(CreateShader) \
    F(DeleteFramebuffers) F(DeleteShader) F(DeleteTextures) F(Disable) F(DrawArrays) F(Enable) \
    F(EnableVertexAttribArray) F(Finish) F(FramebufferTexture2D) F(GenBuffers) F(GenFramebuffers) \
    F(GenTextures) F(GetIntegerv) F(GetProgramiv) F(GetString) F(GetUniformLocation) F(LinkProgram) F(ReadPixels) \
    F(Scissor) F(ShaderSource) F(TexImage2D) F(TexParameteri) F(Uniform1i) F(Uniform4fv) F(UseProgram) \
    F(VertexAttribPointer) F(Viewport)
// clang-format on

namespace nolie {

/// How textures are handed to the driver and kept by it.
struct PixelFormat {
    GLint kept = GL_RGBA;
    GLenum handed = GL_RGBA;
    ChannelOrder order = ChannelOrder::Rgba;
};

struct Gl {
    /// Needs a current context. Throws if the driver lacks a function.
    Gl();

#define NOLIE_GL_DECLARE(name) decltype(&gl##name) name = nullptr;
    NOLIE_GL_FUNCTIONS(NOLIE_GL_DECLARE)
#undef NOLIE_GL_DECLARE

    /// Blue first where the driver takes it so and can draw into it: a software renderer draws into such
    /// pictures, and copies upright rectangles of them several times faster than it samples others.
    PixelFormat textures;
    /// The driver draws with the processor.
    bool software = false;
};

/// What is done with each pixel of a texture.
enum class Program {
    Plain,   ///< copied
    Shaded,  ///< tinted and faded
    Shrunk,  ///< the same, from four samples, for a picture drawn much smaller than it is
    Filter,  ///< through a colour matrix
    Cover,   ///< how much of a glow's halo covers each pixel, worked out once into a picture of its own
    Glow,    ///< such a cover laid down, in the glow's colour and as strong as it is now
    Pair,    ///< tinted and faded over a second picture `under`, whose places are the vertices' spreads
    Faded,   ///< only faded or darkened: a product alone, which a software renderer draws much faster
    Flat,    ///< one colour, tinted and faded as white would be, and no picture read at all
};
inline constexpr int kProgramCount = 9;

struct Vertex {
    float x, y;              ///< from -1 to 1 across the target
    float u, v;              ///< from 0 to 1 across the texture
    float spreadU, spreadV;  ///< how far apart a program's samples lie
    float keep, alpha;       ///< of the shade
    float addR, addG, addB;
};

/// Throws if the driver cannot build it. Its uniforms are `vec4 settings[3]`; `picture` is the texture of
/// unit 0, and `under` that of unit 1.
GLuint buildProgram(const Gl& gl, Program program);
/// Describes `Vertex` for the bound buffer.
void describeVertices(const Gl& gl);

}  // namespace nolie
