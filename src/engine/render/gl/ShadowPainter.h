#pragma once

#include "engine/math/Matrix4.h"
#include "engine/render/gl/MeshBuffers.h"
#include "engine/render/gl/Programs.h"

#include <array>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Keldor {
class SharedContext;
}

namespace Keldor::Gl {

/// A software rasteriser paints none of a picture until its calls are flushed: flushing after so many triangles lets
/// it paint those while the next ones are still being set up.
constexpr int TrianglesPerFlush = 8000;

/// Indices that are drawn in one call.
struct IndexRun {
    int first, count;
};

/// A submesh as it throws its shadow.
struct Cast {
    const MeshBuffers* buffers;
    const Buffer *posed = nullptr, *instances = nullptr;
    int copies = 1;
    Matrix4 pose;
    /// As the shaders' uSurface.
    std::array<float, 4> surface{};
    bool isCulled = true, isMirrored = false;
    std::size_t firstRun = 0, runCount = 0;
};

/// All that goes into the shadow map in one frame.
struct Casting {
    std::vector<Cast> casts;
    std::vector<IndexRun> runs;
    /// The bytes of the view's uniform block.
    std::vector<std::byte> viewUniforms;
    /// How far, in the smallest steps of depth, the casters' depths are pushed back beyond their slope's.
    float depthOffset = 0;
};

/// Feeds the attributes of instances from that buffer.
void FeedInstances(const Buffer& instances);
/// Clears the shadow map and makes it the target of that framebuffer, with the state that casting wants.
void BeginCasting(const ShadowMap& map, const Handle& framebuffer, float depthOffset);
/// Draws the casts into the target; `drawn` hears of the triangles of each call.
void DrawCasts(Programs& programs, const Casting& casting, const std::function<void(int triangles)>& drawn);

/// Draws the shadow map on a thread and a context of its own while the main context sets up the rest of the picture:
/// a software rasteriser spends most of a frame setting up triangles, on the thread that draws them.
class ShadowPainter {
public:
    /// On the thread whose context is current. Null where no context can be made for another thread.
    static std::unique_ptr<ShadowPainter> Start(Quality quality, const ShadowMap& map);
    ShadowPainter(const ShadowPainter&) = delete;
    ~ShadowPainter();

    /// Hands over a frame's casters, once the main context has filled the buffers that they name. Finishes the last.
    void Begin(Casting casting);
    /// Whether the shadow map is drawn, without waiting.
    bool IsDone();
    /// Waits until the shadow map is drawn, after which the main context may read it. Rethrows what drawing threw.
    void Finish();

private:
    enum class State { Idle, Handed, Issued };

    ShadowPainter(std::unique_ptr<SharedContext> context, std::unique_ptr<Programs> programs, const ShadowMap& map);
    void run(std::unique_ptr<Programs> programs);
    void paint(Programs& programs, const Handle& framebuffer, const Handle& uniforms);

    std::unique_ptr<SharedContext> _context;
    const ShadowMap& _map;
    std::mutex _mutex;
    std::condition_variable _changed;
    State _state = State::Idle;
    bool _isStarted = false, _isCurrent = false, _isStopping = false;
    Casting _casting;
    /// From the main context once it has filled the buffers, and from this one once the map is drawn.
    void *_handedOver = nullptr, *_drawn = nullptr;
    std::exception_ptr _failure;
    std::thread _thread;
};

} // namespace Keldor::Gl
