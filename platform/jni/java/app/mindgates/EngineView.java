package app.mindgates;

/**
 * The engine's view: the host creates it once, then drives it frame by frame on one thread.
 * Touch points are window pixels, origin top-left.
 *
 * <p>Rendering on demand: {@link #nativeFrame} runs the frame's time and input and says whether
 * its picture was new. A host shows (swaps, invalidates) only frames that return true; while the
 * last frame returned false and no input arrives it may stop asking for frames for
 * {@link #nativeSecondsUntilWork} seconds (forever when that is infinite).
 */
public final class EngineView {
    public static final int TOUCH_DOWN = 0;
    public static final int TOUCH_MOVE = 1;
    public static final int TOUCH_UP = 2;
    public static final int TOUCH_CANCEL = 3;
    public static final int KEY_BACK = 4;

    private EngineView() {}

    /** Starts the library: a window of width x height pixels, content under resourceDir,
     *  stored settings under dataDir. The game id and progress must have been set before. */
    public static native void nativeInit(int width, int height, String resourceDir, String dataDir);

    /** Runs one frame that lasts dt seconds; true when its picture changed (the host shows it),
     *  false when the last picture still stands. */
    public static native boolean nativeFrame(float dt);

    /** Seconds the host may wait, with no input, before a frame can change anything: 0 while
     *  something moves, the time to the next timer otherwise, infinity when nothing is due. */
    public static native float nativeSecondsUntilWork();

    /** One touch event: phase 0 down, 1 move, 2 up, 3 cancel. */
    public static native void nativeTouch(int phase, int id, float x, float y);

    /** A key was released (4 is the back key). */
    public static native void nativeKey(int keyCode);

    /** The app goes to the background. */
    public static native void nativePause();

    /** The app comes back. */
    public static native void nativeResume();

    /** The scene graph as text, one node per line. */
    public static native String nativeDump();

    /** True once the library asked to end. */
    public static native boolean nativeEnded();
}
