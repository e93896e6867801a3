package android.view;

/** Test stand-in: one pointer, made with {@link #obtain}. */
public final class MotionEvent {
    public static final int ACTION_DOWN = 0;
    public static final int ACTION_UP = 1;
    public static final int ACTION_MOVE = 2;
    public static final int ACTION_CANCEL = 3;
    public static final int ACTION_POINTER_DOWN = 5;
    public static final int ACTION_POINTER_UP = 6;

    private final int action;
    private final float x;
    private final float y;

    private MotionEvent(int action, float x, float y) {
        this.action = action;
        this.x = x;
        this.y = y;
    }

    public static MotionEvent obtain(long downTime, long eventTime, int action, float x, float y, int metaState) {
        return new MotionEvent(action, x, y);
    }

    public int getActionMasked() {
        return action & 0xff;
    }

    public int getActionIndex() {
        return 0;
    }

    public int getPointerCount() {
        return 1;
    }

    public int getPointerId(int index) {
        return 0;
    }

    public float getX(int index) {
        return x;
    }

    public float getY(int index) {
        return y;
    }
}
