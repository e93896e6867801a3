package android.opengl;

import android.content.Context;
import android.view.SurfaceView;

import java.util.ArrayDeque;

import javax.microedition.khronos.egl.EGLConfig;
import javax.microedition.khronos.opengles.GL10;

/**
 * Test stand-in. The test is the GL thread: it makes a context current, calls the renderer
 * ({@link #hostRenderer}), runs the queued events ({@link #hostRunEvents}) and draws a frame when
 * one was requested ({@link #hostTakeRenderRequest}), as the real GL thread does.
 */
public class GLSurfaceView extends SurfaceView {
    public static final int RENDERMODE_WHEN_DIRTY = 0;
    public static final int RENDERMODE_CONTINUOUSLY = 1;

    public interface Renderer {
        void onSurfaceCreated(GL10 gl, EGLConfig config);

        void onSurfaceChanged(GL10 gl, int width, int height);

        void onDrawFrame(GL10 gl);
    }

    private final ArrayDeque<Runnable> events = new ArrayDeque<>();
    private Renderer renderer;
    private int renderMode = RENDERMODE_CONTINUOUSLY;
    private boolean renderRequested = true;
    private boolean paused;

    public GLSurfaceView(Context context) {
        super(context);
    }

    public void setEGLContextClientVersion(int version) {}

    public void setPreserveEGLContextOnPause(boolean preserve) {}

    public void setRenderer(Renderer renderer) {
        this.renderer = renderer;
    }

    public void setRenderMode(int mode) {
        renderMode = mode;
    }

    public int getRenderMode() {
        return renderMode;
    }

    public synchronized void requestRender() {
        renderRequested = true;
    }

    public synchronized void queueEvent(Runnable event) {
        events.add(event);
    }

    public synchronized void onPause() {
        paused = true;
    }

    public synchronized void onResume() {
        paused = false;
        renderRequested = true;
    }

    /** Test host: the renderer the view was given. */
    public Renderer hostRenderer() {
        return renderer;
    }

    /** Test host: runs the queued events in order (they may queue more). */
    public void hostRunEvents() {
        while (true) {
            Runnable next;
            synchronized (this) {
                next = events.poll();
            }
            if (next == null) return;
            next.run();
        }
    }

    /** Test host: true (once) when a frame is due: requested, or always when continuous, never
     *  while paused. */
    public synchronized boolean hostTakeRenderRequest() {
        if (paused) return false;
        boolean due = renderRequested || renderMode == RENDERMODE_CONTINUOUSLY;
        renderRequested = false;
        return due;
    }
}
