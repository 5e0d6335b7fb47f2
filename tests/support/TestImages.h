#pragma once

#include "platform/engine/Image.h"
#include "tests/support/TempFolder.h"

#include <GLES2/gl2.h>

namespace qf {

/// The bytes of a PNG file of one colour.
inline std::string pngOf(PixelSize size, Rgba color) {
    const TempFolder folder;
    Image(size, color).savePng(folder.path("image.png"));
    return folder.read("image.png");
}

/// What a texture of the current GL context holds, without its alpha.
inline Rgba firstTexelOf(unsigned texture) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const Rgba texel = Image::readFrame({1, 1}).pixel(0, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return texel;
}

} // namespace qf
