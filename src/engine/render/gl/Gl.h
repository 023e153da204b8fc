#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace tide {
struct RenderStats;
}

/// Thin owners of OpenGL objects. All need a current context, from construction to destruction.
namespace tide::gl {

/// The draws made since the frame began.
RenderStats& GetFrameStats();

/// A software driver fills pixels on other threads, but begins only when it is told to. This tells it, so
/// that they work while this thread prepares what follows. It does nothing on a real device.
void StartFilling();
/// Lets the software driver free what it kept of the helpings that are filled, but for the last. It waits
/// for the last to be filled; call it when a frame is shown, as the driver has then filled it.
void LetGoOfFilledHelpings();
/// The helpings whose fences are still held.
[[nodiscard]] std::size_t CountHeldHelpings();

/// Confines drawing and clearing to a rectangle of whole pixels while it lives.
class Scissor {
public:
    explicit Scissor(const Rect& pixels);
    ~Scissor();
    Scissor(const Scissor&) = delete;
    Scissor& operator=(const Scissor&) = delete;
};

/// Draws the whole screen but for a hole of whole pixels, strip by strip. An empty hole takes a single call.
void DrawAround(const Rect& hole, const std::function<void()>& draw);
/// The up to four strips of the screen round a hole that is not empty.
void ForEachStripAround(const Rect& hole, const std::function<void(const Rect&)>& visit);

/// The shaders `shaders/<name>.vert` and `.frag` of the assets folder, linked. The version line, the
/// precisions and `defines` are put in front, and a line `#include "file"` is replaced by that file. A
/// missing or faulty shader is one logged error.
class Program {
public:
    explicit Program(std::string_view name, std::string_view defines = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// False when the program is faulty: draw nothing with it.
    [[nodiscard]] bool Use() const;

    // These set a uniform of the program in use. One that it lacks is ignored.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, Color value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    GLuint _name = 0;
};

/// A two-dimensional texture of one level, filtered linearly and clamped at its edges.
class Texture {
public:
    /// `format` is a sized one, such as `GL_RGBA8` or `GL_R8`. The texture is left bound.
    Texture(int width, int height, GLenum format = GL_RGBA8);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Replaces a rectangle with tightly packed bytes; `layout` is `GL_RGBA`, `GL_RG` or `GL_RED`.
    void Upload(int x, int y, int width, int height, const void* pixels, GLenum layout = GL_RGBA) const;
    void Bind(int unit = 0) const;
    [[nodiscard]] GLuint GetName() const { return _name; }

private:
    GLuint _name = 0;
};

/// One input of a vertex shader; its location is its place in the list. Integers arrive normalised.
struct Attribute {
    int size;
    GLenum type;
    std::size_t offset;
};

/// Indexed triangles on the device.
class Geometry {
public:
    Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes);
    ~Geometry();
    Geometry(const Geometry&) = delete;
    Geometry& operator=(const Geometry&) = delete;

    template <class Vertices> void Upload(const Vertices& vertices, std::span<const std::uint32_t> indices) {
        UploadVertices(std::as_bytes(std::span(vertices)));
        UploadIndices(std::as_bytes(indices));
    }
    void UploadVertices(std::span<const std::byte> vertices) const;
    /// Of 32 bits each.
    void UploadIndices(std::span<const std::byte> indices);

    /// Both count toward the frame's figures.
    void Draw() const { Draw(0, _indexCount); }
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    GLuint _vertexArray = 0;
    GLuint _vertexBuffer = 0;
    GLuint _indexBuffer = 0;
    std::size_t _indexCount = 0;
};

} // namespace tide::gl
