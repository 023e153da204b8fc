/*
 * Wraps the GL objects that drawing needs, and paces the work handed to a software driver.
 * `Geometry::Draw` counts each draw in the frame's statistics and adds its triangles to those
 * waiting; when enough wait, `StartFilling` sends them off and, on the software driver, fences
 * them. `LetGoOfFilledHelpings` later deletes all those fences but the newest. Statistics and
 * fences are shared by everything drawn in a run. A program whose shaders fail is logged and stays
 * empty, which `Use` reports.
 */
#include "engine/render/gl/Gl.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Screen.h"

#include <array>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace tide::gl {

namespace {

// GLSL wants the version before all else, so any defines go after this. Fragment shaders have no
// default precision for floats, and shadow samplers have none in either stage.
constexpr std::string_view PREAMBLE = "#version 300 es\n"
                                      "precision highp float;\n"
                                      "precision highp int;\n"
                                      "precision highp sampler2DShadow;\n";
constexpr std::string_view INCLUDE = "#include \"";

/// Each start costs the filling threads a meeting, so they are given work in helpings of this size.
constexpr int TRIANGLES_PER_HELPING = 3000;

constexpr GLuint64 ONE_SECOND = 1'000'000'000;
/// Drawing that shows no frame lets go of its helpings once it holds this many.
constexpr std::size_t MOST_HELD_HELPINGS = 64;

/// What is known of the driver, and the helpings it has been given.
///
/// The software driver lets go of a helping's fence the moment it sees the fence passed, which can be
/// while the filling thread that passed it is still signalling it; that thread then writes into freed
/// memory. So each helping is fenced by us as well, and a fence is deleted only once a later one has
/// passed: every filling thread has then left the earlier ones.
struct Device {
    // It owns its fences, so a copy would delete them twice.
    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        if (!helpings.empty()) {
            // Fences of one context pass in order, so waiting for the newest covers the older
            // ones.
            glClientWaitSync(helpings.back(), GL_SYNC_FLUSH_COMMANDS_BIT, ONE_SECOND);
        }
        for (GLsync each : helpings) {
            glDeleteSync(each);
        }
    }

    // Asked once, when the record is made, so a context must be current by then.
    bool isSoftware =
        std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
    // Triangles drawn since the last start.
    int trianglesWaiting = 0;
    // One fence for each helping, oldest first.
    std::vector<GLsync> helpings;
};

RunLocal<RenderStats> frameStats;
RunLocal<Device> device;

// Gives a shader's text with its includes pasted in, however deep they nest. Every name is taken
// from the shaders folder, even inside an included file. A file that cannot be opened throws,
// which `Program` turns into a logged error.
std::string ReadSource(const std::string& name) {
    std::ifstream file(Assets::GetFolder() / "shaders" / name);
    if (!file) {
        throw std::runtime_error("cannot read shaders/" + name);
    }
    std::string source;
    for (std::string line; std::getline(file, line);) {
        const bool isInclude = line.starts_with(INCLUDE);
        // For `#include "noise.glsl"` the name starts at 10 and the last quote is at 20, so 10
        // characters are taken.
        source +=
            isInclude ? ReadSource(line.substr(INCLUDE.size(), line.rfind('"') - INCLUDE.size())) : line;
        source += '\n';
    }
    return source;
}

void AttachShader(GLuint program, GLenum stage, const std::string& file, std::string_view defines) {
    const std::string source = std::string(PREAMBLE).append(defines) + '\n' + ReadSource(file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // Attached before the check, so that a shader that fails to compile is freed with its program.
    glAttachShader(program, shader);
    glDeleteShader(shader); // It lives on until the program goes.

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        std::array<char, 1024> reason{};
        glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
        throw std::runtime_error(file + ": " + reason.data());
    }
}

void Link(GLuint program) {
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 1024> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        throw std::runtime_error(reason.data());
    }
}

} // namespace

RenderStats& GetFrameStats() {
    return *frameStats;
}

// Sends the waiting draws to the device. Only the software driver needs the fence, but the count
// starts over on any driver.
void StartFilling() {
    if (device->isSoftware) {
        glFlush();
        device->helpings.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
        if (device->helpings.size() >= MOST_HELD_HELPINGS) {
            LetGoOfFilledHelpings();
        }
    }
    device->trianglesWaiting = 0;
}

void LetGoOfFilledHelpings() {
    std::vector<GLsync>& helpings = device->helpings;
    // The newest fence has no later one to prove that the filling threads have left it, so a lone
    // fence stays.
    if (helpings.size() < 2) {
        return;
    }
    // The fence was made after the flush, so it may still be queued here; the flag sends it off,
    // or the wait might run its full second.
    glClientWaitSync(helpings.back(), GL_SYNC_FLUSH_COMMANDS_BIT, ONE_SECOND);
    for (auto each = helpings.begin(); each != helpings.end() - 1; ++each) {
        glDeleteSync(*each);
    }
    // Of 64 fences, 63 go and the newest stays for the next call.
    helpings.erase(helpings.begin(), helpings.end() - 1);
}

std::size_t CountHeldHelpings() {
    return device->helpings.size();
}

// Limits drawing to whole pixels, counted from the bottom left, for as long as it lives.
Scissor::Scissor(const Rect& pixels) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(RoundToInt(pixels.position.x), RoundToInt(pixels.position.y), RoundToInt(pixels.size.x),
              RoundToInt(pixels.size.y));
}

Scissor::~Scissor() {
    // The test is turned off rather than put back as it was, so scissors must not be nested.
    glDisable(GL_SCISSOR_TEST);
}

void ForEachStripAround(const Rect& hole, const std::function<void(const Rect&)>& visit) {
    const Vec2 min = hole.GetMin();
    const Vec2 max = hole.GetMax();
    const Vec2 screen = Screen::GetSize();
    // Below and above run the full width, and left and right fill only the hole's height, so no
    // pixel is visited twice. On a 100 by 60 screen, a hole from (20, 10) to (50, 40) leaves 1000
    // + 2000 + 600 + 1500 = 5100 pixels, which is 6000 less the hole's 900.
    for (const Rect& strip :
         {Rect::FromCorners({0, 0}, {screen.x, min.y}), Rect::FromCorners({0, max.y}, screen),
          Rect::FromCorners({0, min.y}, {min.x, max.y}),
          Rect::FromCorners({max.x, min.y}, {screen.x, max.y})}) {
        // A hole that touches an edge of the screen leaves no strip there.
        if (!strip.IsEmpty()) {
            visit(strip);
        }
    }
}

// `draw` may run up to four times, once for each strip, so it must give the same picture each
// time. With no hole it runs once, without a scissor.
void DrawAround(const Rect& hole, const std::function<void()>& draw) {
    if (hole.IsEmpty()) {
        draw();
        return;
    }
    ForEachStripAround(hole, [&draw](const Rect& strip) {
        const Scissor within(strip);
        draw();
    });
}

Program::Program(std::string_view name, std::string_view defines) : _name(glCreateProgram()) {
    try {
        AttachShader(_name, GL_VERTEX_SHADER, std::string(name) + ".vert", defines);
        AttachShader(_name, GL_FRAGMENT_SHADER, std::string(name) + ".frag", defines);
        Link(_name);
    } catch (const std::runtime_error& failure) {
        Log::Error("Shader \"{}\" cannot be used: {}", name, failure.what());
        // Zero marks the program as unusable, and GL ignores the deletion of 0 in the destructor.
        glDeleteProgram(std::exchange(_name, 0));
    }
}

Program::~Program() {
    glDeleteProgram(_name);
}

// Call it before `Set`, since uniforms go to the program in use. When it is false there is nothing
// to draw with.
bool Program::Use() const {
    glUseProgram(_name);
    return _name != 0;
}

void Program::Set(const char* uniform, int value) const {
    // A uniform that the shader lacks or does not use has the location -1, which GL silently
    // ignores; the other overloads rely on this too.
    glUniform1i(glGetUniformLocation(_name, uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(_name, uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) const {
    glUniform2f(glGetUniformLocation(_name, uniform), value.x, value.y);
}

void Program::Set(const char* uniform, Vec3 value) const {
    glUniform3f(glGetUniformLocation(_name, uniform), value.x, value.y, value.z);
}

void Program::Set(const char* uniform, Vec4 value) const {
    glUniform4f(glGetUniformLocation(_name, uniform), value.x, value.y, value.z, value.w);
}

void Program::Set(const char* uniform, Color value) const {
    Set(uniform, Vec4(value.r, value.g, value.b, value.a));
}

void Program::Set(const char* uniform, const Mat4& value) const {
    // The floats go as they lie, column by column, so GL need not transpose them.
    glUniformMatrix4fv(glGetUniformLocation(_name, uniform), 1, GL_FALSE, &value[0][0]);
}

Texture::Texture(int width, int height, GLenum format) {
    glGenTextures(1, &_name);
    Bind();
    // One level in fixed storage: uploads can change the pixels, but not the size or the format.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Without clamping, linear filtering would blend the opposite edge into the border.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
    glDeleteTextures(1, &_name);
}

void Texture::Upload(int x, int y, int width, int height, const void* pixels, GLenum layout) const {
    Bind();
    // Rows are packed tight. With GL's default of 4, rows of 5 one-byte pixels would be read 8
    // bytes apart.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, layout, GL_UNSIGNED_BYTE, pixels);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, _name);
}

// Describes the vertex layout once, in the vertex array. Attributes take locations 0, 1, 2 and on
// in the order of the list, which the shaders' inputs must match.
Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // The vertex array remembers this binding, so it has to be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);

    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // Types other than float are normalised, so a signed byte of 127 reaches the shader as 1.
        glVertexAttribPointer(location++, attribute.size, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(vertexSize),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

Geometry::~Geometry() {
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
}

void Geometry::UploadVertices(std::span<const std::byte> vertices) const {
    // The vertex array does not hold this binding, so it is enough to bind the buffer alone.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_DYNAMIC_DRAW);
}

void Geometry::UploadIndices(std::span<const std::byte> indices) {
    // Brings back its own index buffer, and keeps the upload out of whichever geometry was bound
    // before.
    glBindVertexArray(_vertexArray);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices), indices.data(), GL_DYNAMIC_DRAW);
    // Indices take four bytes each, so 24 bytes make 6 indices, or two triangles.
    _indexCount = indices.size() / sizeof(std::uint32_t);
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    if (indexCount == 0) {
        return;
    }
    glBindVertexArray(_vertexArray);
    // GL takes the start in bytes: a first index of 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    ++frameStats->drawCalls;
    const auto triangles = static_cast<int>(indexCount / 3);
    frameStats->triangles += triangles;
    device->trianglesWaiting += triangles;
    // A draw is never split: three of 1200 triangles start the filling at 3600.
    if (device->trianglesWaiting >= TRIANGLES_PER_HELPING) {
        StartFilling();
    }
}

} // namespace tide::gl
