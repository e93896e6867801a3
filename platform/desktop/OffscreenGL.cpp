/*
 * Builds OpenGL ES 2 contexts with pbuffers on one EGL display that the whole process shares.
 * Creation picks a configuration, makes the context, makes the pbuffer and binds the two, in that
 * order, since the first two both need the configuration and binding needs all of it. The
 * configuration stays in the object, so a later pbuffer or context is made to match the half that
 * is kept. Replacing either half can leave nothing current, which is why resizing and recreating
 * both finish by binding again.
 */
#include "OffscreenGL.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"

// Under LeakSanitizer: Mesa's EGL and its drivers keep allocations for the process's life (the
// display stays up, the compiler caches its shaders). Those are theirs; suppressed by library
// name only (system-libraries.supp), so leaks in our own code are still reported. Every program
// that draws, offscreen or in a window, links this file.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() { return MG_LEAK_SUPPRESSION_TEXT; }
#endif

namespace player {

namespace {
// eglGetError reports on the latest EGL call of this thread and then resets, so call this straight
// after the failing call, before any other EGL function. A code of 0x3003 from eglBindAPI gives
// "eglBindAPI failed (EGL error 0x3003)".
std::string eglError(const char* what) {
    char code[16];
    std::snprintf(code, sizeof(code), "0x%04X", static_cast<unsigned>(eglGetError()));
    return std::string(what) + " failed (EGL error " + code + ")";
}

// Matches whole names in a space-separated list, because a plain substring search would accept a
// longer name with the same beginning. Looking for "EGL_KHR_image" in "EGL_KHR_image_base
// EGL_KHR_image", the first hit is followed by '_' and skipped, the second ends the string and
// counts. A null list, which EGL returns when it has no client extensions to report, holds
// nothing.
bool hasExtension(const char* list, const char* name) {
    if (!list) return false;
    const size_t n = std::strlen(name);
    for (const char* p = std::strstr(list, name); p; p = std::strstr(p + n, name)) {
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    }
    return false;
}

// The process's one EGL display, initialised at first use. EGL_NO_DISPLAY when none works.
EGLDisplay sharedDisplay(std::string& error) {
    static EGLDisplay display = EGL_NO_DISPLAY;
    static std::string failure;
    // The first attempt decides for the whole process: later calls get the same display, or the
    // same failure text, without asking EGL again.
    static bool tried = false;
    if (tried) {
        error = failure;
        return display;
    }
    tried = true;
    EGLDisplay found = EGL_NO_DISPLAY;
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    // Both checks are needed: eglGetProcAddress can return a pointer for a function that is not
    // supported, so the extension list has the last word on the platform.
    if (getPlatformDisplay && hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        found = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    }
    if (found == EGL_NO_DISPLAY) found = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    EGLint major = 0, minor = 0;
    // On failure `display` keeps EGL_NO_DISPLAY, so later calls return that together with the
    // stored text.
    if (found == EGL_NO_DISPLAY || !eglInitialize(found, &major, &minor)) {
        failure = eglError("eglInitialize");
        error = failure;
        return EGL_NO_DISPLAY;
    }
    display = found;
    return display;
}
}  // namespace

std::unique_ptr<OffscreenGL> OffscreenGL::create(int width, int height, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "offscreen size " + std::to_string(width) + "x" + std::to_string(height) + " is not positive";
        return nullptr;
    }
    EGLDisplay display = sharedDisplay(error);
    if (display == EGL_NO_DISPLAY) return nullptr;
    // The bound API is state of the calling thread and decides which kind of context
    // eglCreateContext makes, so this comes before makeContext.
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        error = eglError("eglBindAPI");
        return nullptr;
    }
    const EGLint attributes[] = {EGL_SURFACE_TYPE,
                                 EGL_PBUFFER_BIT,
                                 EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_ES2_BIT,
                                 EGL_RED_SIZE,
                                 8,
                                 EGL_GREEN_SIZE,
                                 8,
                                 EGL_BLUE_SIZE,
                                 8,
                                 EGL_ALPHA_SIZE,
                                 8,
                                 EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // EGL reports success with a count of 0 when no configuration matches, so the result alone is
    // not enough. The colour sizes asked for are minimums, not exact values.
    if (!eglChooseConfig(display, attributes, &config, 1, &count) || count < 1) {
        error = count < 1 ? "no RGBA8 pbuffer configuration for OpenGL ES 2" : eglError("eglChooseConfig");
        return nullptr;
    }
    // From here on an early return cleans up by itself: the destructor skips a surface or context
    // that was not made yet.
    std::unique_ptr<OffscreenGL> gl(new OffscreenGL());
    gl->m_config = config;
    if (!gl->makeContext(error) || !gl->makeSurface(width, height, error)) return nullptr;
    if (!gl->makeCurrent()) {
        error = "cannot make the offscreen context current";
        return nullptr;
    }
    return gl;
}

// Overwrites m_context without destroying the old one, so a caller that replaces a context must
// destroy it first.
bool OffscreenGL::makeContext(std::string& error) {
    std::string unused;
    EGLDisplay display = sharedDisplay(unused);
    const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, static_cast<EGLConfig>(m_config), EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT) {
        error = eglError("eglCreateContext");
        return false;
    }
    m_context = context;
    return true;
}

bool OffscreenGL::makeSurface(int width, int height, std::string& error) {
    std::string unused;
    EGLDisplay display = sharedDisplay(unused);
    const EGLint attributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, static_cast<EGLConfig>(m_config), attributes);
    if (surface == EGL_NO_SURFACE) {
        error = eglError("eglCreatePbufferSurface");
        return false;
    }
    // The old pbuffer goes only after the new one exists, so a failure above leaves the object as
    // it was. EGL puts off destroying a surface while it is current, hence the release first;
    // afterwards no context is current until makeCurrent() runs.
    if (m_surface) {
        if (eglGetCurrentSurface(EGL_DRAW) == m_surface) {
            eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        }
        eglDestroySurface(display, static_cast<EGLSurface>(m_surface));
    }
    m_surface = surface;
    m_width = width;
    m_height = height;
    return true;
}

OffscreenGL::~OffscreenGL() {
    std::string unused;
    EGLDisplay display = sharedDisplay(unused);
    if (display == EGL_NO_DISPLAY) return;
    // A context that is still current would only be marked for deletion and live on until
    // released.
    if (eglGetCurrentContext() == m_context) eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (m_surface) eglDestroySurface(display, static_cast<EGLSurface>(m_surface));
    if (m_context) eglDestroyContext(display, static_cast<EGLContext>(m_context));
}

bool OffscreenGL::makeCurrent() {
    // The surface is compared as well as the context, because makeSurface can swap the pbuffer
    // under the same context. When both match, the rebinding and the flush it implies are saved.
    if (eglGetCurrentContext() == m_context && eglGetCurrentSurface(EGL_DRAW) == m_surface) return true;
    std::string unused;
    EGLDisplay display = sharedDisplay(unused);
    if (!eglMakeCurrent(display, static_cast<EGLSurface>(m_surface), static_cast<EGLSurface>(m_surface),
                        static_cast<EGLContext>(m_context))) {
        engine::log("GL: %s", eglError("eglMakeCurrent").c_str());
        return false;
    }
    return true;
}

bool OffscreenGL::resize(int width, int height) {
    // An unchanged size returns before any EGL call, so it does not make the context current.
    if (width == m_width && height == m_height) return true;
    if (width <= 0 || height <= 0) return false;
    std::string error;
    if (!makeSurface(width, height, error)) {
        engine::log("GL: cannot resize the offscreen target to %dx%d: %s", width, height, error.c_str());
        return false;
    }
    return makeCurrent();
}

// Only the context is replaced; the pbuffer, its size and the configuration carry over to the new
// one.
bool OffscreenGL::recreateContext() {
    std::string unused;
    EGLDisplay display = sharedDisplay(unused);
    if (eglGetCurrentContext() == m_context) eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, static_cast<EGLContext>(m_context));
    // Cleared at once, so that if makeContext fails the destructor does not destroy the same
    // handle a second time.
    m_context = nullptr;
    std::string error;
    if (!makeContext(error)) {
        engine::log("GL: cannot make a new context: %s", error.c_str());
        return false;
    }
    return makeCurrent();
}

}  // namespace player
