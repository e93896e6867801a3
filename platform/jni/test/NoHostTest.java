import app.mindgates.EngineView;
import app.mindgates.HostActivity;

/**
 * Runs the library against a host class that has no onRequest method: a finished level's request
 * goes nowhere (the library logs " not found onRequest"), and the level waits for a reply that
 * never comes. Arguments: library path, resource folder, data folder.
 */
public final class NoHostTest {
    private static final float DT = 1.0f / 60.0f;

    public static void main(String[] args) {
        System.load(args[0]);
        new java.io.File(args[2]).mkdirs();
        HostActivity.setGameId(3);
        HostActivity.setGameData("2,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1");
        EngineView.nativeInit(750, 1334, args[1], args[2]);
        frames(10);
        tap(150f, 1005f);  // gate 1
        frames(40);
        tap(375f, 200f);   // start
        for (int i = 0; i < 60 * 300; i++) EngineView.nativeFrame(DT);
        String dump = EngineView.nativeDump();
        if (dump.contains("text=\"未过关\"") || dump.contains("text=\"已过关\"")) {
            System.out.println("FAIL: a result screen appeared without a reply");
            System.exit(1);
        }
        if (!dump.contains("ColorMixture")) {
            System.out.println("FAIL: the level did not start");
            System.exit(1);
        }
        System.out.println("NoHostTest: done");
    }

    // Window and design sizes are equal here: a design point is a pixel, y flipped.
    private static void tap(float x, float y) {
        EngineView.nativeTouch(EngineView.TOUCH_DOWN, 0, x, 1334f - y);
        frames(1);
        EngineView.nativeTouch(EngineView.TOUCH_UP, 0, x, 1334f - y);
        frames(1);
    }

    private static void frames(int n) {
        for (int i = 0; i < n; i++) EngineView.nativeFrame(DT);
    }
}
