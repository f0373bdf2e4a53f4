#pragma once

#include <functional>
#include <memory>

namespace Keldor {

/// A drawing context that shares its buffers, textures and programs with the window's, for a thread that draws
/// alongside the one that draws with the window's.
class SharedContext {
public:
    using Maker = std::function<std::unique_ptr<SharedContext>()>;

    virtual ~SharedContext() = default;
    /// On the thread that is to draw with it; false when it cannot be made current there.
    virtual bool MakeCurrent() = 0;
    /// On that thread, before the context is destroyed.
    virtual void Release() = 0;

    /// Set by whatever made the current context, and emptied before that context goes.
    static void SetMaker(Maker maker);
    /// On the thread whose context is current. Null where none can be made.
    static std::unique_ptr<SharedContext> Make();

    /// The display of the current context if it can make contexts current without a surface, and null otherwise. Two
    /// threads cannot draw to one surface at once, so a context for another thread is best made current so.
    static void* DisplayWithoutSurfaces();
    /// Makes that context, of that display, current on this thread without a surface; a null one releases it.
    static bool MakeCurrentWithoutSurface(void* display, void* context);
};

} // namespace Keldor
