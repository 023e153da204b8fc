#pragma once

#include "engine/render/gl/Gl.h"

#include <glm/ext/vector_int2.hpp>

#include <vector>

namespace tide::gl {

/// A place to draw other than the screen.
class Framebuffer {
public:
    explicit Framebuffer(glm::ivec2 size);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    /// The texture must outlive the framebuffer.
    void Attach(GLenum attachment, const Texture& texture) const;
    /// Attaches storage that can be drawn to and copied, but not sampled.
    void AttachStorage(GLenum attachment, GLenum format);

    /// Also sets the viewport.
    void Bind() const;
    /// Copies the buffers in `mask` to a framebuffer of the same size, and leaves that one bound. `area` is
    /// in whole pixels; an empty one is the whole.
    void CopyTo(const Framebuffer& target, GLbitfield mask, const Rect& area = {}) const;

    [[nodiscard]] glm::ivec2 GetSize() const { return _size; }

private:
    GLuint _name = 0;
    glm::ivec2 _size;
    std::vector<GLuint> _storage;
};

} // namespace tide::gl
