// Test-only JNI library for the JVM GL test (class EglSurface): does for the test's thread what
// GLSurfaceView's GL thread does for it on a phone. It makes an OpenGL ES 2 context on an
// offscreen pbuffer current (Mesa, on its surfaceless platform: no display needed), reads the
// pixels back, and destroys the context as a trip to the background can. Never part of
// libmindgates.so.

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <jni.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Surface {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
};

std::string g_error;

void fail(const char* what) {
    char text[160];
    std::snprintf(text, sizeof text, "%s (EGL error 0x%04x)", what, static_cast<unsigned>(eglGetError()));
    g_error = text;
}

EGLDisplay surfacelessDisplay() {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) return EGL_NO_DISPLAY;
    return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

void destroy(Surface* s) {
    if (s->display != EGL_NO_DISPLAY) {
        eglMakeCurrent(s->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (s->context != EGL_NO_CONTEXT) eglDestroyContext(s->display, s->context);
        if (s->surface != EGL_NO_SURFACE) eglDestroySurface(s->display, s->surface);
    }
    delete s;
}

Surface* create(int width, int height) {
    auto* s = new Surface();
    s->display = surfacelessDisplay();
    if (s->display == EGL_NO_DISPLAY || !eglInitialize(s->display, nullptr, nullptr)) {
        fail("no surfaceless EGL display");
        destroy(s);
        return nullptr;
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        fail("eglBindAPI(EGL_OPENGL_ES_API)");
        destroy(s);
        return nullptr;
    }
    const EGLint configAttribs[] = {EGL_SURFACE_TYPE,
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
    EGLint found = 0;
    if (!eglChooseConfig(s->display, configAttribs, &config, 1, &found) || found < 1) {
        fail("no RGBA8 pbuffer config for OpenGL ES 2");
        destroy(s);
        return nullptr;
    }
    const EGLint surfaceAttribs[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    s->surface = eglCreatePbufferSurface(s->display, config, surfaceAttribs);
    if (s->surface == EGL_NO_SURFACE) {
        fail("eglCreatePbufferSurface");
        destroy(s);
        return nullptr;
    }
    const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    s->context = eglCreateContext(s->display, config, EGL_NO_CONTEXT, contextAttribs);
    if (s->context == EGL_NO_CONTEXT) {
        fail("eglCreateContext (OpenGL ES 2)");
        destroy(s);
        return nullptr;
    }
    if (!eglMakeCurrent(s->display, s->surface, s->surface, s->context)) {
        fail("eglMakeCurrent");
        destroy(s);
        return nullptr;
    }
    return s;
}

}  // namespace

extern "C" {

// A width x height OpenGL ES 2 context, current on this thread; 0 on failure (see error()).
JNIEXPORT jlong JNICALL Java_EglSurface_create(JNIEnv*, jclass, jint width, jint height) {
    if (width <= 0 || height <= 0) {
        g_error = "surface size is not positive";
        return 0;
    }
    return reinterpret_cast<jlong>(create(width, height));
}

// Releases this thread's context and destroys it with its surface and every object in it.
JNIEXPORT void JNICALL Java_EglSurface_destroy(JNIEnv*, jclass, jlong handle) {
    if (handle) destroy(reinterpret_cast<Surface*>(handle));
}

// Presents the frame as GLSurfaceView does after every onDrawFrame. What the back buffer holds
// after a swap is undefined on a phone; here it is magenta, so a frame that does not draw all of
// its picture shows.
JNIEXPORT void JNICALL Java_EglSurface_swap(JNIEnv*, jclass, jlong handle) {
    if (!handle) return;
    auto* s = reinterpret_cast<Surface*>(handle);
    eglSwapBuffers(s->display, s->surface);
    glClearColor(1.f, 0.f, 1.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
}

// The current framebuffer's width x height pixels as 0xAARRGGBB, rows top to bottom; null when
// GL reports an error.
JNIEXPORT jintArray JNICALL Java_EglSurface_readPixels(JNIEnv* env, jclass, jint width, jint height) {
    if (width <= 0 || height <= 0) return nullptr;
    const size_t w = static_cast<size_t>(width);
    const size_t h = static_cast<size_t>(height);
    std::vector<unsigned char> rgba(w * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    if (glGetError() != GL_NO_ERROR) {
        g_error = "glReadPixels failed";
        return nullptr;
    }
    std::vector<jint> argb(w * h);
    for (size_t y = 0; y < h; ++y) {
        const unsigned char* row = rgba.data() + (h - 1 - y) * w * 4;  // GL's rows go bottom to top
        for (size_t x = 0; x < w; ++x) {
            const unsigned char* p = row + x * 4;
            const unsigned int pixel = (static_cast<unsigned int>(p[3]) << 24) |
                                       (static_cast<unsigned int>(p[0]) << 16) |
                                       (static_cast<unsigned int>(p[1]) << 8) | p[2];
            argb[y * w + x] = static_cast<jint>(pixel);
        }
    }
    jintArray out = env->NewIntArray(static_cast<jsize>(argb.size()));
    if (!out) return nullptr;  // an OutOfMemoryError is pending
    env->SetIntArrayRegion(out, 0, static_cast<jsize>(argb.size()), argb.data());
    return out;
}

// Why the last call failed.
JNIEXPORT jstring JNICALL Java_EglSurface_error(JNIEnv* env, jclass) { return env->NewStringUTF(g_error.c_str()); }

}  // extern "C"
