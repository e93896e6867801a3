package app.mindgates;

import android.content.Context;
import android.opengl.GLSurfaceView;
import android.view.KeyEvent;
import android.view.MotionEvent;

import javax.microedition.khronos.egl.EGLConfig;
import javax.microedition.khronos.opengles.GL10;

/**
 * The engine's view: a {@link GLSurfaceView} whose GL thread is the engine's thread. The library
 * draws with OpenGL ES 2 into the view's context; every native below is called on that thread.
 *
 * <p>Lifecycle, all on the GL thread: {@link Renderer#onSurfaceCreated} calls
 * {@link #nativeSurfaceCreated} (a new context: the library makes and uploads its GL objects
 * again); the first {@link Renderer#onSurfaceChanged} sets the game id and progress and calls
 * {@link #nativeInit}, and every one calls {@link #nativeSurfaceChanged} (the picture is stretched
 * to the surface, exact fit); {@link Renderer#onDrawFrame} calls {@link #nativeFrame}.
 *
 * <p>Rendering on demand ({@link #RENDERMODE_WHEN_DIRTY}): a frame is requested after every
 * touch or key, after every frame whose picture changed, and, when the picture stands still,
 * after {@link #nativeSecondsUntilWork} seconds (never, when that is infinite).
 *
 * <p>Touches and the back key arrive on the UI thread and are queued onto the GL thread with
 * {@link #queueEvent}; so are the host's replies ({@link #respond}) and its end ({@link #end}).
 * Touch points are surface pixels, origin top-left.
 */
public class EngineView extends GLSurfaceView {
    public static final int TOUCH_DOWN = 0;
    public static final int TOUCH_MOVE = 1;
    public static final int TOUCH_UP = 2;
    public static final int TOUCH_CANCEL = 3;
    public static final int KEY_BACK = 4;

    private final int gameId;
    private final String progress;
    private final String resourceDir;
    private final String dataDir;
    private final Runnable requestFrame = this::requestRender;
    private Runnable onEnded;

    // GL thread only.
    private boolean started;
    private boolean endReported;
    private long lastFrameNanos = -1;

    /**
     * A view that runs game gameId (1..10) with the player's progress (30 comma-separated gate
     * states: 1 locked, 2 open, 3 passed, 4 full score), content unpacked under resourceDir and
     * stored settings under dataDir.
     */
    public EngineView(Context context, int gameId, String progress, String resourceDir, String dataDir) {
        super(context);
        this.gameId = gameId;
        this.progress = progress;
        this.resourceDir = resourceDir;
        this.dataDir = dataDir;
        setEGLContextClientVersion(2);
        // The library re-uploads after a lost context; keeping it saves that on most devices.
        setPreserveEGLContextOnPause(true);
        setRenderer(new EngineRenderer());
        setRenderMode(RENDERMODE_WHEN_DIRTY);
        // Keys go to the focused view.
        setFocusable(true);
        setFocusableInTouchMode(true);
    }

    /** Runs on the UI thread once the library has ended (its back button, or {@link #end}). */
    public void setOnEnded(Runnable listener) {
        onEnded = listener;
    }

    /** The host's answer to a level result; queued onto the GL thread. */
    public void respond(String reply) {
        queueEvent(() -> {
            HostActivity.onResponse(reply);
            requestRender();
        });
    }

    /** The system's back action (an activity's onBackPressed), as the back key; queued onto
     *  the GL thread. The library decides: back on the map ends it, elsewhere it is ignored. */
    public void back() {
        queueEvent(() -> {
            nativeKey(KEY_BACK);
            requestRender();
        });
    }

    /** Ends the library, as its own back button does; queued onto the GL thread. */
    public void end() {
        queueEvent(() -> {
            HostActivity.superEnd();
            requestRender();
        });
    }

    @Override
    public boolean onTouchEvent(MotionEvent event) {
        final int phase;
        switch (event.getActionMasked()) {
            case MotionEvent.ACTION_DOWN:
            case MotionEvent.ACTION_POINTER_DOWN:
                phase = TOUCH_DOWN;
                break;
            case MotionEvent.ACTION_MOVE:
                phase = TOUCH_MOVE;
                break;
            case MotionEvent.ACTION_UP:
            case MotionEvent.ACTION_POINTER_UP:
                phase = TOUCH_UP;
                break;
            case MotionEvent.ACTION_CANCEL:
                phase = TOUCH_CANCEL;
                break;
            default:
                return false;
        }
        // A move carries every pointer; the others name one.
        final boolean all = phase == TOUCH_MOVE || phase == TOUCH_CANCEL;
        final int first = all ? 0 : event.getActionIndex();
        final int last = all ? event.getPointerCount() - 1 : first;
        for (int i = first; i <= last; i++) {
            final int id = event.getPointerId(i);
            final float x = event.getX(i);
            final float y = event.getY(i);
            queueEvent(() -> nativeTouch(phase, id, x, y));
        }
        queueEvent(requestFrame);
        return true;
    }

    /** Only the back key goes to the library: the map ends on any key it is given, and a volume
     *  key must keep its own meaning. */
    @Override
    public boolean onKeyUp(int keyCode, KeyEvent event) {
        if (keyCode != KeyEvent.KEYCODE_BACK) return super.onKeyUp(keyCode, event);
        back();
        return true;
    }

    @Override
    public void onPause() {
        queueEvent(EngineView::nativePause);
        super.onPause();
    }

    @Override
    public void onResume() {
        super.onResume();
        queueEvent(() -> {
            nativeResume();
            lastFrameNanos = -1;  // the time away is no game time
            requestRender();
        });
    }

    /** The clock frame times are measured with; nanoseconds. */
    protected long nowNanos() {
        return System.nanoTime();
    }

    private final class EngineRenderer implements GLSurfaceView.Renderer {
        @Override
        public void onSurfaceCreated(GL10 unused, EGLConfig config) {
            nativeSurfaceCreated();
        }

        @Override
        public void onSurfaceChanged(GL10 unused, int width, int height) {
            if (!started) {
                started = true;
                HostActivity.setGameId(gameId);
                HostActivity.setGameData(progress);
                nativeInit(width, height, resourceDir, dataDir);
            }
            nativeSurfaceChanged(width, height);
        }

        @Override
        public void onDrawFrame(GL10 unused) {
            final long now = nowNanos();
            final float dt = lastFrameNanos < 0 ? 0f : (now - lastFrameNanos) / 1e9f;
            lastFrameNanos = now;
            removeCallbacks(requestFrame);
            if (nativeFrame(dt)) {
                requestRender();
            } else {
                final float wait = nativeSecondsUntilWork();
                if (wait <= 0f) {
                    requestRender();
                } else if (!Float.isInfinite(wait)) {
                    postDelayed(requestFrame, (long) Math.ceil(wait * 1000.0));
                } else {
                    lastFrameNanos = -1;  // a still picture: the wait until the next input is no game time
                }
            }
            if (!endReported && nativeEnded()) {
                endReported = true;
                final Runnable listener = onEnded;
                if (listener != null) post(listener);
            }
        }
    }

    /** Starts the library: a surface of width x height pixels, content under resourceDir,
     *  stored settings under dataDir. The game id and progress must have been set before. After
     *  the last game ended, starts the next one in the same process; while a game runs, it is
     *  refused (with a log line). */
    public static native void nativeInit(int width, int height, String resourceDir, String dataDir);

    /** A new GL context is current on this thread: the library makes its GL objects again. */
    public static native void nativeSurfaceCreated();

    /** The surface is width x height pixels. */
    public static native void nativeSurfaceChanged(int width, int height);

    /** Runs one frame that lasts dt seconds and draws it into the current context; true when its
     *  picture changed (ask for the next frame at once). A frame that changed nothing draws the
     *  standing picture again. */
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
