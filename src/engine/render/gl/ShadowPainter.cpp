/*
 * Draws shadow casters into a shadow map, either on the calling context through BeginCasting and
 * DrawCasts, or on a worker thread with a context of its own. Begin turns the shared state from
 * Idle to Handed, the worker to Issued once its calls are made, and Finish back to Idle. The mutex
 * guards that state, while two GL fences order the contexts: one for the buffers being filled, one
 * for the map being drawn. While the state is Handed, the casting and the failure belong to the
 * worker, which uses them without the lock.
 */
#include "engine/render/gl/ShadowPainter.h"

#include "engine/render/InstancedRenderer.h"
#include "engine/render/SharedContext.h"

#include <GLES3/gl3.h>
#include <cstdint>
#include <utility>

namespace Keldor::Gl {
namespace {

// One second. It bounds a single wait and not the whole, as waitFor starts over after a timeout.
constexpr GLuint64 NanosecondsPerWait = 1'000'000'000;

GLsync syncOf(void* sync) {
    return static_cast<GLsync>(sync);
}

/// Until the commands before that fence are done, on whatever context it was set.
void waitFor(void*& fence) {
    // Null when no fence was set, or when it has been waited for already.
    if (!fence)
        return;
    // The flags are 0, so nothing is flushed here: whoever set the fence must have flushed it, as
    // fenceNow does, or it might never be reached. Only a timeout repeats the wait; a failed one
    // ends it.
    while (glClientWaitSync(syncOf(fence), 0, NanosecondsPerWait) == GL_TIMEOUT_EXPIRED) {
    }
    glDeleteSync(syncOf(fence));
    fence = nullptr;
}

/// Set and flushed, so that another context can wait for it.
void* fenceNow() {
    GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    return fence;
}

} // namespace

// The pose must come first in an Instance: its columns are read from bytes 0, 16, 32 and 48 into
// attributes 4 to 7, and the color goes to 8.
void FeedInstances(const Buffer& instances) {
    using Instance = InstancedRenderer::Instance;
    glBindBuffer(GL_ARRAY_BUFFER, instances.Id());
    for (unsigned column = 0; column < 4; ++column)
        FeedAttribute(InstancePose + column, 4, sizeof(Instance), column * 4 * sizeof(float), true);
    FeedAttribute(InstanceColor, 4, sizeof(Instance), offsetof(Instance, color), true);
}

// Polygon offset is still on afterwards, and the caller has to turn it off, as paint does.
void BeginCasting(const ShadowMap& map, const Handle& framebuffer, float depthOffset) {
    map.Begin(framebuffer);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(depthOffset, 1);
}

void DrawCasts(Programs& programs, const Casting& casting, const std::function<void(int)>& drawn) {
    for (const Cast& cast : casting.casts) {
        const Program& program =
            programs.Use({.technique = Technique::Caster, .isInstanced = cast.instances != nullptr});
        cast.buffers->Bind(cast.posed);
        StopAttributes(InstancePose);
        if (cast.instances)
            FeedInstances(*cast.instances);
        glUniformMatrix4fv(program.pose, 1, GL_FALSE, cast.pose.m);
        glUniform4fv(program.surface, 1, cast.surface.data());
        cast.isCulled ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
        // A mirroring pose reverses the winding of its triangles, so the opposite winding counts
        // as front.
        glFrontFace(cast.isMirrored ? GL_CCW : GL_CW);
        for (std::size_t i = cast.firstRun; i < cast.firstRun + cast.runCount; ++i) {
            const IndexRun run = casting.runs[i];
            // GL wants the start in bytes: a run whose first index is 36 starts at byte 144.
            glDrawElementsInstanced(GL_TRIANGLES, run.count, GL_UNSIGNED_INT,
                                    reinterpret_cast<const void*>(run.first * sizeof(std::uint32_t)), cast.copies);
            // A run of 36 indices in 5 copies counts as 60 triangles.
            drawn(run.count / 3 * cast.copies);
        }
    }
}

std::unique_ptr<ShadowPainter> ShadowPainter::Start(Quality quality, const ShadowMap& map) {
    std::unique_ptr<SharedContext> context = SharedContext::Make();
    if (!context)
        return nullptr;
    // Its shaders are read here, and compiled there.
    std::unique_ptr<ShadowPainter> painter(
        new ShadowPainter(std::move(context), std::make_unique<Programs>(quality), map));
    // Declared after the painter and so released before it, which matters on failure: the
    // painter's destructor takes the same mutex.
    std::unique_lock lock(painter->_mutex);
    painter->_changed.wait(lock, [&] { return painter->_isStarted; });
    if (!painter->_isCurrent)
        return nullptr;
    return painter;
}

// The thread is the last member, so the others exist before run uses them. The map is held by
// reference and must outlive the painter.
ShadowPainter::ShadowPainter(std::unique_ptr<SharedContext> context, std::unique_ptr<Programs> programs,
                             const ShadowMap& map)
    : _context(std::move(context)),
      _map(map),
      _thread([this, programs = std::move(programs)]() mutable { run(std::move(programs)); }) {}

ShadowPainter::~ShadowPainter() {
    try {
        Finish();
    } catch (...) {
        // What went wrong was told when it did; the painter is going anyway.
    }
    {
        const std::lock_guard lock(_mutex);
        _isStopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void ShadowPainter::Begin(Casting casting) {
    // The worker may still be reading the last casting, which must not be replaced under it. If
    // this rethrows, the new casting is not handed over.
    Finish();
    // Set on the caller's context, behind the calls that filled the buffers.
    void* handedOver = fenceNow();
    {
        const std::lock_guard lock(_mutex);
        _casting = std::move(casting);
        _handedOver = handedOver;
        _state = State::Handed;
    }
    _changed.notify_all();
}

// More than a question: once the map is drawn this runs Finish, so it resets the state and can
// rethrow a failure. Idle counts as done.
bool ShadowPainter::IsDone() {
    {
        const std::lock_guard lock(_mutex);
        if (_state == State::Handed)
            return false;
        if (_state == State::Issued && glClientWaitSync(syncOf(_drawn), 0, 0) == GL_TIMEOUT_EXPIRED)
            return false;
    }
    Finish();
    return true;
}

void ShadowPainter::Finish() {
    std::unique_lock lock(_mutex);
    if (_state == State::Idle)
        return;
    _changed.wait(lock, [&] { return _state == State::Issued; });
    waitFor(_drawn);
    // Set before the rethrow, so that a failure is told once and the next Begin can go ahead.
    _state = State::Idle;
    if (_failure)
        std::rethrow_exception(std::exchange(_failure, nullptr));
}

void ShadowPainter::run(std::unique_ptr<Programs> programs) {
    const bool isCurrent = _context->MakeCurrent();
    {
        const std::lock_guard lock(_mutex);
        _isStarted = true;
        _isCurrent = isCurrent;
    }
    _changed.notify_all();
    if (!isCurrent)
        return;
    {
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_DEPTH_TEST);
        const Handle framebuffer(Handle::Kind::Framebuffer);
        _map.Attach(framebuffer);
        const Buffer uniforms;
        for (std::unique_lock lock(_mutex);;) {
            _changed.wait(lock, [&] { return _isStopping || _state == State::Handed; });
            if (_isStopping)
                break;
            // Drawing goes on without the lock, so that IsDone can look at the state meanwhile and
            // return at once.
            lock.unlock();
            paint(*programs, framebuffer, uniforms);
            void* drawn = fenceNow();
            lock.lock();
            _drawn = drawn;
            // Reached even when the drawing threw, as paint keeps the exception; otherwise Finish
            // would wait forever.
            _state = State::Issued;
            _changed.notify_all();
        }
        // Its objects go while it is still current.
        programs.reset();
    }
    _context->Release();
}

void ShadowPainter::paint(Programs& programs, const Handle& framebuffer, const Handle& uniforms) {
    // The main context's last frame may still be reading the map, and this one's buffers must be filled.
    waitFor(_handedOver);
    try {
        BeginCasting(_map, framebuffer, _casting.depthOffset);
        glBindBuffer(GL_UNIFORM_BUFFER, uniforms.Id());
        glBufferData(GL_UNIFORM_BUFFER, _casting.viewUniforms.size(), _casting.viewUniforms.data(), GL_STREAM_DRAW);
        glBindBufferBase(GL_UNIFORM_BUFFER, 0, uniforms.Id());
        int unflushed = 0;
        DrawCasts(programs, _casting, [&](int triangles) {
            // Three calls of 3000 triangles make 9000, which is over 8000, so the third one
            // flushes and the count restarts at 0.
            if ((unflushed += triangles) > TrianglesPerFlush) {
                glFlush();
                unflushed = 0;
            }
        });
    } catch (...) {
        // An exception that left this thread would end the process, so it is kept for Finish to
        // rethrow on the caller's thread.
        _failure = std::current_exception();
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

} // namespace Keldor::Gl
