#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/Programs.h"

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

namespace Keldor::Gl {

/// Owns one GL object.
class Handle {
public:
    enum class Kind { Buffer, Texture, Renderbuffer, Framebuffer };

    explicit Handle(Kind kind);
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle();

    unsigned Id() const { return _id; }

private:
    Kind _kind;
    unsigned _id = 0;
};

class Buffer : public Handle {
public:
    Buffer() : Handle(Kind::Buffer) {}

    /// Leaves it bound to that GL target.
    void Fill(unsigned target, unsigned usage, const void* bytes, std::size_t size);
    template <class T>
    void Fill(unsigned target, unsigned usage, const std::vector<T>& items) {
        Fill(target, usage, items.data(), items.size() * sizeof(T));
    }
};

/// Feeds an attribute from the bound array buffer, for each vertex or else for each instance.
void FeedAttribute(unsigned place, int floats, std::size_t stride, std::size_t offset, bool isPerInstance = false);
/// Stops feeding the attributes from that place on.
void StopAttributes(unsigned firstPlace);

/// A texture on the GPU, its colours multiplied by their alpha. A mask keeps one channel, which is read as white of
/// that opacity.
class Picture : public Handle {
public:
    Picture(int width, int height, bool hasSmallerLevels, Texture::Format format = Texture::Format::Color);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Texture::Format Format() const { return _format; }
    /// From the bytes of a texture of its format; colours with straight alpha.
    void Upload(std::vector<unsigned char> pixels);
    /// From what has been drawn into it. With `isHalvedHere` the processor halves a copy: a software rasteriser would
    /// first compile code for it, which holds up that frame.
    void RefreshSmallerLevels(bool isHalvedHere);
    /// Makes it what is drawn to and read from.
    void BindAsTarget();

private:
    /// From the premultiplied pixels of the largest level.
    void uploadSmallerLevels(std::vector<unsigned char> pixels);

    int _width, _height;
    bool _hasSmallerLevels;
    Texture::Format _format;
    std::unique_ptr<Handle> _framebuffer;
};

/// Colour and depth to draw a scene into, on the way to a picture with smooth edges.
class Easel {
public:
    /// A plain one draws straight into the picture, and leaves its edges as they are: a software rasteriser would
    /// first compile code for a resolve, which holds up that frame.
    explicit Easel(Quality quality, bool isPlain = false) : _quality(quality), _isPlain(isPlain) {}

    /// Makes it what is drawn to, in the size of that picture.
    void Begin(const Picture& picture);
    /// Leaves the picture bound as the target.
    void ResolveInto(Picture& picture, Programs& programs);

private:
    Quality _quality;
    bool _isPlain;
    Handle _framebuffer{Handle::Kind::Framebuffer};
    Handle _samples{Handle::Kind::Renderbuffer}, _depth{Handle::Kind::Renderbuffer};
    /// In place of the samples, when quick.
    Handle _rough{Handle::Kind::Texture};
    int _width = 0, _height = 0;
};

class ShadowMap {
public:
    explicit ShadowMap(int size);

    int Size() const { return _size; }
    /// The framebuffer of the context that made it, which draws into it.
    const Handle& Framebuffer() const { return _framebuffer; }
    /// Makes a framebuffer, of another context, draw into it too.
    void Attach(const Handle& framebuffer) const;
    /// Clears it, and makes it what that framebuffer draws to.
    void Begin(const Handle& framebuffer) const;
    void BindForReading() const;

private:
    Handle _framebuffer{Handle::Kind::Framebuffer}, _depth{Handle::Kind::Texture};
    int _size;
};

/// What the GPU holds for each shared mesh or texture, for as long as that lives and is drawn now and then.
template <class Source, class Copy>
class Cache {
public:
    /// Empty until the caller fills it. The copy counts as used in this round.
    std::unique_ptr<Copy>& SlotOf(const std::shared_ptr<const Source>& source) {
        Entry& entry = _entries[source.get()];
        // A new source may have taken the address of one that is gone.
        if (entry.source.expired())
            entry = {source};
        entry.lastRound = _round;
        return entry.copy;
    }
    /// Ends a round. Frees the copies of what is gone, and those that `mayRest` lets go once they have been unused for
    /// more than `restingRounds`: the game keeps the meshes and pictures of a level that it may play again, but the
    /// GPU need not hold them meanwhile.
    template <class MayRest>
    void FreeWhatIsGone(long long restingRounds, MayRest mayRest) {
        ++_round;
        std::erase_if(_entries, [&](const auto& item) {
            const Entry& entry = item.second;
            return entry.source.expired() ||
                   (_round - entry.lastRound > restingRounds && (!entry.copy || mayRest(*entry.copy)));
        });
    }

private:
    struct Entry {
        std::weak_ptr<const Source> source;
        std::unique_ptr<Copy> copy;
        long long lastRound = 0;
    };
    std::map<const Source*, Entry> _entries;
    long long _round = 0;
};

} // namespace Keldor::Gl
