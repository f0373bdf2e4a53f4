/*
 * Keeps one maker for the whole process, which hands out contexts for other drawing threads, and
 * wraps the EGL calls that make such a context current without a surface.
 */
#include "engine/render/SharedContext.h"

#include <EGL/egl.h>
#include <cstring>

namespace Keldor {
namespace {

SharedContext::Maker& maker() {
    static SharedContext::Maker maker;
    return maker;
}

} // namespace

void SharedContext::SetMaker(Maker made) {
    maker() = std::move(made);
}

std::unique_ptr<SharedContext> SharedContext::Make() {
    return maker() ? maker()() : nullptr;
}

void* SharedContext::DisplayWithoutSurfaces() {
    const EGLDisplay display = eglGetCurrentDisplay();
    if (display == EGL_NO_DISPLAY)
        return nullptr;
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    // The query gives null when it fails, and strstr must not be handed that.
    return extensions && std::strstr(extensions, "EGL_KHR_surfaceless_context") ? display : nullptr;
}

bool SharedContext::MakeCurrentWithoutSurface(void* display, void* context) {
    return eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context ? context : EGL_NO_CONTEXT) == EGL_TRUE;
}

} // namespace Keldor
