/** The test's GL context, from the test-only native library (test/native/EglSurface.cpp). */
final class EglSurface {
    private EglSurface() {}

    /** A width x height OpenGL ES 2 context, current on this thread; 0 on failure. */
    static native long create(int width, int height);

    /** Destroys the context and every GL object in it. */
    static native void destroy(long handle);

    /** Presents the frame; the back buffer is then magenta (undefined on a phone). */
    static native void swap(long handle);

    /** The current framebuffer as 0xAARRGGBB, rows top to bottom; null on failure. */
    static native int[] readPixels(int width, int height);

    /** Why the last call failed. */
    static native String error();
}
