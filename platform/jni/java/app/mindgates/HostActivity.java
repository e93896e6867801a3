package app.mindgates;

/**
 * The host side of the game library's bridge. The library finds this class by its name,
 * app.mindgates.HostActivity, when it is loaded, and calls its static {@link #onRequest} with
 * every end-of-level result; the natives' names are bound to this class and to
 * {@link EngineView}, so the package and the class names are fixed.
 *
 * <p>Threading: every native here is called on the GL thread of the {@link EngineView}, which is
 * the engine's thread ({@link EngineView} sets the game id and progress there itself, and queues
 * {@link EngineView#respond} and {@link EngineView#end} there). {@link #onRequest} arrives on that
 * thread too: a listener that touches the UI posts to it.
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

    /** Which of the ten games the next launch runs (1..10). Call before EngineView.nativeInit. */
    public static native void setGameId(int gameId);

    /** The player's progress: 30 comma-separated gate states (1 locked, 2 open, 3 passed,
     *  4 full score). Call before EngineView.nativeInit. */
    public static native void setGameData(String data);

    /** The host's answer to the last request; any text releases the waiting level. */
    public static native void onResponse(String reply);

    /** Asks the library to end, as its own back button does. The next setGameId, setGameData
     *  and EngineView.nativeInit start a new game in the same process. */
    public static native void superEnd();

    /** Called by the library, on the GL thread, when a level ends: stars 0 failed, 1 passed,
     *  3 every task right. The host stores the result and answers with onResponse. */
    public static void onRequest(String userId, String gameId, String gate, int stars, String extra) {
        RequestListener listener = s_listener;
        if (listener != null) {
            listener.onRequest(userId, gameId, gate, stars, extra);
        }
    }
}
