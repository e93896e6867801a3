package android.view;

/** Test stand-in. */
public class KeyEvent {
    public static final int ACTION_UP = 1;
    public static final int KEYCODE_BACK = 4;

    private final int action;
    private final int code;

    public KeyEvent(int action, int code) {
        this.action = action;
        this.code = code;
    }

    public int getAction() {
        return action;
    }

    public int getKeyCode() {
        return code;
    }
}
