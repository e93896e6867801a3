package app.mindgates;

/**
 * The host side of the game library's bridge. A host app calls the natives (on the thread that
 * drives EngineView) and receives every end-of-level result through {@link #onRequest}.
 */
public class HostActivity {
    /** Receives the level results the library sends. */
    public interface RequestListener {
        void onRequest(String userId, String gameId, String gate, int stars, String extra);
    }

    private static volatile RequestListener s_listener;

    /** Sets (or clears, with null) the receiver of {@link #onRequest}. */
    public static void setRequestListener(RequestListener listener) {
        s_listener = listener;
    }

    /** Which of the ten games this launch runs (1..10). Call before EngineView.nativeInit. */
    public static native void setGameId(int gameId);

    /** The player's progress: 30 comma-separated gate states. Call before EngineView.nativeInit. */
    public static native void setGameData(String data);

    /** The host's answer to the last request; any text releases the waiting level. */
    public static native void onResponse(String reply);

    /** Asks the library to end, as its own back button does. */
    public static native void superEnd();

    /** Called by the library when a level ends: stars 0 failed, 1 passed, 3 every task right. */
    public static void onRequest(String userId, String gameId, String gate, int stars, String extra) {
        RequestListener listener = s_listener;
        if (listener != null) {
            listener.onRequest(userId, gameId, gate, stars, extra);
        }
    }
}
