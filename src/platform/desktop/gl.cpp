/*
 * Loads the driver's functions, picks the texture format and builds the shader programs that the
 * drawing code uses. Constructing `Gl` needs a current OpenGL context, and the other functions
 * here call the driver through it. The vertex layout is agreed on in three places that must change
 * together: the attributes in the vertex shader, the numbers bound in `buildProgram` and the
 * offsets in `describeVertices`.
 */
#include "platform/desktop/gl.h"

#include <SDL_video.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace nolie {
namespace {

// Put before both shaders, as the varyings must be declared alike in the two for the program to
// link.
constexpr const char* kCommon = R"(
#ifdef GL_ES
precision highp float;
#endif
varying vec2 spot;
varying vec2 spread;
varying vec2 keepAlpha;
varying vec3 add;
varying vec4 fade;
)";

// Positions come in the driver's coordinates already. `fade` is the shade without its added
// colour, worked out per vertex to spare the pixels the work: keep 0.5 and alpha 0.5 give 0.25 for
// the colours and 0.5 for alpha.
constexpr const char* kVertexShader = R"(
attribute vec4 inPlace;
attribute vec4 inShade;
attribute vec3 inAdd;
void main() {
    gl_Position = vec4(inPlace.xy, 0.0, 1.0);
    spot = inPlace.zw;
    spread = inShade.xy;
    keepAlpha = inShade.zw;
    add = inAdd;
    fade = vec4(vec3(inShade.z * inShade.w), inShade.w);
}
)";

// Colours are premultiplied throughout, which is what keeps edges free of dark fringes.
constexpr const char* kFragmentStart = R"(
uniform sampler2D picture;
uniform sampler2D under;
uniform vec4 settings[3];
vec4 at(vec2 away) { return texture2D(picture, spot + away * spread); }
vec4 shaded(vec4 pixel) { return vec4(pixel.rgb * keepAlpha.x + add * pixel.a, pixel.a) * keepAlpha.y; }
// How much of a glow covers a pixel: samples along a sunflower spiral, which is denser towards its middle.
float cover() {
    float sum = 0.0;
    for (int i = 0; i < 24; ++i) {
        float turn = float(i) * 2.39996;
        sum += at(vec2(cos(turn), sin(turn)) * pow((float(i) + 0.5) / 24.0, 0.8)).a;
    }
    return sum / 24.0;
}
void main() {
)";

// Indexed by the value of `Program`, so the order must follow that enum; each body also closes the
// brace of `main` opened above. The filter clamps colours to the pixel's alpha, as a premultiplied
// colour may not exceed it. For a pair, `spread` holds the place in the second picture instead of
// a sample distance: where the upper one has alpha 0.25, the lower one shows at 0.75.
constexpr std::array<const char*, kProgramCount> kFragmentBodies{
    "gl_FragColor = texture2D(picture, spot); }",
    "gl_FragColor = shaded(texture2D(picture, spot)); }",
    R"(gl_FragColor = shaded((at(vec2(-1.0, -1.0)) + at(vec2(1.0, -1.0)) + at(vec2(-1.0, 1.0)) + at(vec2(1.0, 1.0))) / 4.0); })",
    R"(vec4 pixel = texture2D(picture, spot);
       vec3 filtered = vec3(dot(settings[0], pixel), dot(settings[1], pixel), dot(settings[2], pixel));
       gl_FragColor = shaded(vec4(clamp(filtered, 0.0, pixel.a), pixel.a)); })",
    "gl_FragColor = vec4(cover()); }",
    R"(gl_FragColor = shaded(vec4(settings[0].rgb, 1.0) * min(1.0, texture2D(picture, spot).a * settings[0].a)); })",
    R"(vec4 over = shaded(texture2D(picture, spot));
       gl_FragColor = over + texture2D(under, spread) * (1.0 - over.a); })",
    "gl_FragColor = texture2D(picture, spot) * fade; }",
    "gl_FragColor = vec4(vec3(keepAlpha.x) + add, 1.0) * keepAlpha.y; }",
};

void attachShader(const Gl& gl, GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = gl.CreateShader(kind);
    const char* text = source.c_str();
    gl.ShaderSource(shader, 1, &text, nullptr);
    gl.CompileShader(shader);
    gl.AttachShader(program, shader);
    // Only marks it for deletion: the driver keeps the shader for as long as it is attached to the
    // program.
    gl.DeleteShader(shader);
}

/// Whether the driver can draw into a texture of that format.
bool drawsInto(const Gl& gl, const PixelFormat& format) {
    GLuint texture = 0, framebuffer = 0;
    GLint bound = 0;
    // The caller's framebuffer is remembered and bound again below; the texture binding is not,
    // and is left at 0.
    gl.GetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    gl.GenTextures(1, &texture);
    gl.BindTexture(GL_TEXTURE_2D, texture);
    gl.TexImage2D(GL_TEXTURE_2D, 0, format.kept, 4, 4, 0, format.handed, GL_UNSIGNED_BYTE, nullptr);
    gl.GenFramebuffers(1, &framebuffer);
    gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const bool complete = gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl.BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    gl.DeleteFramebuffers(1, &framebuffer);
    gl.DeleteTextures(1, &texture);
    return complete;
}

PixelFormat fastestFormat(const Gl& gl) {
    const auto text = [&gl](GLenum name) {
        const auto* found = reinterpret_cast<const char*>(gl.GetString(name));
        return std::string_view(found ? found : "");
    };
    // Desktop drivers have taken blue first since OpenGL 1.2; ES ones with an extension, under its own name.
    const bool es = text(GL_VERSION).starts_with("OpenGL ES");
    if (es && text(GL_EXTENSIONS).find("GL_EXT_texture_format_BGRA8888") == std::string_view::npos) return {};
    // The ES extension wants blue first as the kept format too, while desktop OpenGL keeps RGBA
    // and takes blue first only as the order of the bytes handed over.
    const PixelFormat blueFirst{es ? GL_BGRA_EXT : GL_RGBA, GL_BGRA_EXT, ChannelOrder::Bgra};
    // Tried out, since a format that can be uploaded need not be one that can be drawn into.
    return drawsInto(gl, blueFirst) ? blueFirst : PixelFormat{};
}

}  // namespace

Gl::Gl() {
#define NOLIE_GL_LOAD(name)                                                     \
    name = reinterpret_cast<decltype(name)>(SDL_GL_GetProcAddress("gl" #name)); \
    if (!name) throw std::runtime_error("the graphics driver lacks gl" #name);
    NOLIE_GL_FUNCTIONS(NOLIE_GL_LOAD)
#undef NOLIE_GL_LOAD
    textures = fastestFormat(*this);
    const auto* renderer = reinterpret_cast<const char*>(GetString(GL_RENDERER));
    const std::string_view name(renderer ? renderer : "");
    software =
        std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software", "SwiftShader"},
                            [&name](const char* word) { return name.find(word) != std::string_view::npos; });
}

GLuint buildProgram(const Gl& gl, Program program) {
    const GLuint built = gl.CreateProgram();
    attachShader(gl, built, GL_VERTEX_SHADER, std::string(kCommon) + kVertexShader);
    attachShader(gl, built, GL_FRAGMENT_SHADER,
                 std::string(kCommon) + kFragmentStart + kFragmentBodies[static_cast<int>(program)]);
    // Numbers bound to attributes take effect only at the next link, so this has to come before
    // it.
    gl.BindAttribLocation(built, 0, "inPlace");
    gl.BindAttribLocation(built, 1, "inShade");
    gl.BindAttribLocation(built, 2, "inAdd");
    gl.LinkProgram(built);

    GLint linked = 0;
    gl.GetProgramiv(built, GL_LINK_STATUS, &linked);
    // A shader that failed to compile shows up here as well, since the program then cannot link.
    if (!linked) throw std::runtime_error("the graphics driver cannot build the game's shaders");
    // A uniform is set on the program in use, so this one is made current and stays so. `picture`
    // keeps the default unit 0; in programs that do not read `under` the location is -1, which the
    // driver ignores.
    gl.UseProgram(built);
    gl.Uniform1i(gl.GetUniformLocation(built, "under"), 1);
    return built;
}

// Applies to the vertex buffer bound at the time of the call, within which the offsets count. Each
// run of floats relies on the order of the fields in `Vertex`: the four from `x` fill `inPlace`,
// the four from `spreadU` fill `inShade`, and the three from `addR` fill `inAdd`.
void describeVertices(const Gl& gl) {
    const auto describe = [&gl](GLuint index, GLint floats, std::size_t offset) {
        gl.EnableVertexAttribArray(index);
        gl.VertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                               reinterpret_cast<void*>(offset));
    };
    describe(0, 4, offsetof(Vertex, x));
    describe(1, 4, offsetof(Vertex, spreadU));
    describe(2, 3, offsetof(Vertex, addR));
}

}  // namespace nolie
