package app.mindgates;

/** A host activity without the onRequest method: the library must cope with its absence. */
public class HostActivity {
    public static native void setGameId(int gameId);
    public static native void setGameData(String data);
    public static native void onResponse(String reply);
    public static native void superEnd();
}
