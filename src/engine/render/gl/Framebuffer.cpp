/*
 * Owns a framebuffer and the renderbuffers made for it, while attached textures stay their
 * owner's. Attaching binds the framebuffer and leaves it bound, with its viewport set.
 */
#include "engine/render/gl/Framebuffer.h"

namespace tide::gl {

Framebuffer::Framebuffer(glm::ivec2 size) : _size(size) {
    glGenFramebuffers(1, &_name);
}

Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &_name);
    glDeleteRenderbuffers(static_cast<GLsizei>(_storage.size()), _storage.data());
}

void Framebuffer::Attach(GLenum attachment, const Texture& texture) const {
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.GetName(), 0);
}

void Framebuffer::AttachStorage(GLenum attachment, GLenum format) {
    // Kept in the list so that the destructor can delete it with the rest.
    GLuint& storage = _storage.emplace_back();
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorage(GL_RENDERBUFFER, format, _size.x, _size.y);
    Bind();
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _name);
    glViewport(0, 0, _size.x, _size.y);
}

void Framebuffer::CopyTo(const Framebuffer& target, GLbitfield mask, const Rect& area) const {
    target.Bind();
    // `Bind` has set the target for both reading and drawing, so the source must be put in for
    // reading afterwards.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _name);
    const glm::ivec2 min = area.IsEmpty() ? glm::ivec2() : glm::ivec2(area.GetMin());
    const glm::ivec2 max = area.IsEmpty() ? _size : glm::ivec2(area.GetMax());
    // Both rectangles are the same, so nothing is scaled; depth and stencil can only be copied
    // with `GL_NEAREST`.
    glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, mask, GL_NEAREST);
}

} // namespace tide::gl
