/*
 * Creates, fills and binds the GL objects that the renderer draws with and into. A Handle makes
 * its object when built and deletes it when destroyed, so a GL context has to be current for both.
 * A scene goes through an Easel: Begin binds its buffers, the caller draws, and ResolveInto brings
 * the result into a Picture of the same size, whose smaller levels stay as they were until they
 * are refreshed. Several functions leave their object bound on purpose, and the calls after them
 * count on it.
 */
#include "engine/render/gl/Objects.h"

#include "engine/math/Scalar.h"

#include <GLES3/gl3.h>

namespace Keldor::Gl {
namespace {

constexpr int SampleCount = 4;
/// Any smaller, and the neighbours in an atlas would run into each other.
constexpr int SmallestLevel = 3;

struct HandleCalls {
    void (*create)(GLsizei, GLuint*);
    void (*destroy)(GLsizei, const GLuint*);
};

/// In the order of Handle::Kind.
const HandleCalls CallsOfKind[] = {{glGenBuffers, glDeleteBuffers},
                                   {glGenTextures, glDeleteTextures},
                                   {glGenRenderbuffers, glDeleteRenderbuffers},
                                   {glGenFramebuffers, glDeleteFramebuffers}};

// Leaves the texture bound, so that callers can set more on it. GL's own filter for shrinking
// reads smaller levels, and without those the texture would be incomplete.
void allocateTexture(GLuint id, GLenum format, int width, int height, GLenum channels, GLenum type) {
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, channels, type, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void attachSamples(const Handle& buffer, GLenum attachment, GLenum format, int samples, int width, int height) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

/// GL's formats for a texture's: inside the GPU, and of the bytes handed over.
struct Formats {
    GLenum inside, bytes;
};

Formats formatsOf(Texture::Format format) {
    return format == Texture::Format::Mask ? Formats{GL_R8, GL_RED} : Formats{GL_RGBA8, GL_RGBA};
}

/// Turns pixels of that many channels into those of the next smaller level, in place.
void halve(std::vector<unsigned char>& pixels, int channels, int& width, int& height) {
    const int halfWidth = Max(width / 2, 1), halfHeight = Max(height / 2, 1);
    const int right = width > 1 ? channels : 0, above = height > 1 ? width * channels : 0;
    unsigned char* to = pixels.data();
    for (int y = 0; y < halfHeight; ++y)
        for (int x = 0; x < halfWidth; ++x) {
            // Scales the place back up to the larger level. From a width of 5 to 2, x = 1 starts
            // at 1 * 5 / 2 = 2 and averages columns 2 and 3, while column 4 is left out. Reading
            // never falls behind writing, which is why one buffer does for both.
            const unsigned char* from = &pixels[(y * height / halfHeight * width + x * width / halfWidth) * channels];
            for (int channel = 0; channel < channels; ++channel, ++from)
                *to++ = (from[0] + from[right] + from[above] + from[above + right] + 2) / 4;
        }
    width = halfWidth;
    height = halfHeight;
}

} // namespace

Handle::Handle(Kind kind) : _kind(kind) {
    CallsOfKind[static_cast<int>(_kind)].create(1, &_id);
}

Handle::~Handle() {
    CallsOfKind[static_cast<int>(_kind)].destroy(1, &_id);
}

void Buffer::Fill(unsigned target, unsigned usage, const void* bytes, std::size_t size) {
    glBindBuffer(target, Id());
    glBufferData(target, size, bytes, usage);
}

void FeedAttribute(unsigned place, int floats, std::size_t stride, std::size_t offset, bool isPerInstance) {
    glEnableVertexAttribArray(place);
    // GL notes the array buffer that is bound at this moment, so it has to be bound first; the
    // pointer is only a byte offset into it.
    glVertexAttribPointer(place, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(place, isPerInstance);
}

// An attribute left on by an earlier draw would go on reading its old buffer, which may be too
// short for the next draw.
void StopAttributes(unsigned firstPlace) {
    for (unsigned place = firstPlace; place < AttributeCount; ++place)
        glDisableVertexAttribArray(place);
}

Picture::Picture(int width, int height, bool hasSmallerLevels, Texture::Format format)
    : Handle(Kind::Texture), _width(width), _height(height), _hasSmallerLevels(hasSmallerLevels), _format(format) {
    const Formats formats = formatsOf(format);
    allocateTexture(Id(), formats.inside, width, height, formats.bytes, GL_UNSIGNED_BYTE);
    // With a filter that reads levels, the texture is complete only once those up to this one
    // exist. Only the largest is made here, so Upload or RefreshSmallerLevels has to come before
    // it is sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, hasSmallerLevels ? SmallestLevel : 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasSmallerLevels ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    // White multiplied by the opacity, as a colour picture's would be.
    if (format == Texture::Format::Mask)
        for (const GLenum channel :
             {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
}

void Picture::Upload(std::vector<unsigned char> pixels) {
    const bool isMask = _format == Texture::Format::Mask;
    pixels.resize(std::size_t(_width) * _height * (isMask ? 1 : 4));
    // The 127 rounds to the nearest: 200 at an alpha of 128 gives (25600 + 127) / 255 = 100.
    for (std::size_t pixel = 0; !isMask && pixel < pixels.size(); pixel += 4)
        for (int channel = 0; channel < 3; ++channel)
            pixels[pixel + channel] = (pixels[pixel + channel] * pixels[pixel + 3] + 127) / 255;
    glBindTexture(GL_TEXTURE_2D, Id());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _width, _height, formatsOf(_format).bytes, GL_UNSIGNED_BYTE, pixels.data());
    // Not left to the driver: a software rasteriser first compiles code for it, which holds up the first frame.
    uploadSmallerLevels(std::move(pixels));
}

void Picture::RefreshSmallerLevels(bool isHalvedHere) {
    if (!_hasSmallerLevels)
        return;
    if (!isHalvedHere) {
        glBindTexture(GL_TEXTURE_2D, Id());
        glGenerateMipmap(GL_TEXTURE_2D);
        return;
    }
    // What was drawn is multiplied by its alpha already, so it must not go through Upload, which
    // would multiply it again.
    std::vector<unsigned char> pixels(std::size_t(_width) * _height * 4);
    BindAsTarget();
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindTexture(GL_TEXTURE_2D, Id());
    uploadSmallerLevels(std::move(pixels));
}

// The caller has bound the texture. The loop ends early at a single pixel: 4 by 4 gets just 2 by 2
// and 1 by 1.
void Picture::uploadSmallerLevels(std::vector<unsigned char> pixels) {
    const Formats formats = formatsOf(_format);
    const int channels = _format == Texture::Format::Mask ? 1 : 4;
    int width = _width, height = _height;
    for (int level = 1; _hasSmallerLevels && level <= SmallestLevel && width * height > 1; ++level) {
        halve(pixels, channels, width, height);
        glTexImage2D(GL_TEXTURE_2D, level, formats.inside, width, height, 0, formats.bytes, GL_UNSIGNED_BYTE,
                     pixels.data());
    }
}

void Picture::BindAsTarget() {
    // Made on first use, so a picture that is only sampled never gets one. It belongs to the
    // context that is current then, as contexts do not share framebuffers.
    if (!_framebuffer) {
        _framebuffer = std::make_unique<Handle>(Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer->Id());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Id(), 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer->Id());
    glViewport(0, 0, _width, _height);
}

void Easel::Begin(const Picture& picture) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    if (_isPlain)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.Id(), 0);
    // One easel serves pictures of different sizes, but each change of size allocates its storage
    // anew. The sizes start at zero, so the first Begin allocates too.
    if (_width != picture.Width() || _height != picture.Height()) {
        _width = picture.Width();
        _height = picture.Height();
        const int samples = _quality == Quality::Fine && !_isPlain ? SampleCount : 0;
        attachSamples(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, _width, _height);
        if (_quality == Quality::Fine && !_isPlain) {
            attachSamples(_samples, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, _width, _height);
        } else if (_quality == Quality::Quick && !_isPlain) {
            allocateTexture(_rough.Id(), GL_RGBA8, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE);
            for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
                glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _rough.Id(), 0);
        }
    }
    glViewport(0, 0, _width, _height);
}

void Easel::ResolveInto(Picture& picture, Programs& programs) {
    picture.BindAsTarget();
    if (_isPlain)
        return;
    if (_quality == Quality::Quick) {
        // These stay off afterwards, and the next paint turns on what it needs. The three corners
        // get no attributes, so the vertex shader can tell them apart only by their number.
        for (const GLenum feature : {GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE})
            glDisable(feature);
        StopAttributes(Position);
        glUniform4f(programs.Use({Technique::Smooth}).surface, 1.0f / _width, 1.0f / _height, 0, 0);
        glBindTexture(GL_TEXTURE_2D, _rough.Id());
        glDrawArrays(GL_TRIANGLES, 0, 3);
        return;
    }
    // The picture is bound for drawing and reading, and only the reading side moves to the easel
    // until the blit is done. GLES resolves samples only between equal rectangles, so the picture
    // must have the size given to Begin.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Id());
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    picture.BindAsTarget();
}

ShadowMap::ShadowMap(int size) : _size(size) {
    allocateTexture(_depth.Id(), GL_DEPTH_COMPONENT32F, size, size, GL_DEPTH_COMPONENT, GL_FLOAT);
    // GLES allows linear filtering of a depth texture only while it compares.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    Attach(_framebuffer);
}

void ShadowMap::Attach(const Handle& framebuffer) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth.Id(), 0);
}

void ShadowMap::Begin(const Handle& framebuffer) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, _size, _size);
    // Clearing heeds the depth mask, so writing has to be on first.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::BindForReading() const {
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, _depth.Id());
    // Other code binds pictures without choosing a unit, so theirs has to be the active one again.
    glActiveTexture(GL_TEXTURE0 + PictureUnit);
}

} // namespace Keldor::Gl
