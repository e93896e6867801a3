import app.mindgates.EngineView;
import app.mindgates.HostActivity;

import java.util.ArrayList;
import java.util.List;

/**
 * Drives libmindgates.so the way a host activity does: game id and progress first, then the
 * engine view frame by frame, reading the screen back through the dump.
 * Arguments: library path, resource folder, data folder. Exit code 0 when every check held.
 */
public final class HostBridgeTest {
    private static final int WIDTH = 375;
    private static final int HEIGHT = 667;
    private static final float DT = 1.0f / 60.0f;
    private static final List<String> s_requests = new ArrayList<>();
    private static int s_failures = 0;

    // Mixes every state: 1 locked, 2 open, 3 passed, 4 full score, 7 (above 4: passed).
    private static final int[] STATES = {
        4, 3, 7, 2, 1, 3, 4, 2, 1, 1,
        7, 1, 2, 3, 4, 1, 1, 1, 1, 1,
        1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    };

    public static void main(String[] args) {
        if (args.length < 3) {
            System.err.println("usage: HostBridgeTest LIB RESOURCES DATADIR");
            System.exit(2);
        }
        System.load(args[0]);
        // The host owns its data folder; stored settings go there.
        new java.io.File(args[2]).mkdirs();
        HostActivity.setRequestListener((user, game, gate, stars, extra) ->
                s_requests.add(user + "|" + game + "|" + gate + "|" + stars + "|" + extra));

        StringBuilder csv = new StringBuilder();
        for (int i = 0; i < STATES.length; i++) {
            if (i > 0) csv.append(',');
            csv.append(STATES[i]);
        }
        HostActivity.setGameId(3);
        HostActivity.setGameData(csv.toString());
        EngineView.nativeInit(WIDTH, HEIGHT, args[1], args[2]);
        check(EngineView.nativeFrame(DT), "the first frame reported no picture");
        frames(10);

        checkMap(EngineView.nativeDump());

        // Rendering on demand: once the map has settled, frames show nothing new and the host
        // may sleep; back from the background the picture is new again.
        int settle = 0;
        while (settle < 600 && EngineView.nativeFrame(DT)) settle++;
        check(settle < 600, "the map never stood still");
        check(drawnFrames(60) == 0, "a still map reported new pictures");
        check(EngineView.nativeSecondsUntilWork() > 0f, "a still map asks for frames at once");
        EngineView.nativePause();
        check(!EngineView.nativeFrame(DT), "a frame in the background reported a picture");
        EngineView.nativeResume();
        check(EngineView.nativeFrame(DT), "the first frame back from the background reported no picture");

        // A locked gate (gate 5) opens nothing.
        tapGate(5);
        frames(30);
        check(!hasLabel(EngineView.nativeDump(), "通关目标"), "a locked gate opened a panel");

        // An open gate (gate 4) opens the ready panel of game 3 with its gate line.
        tapGate(4);
        check(drawnFrames(30) > 0, "opening a ready panel reported no new picture");
        String panel = EngineView.nativeDump();
        check(hasLabel(panel, "通关目标"), "gate 4 did not open its ready panel");
        check(hasLabel(panel, "第 四 关"), "the panel does not show the gate line of gate 4");
        check(hasLabel(panel, "颜色混淆"), "the panel does not show the game's title");

        // A reply with no level waiting is stored and otherwise ignored.
        HostActivity.onResponse("unexpected reply");
        HostActivity.onResponse("");
        HostActivity.onResponse(null);
        frames(5);
        check(hasLabel(EngineView.nativeDump(), "通关目标"), "a stray reply changed the panel");
        check(s_requests.isEmpty(), "requests were sent without a level: " + s_requests);

        // The back key does nothing on a panel.
        EngineView.nativeKey(EngineView.KEY_BACK);
        frames(2);
        check(!EngineView.nativeEnded(), "the back key on a panel ended the app");

        // Playing the gate without answering: the level runs out and its result reaches the
        // host; the host's reply brings up the result screen.
        tapText("开   始");
        for (int i = 0; i < 60 * 300 && s_requests.isEmpty(); i++) EngineView.nativeFrame(DT);
        check(s_requests.size() == 1, "expected one request, got " + s_requests);
        if (s_requests.size() == 1) {
            check(s_requests.get(0).equals("|3|4|0|aaa"), "request arguments: " + s_requests.get(0));
        }
        frames(60);
        check(!hasLabel(EngineView.nativeDump(), "未过关"), "the result screen came before the reply");
        HostActivity.onResponse("已记录");
        frames(60);
        check(hasLabel(EngineView.nativeDump(), "未过关"), "the reply did not bring up the result screen");

        // A second nativeInit while the game runs starts nothing: the game goes on.
        EngineView.nativeInit(WIDTH, HEIGHT, args[1], args[2]);
        frames(2);
        check(hasLabel(EngineView.nativeDump(), "未过关"), "nativeInit during a game replaced it");

        // superEnd ends the library.
        HostActivity.superEnd();
        frames(1);
        check(EngineView.nativeEnded(), "superEnd did not end the app");

        // The next launch in the same process starts the next game cleanly: game 5's map, with
        // the progress it was given, and its gates answer taps.
        s_requests.clear();
        HostActivity.setGameId(5);
        HostActivity.setGameData("3,2,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1");
        EngineView.nativeInit(WIDTH, HEIGHT, args[1], args[2]);
        check(!EngineView.nativeEnded(), "the game after superEnd started ended");
        check(EngineView.nativeFrame(DT), "the first frame of the next game reported no picture");
        frames(30);
        String[] images = gateImages(EngineView.nativeDump());
        check("main/pass.png".equals(images[1]) && "main/current.png".equals(images[2])
                && "main/close.png".equals(images[3]),
                "the next game's map does not show its progress: " + images[1] + ", " + images[2] + ", " + images[3]);
        tapGate(2);
        frames(30);
        check(hasLabel(EngineView.nativeDump(), "通关目标"), "gate 2 of the next game opened no panel");
        HostActivity.superEnd();
        frames(1);
        check(EngineView.nativeEnded(), "superEnd did not end the next game");

        if (s_failures > 0) {
            System.err.println("HostBridgeTest: " + s_failures + " check(s) failed");
            System.exit(1);
        }
        System.out.println("HostBridgeTest: all checks passed");
    }

    private static void checkMap(String dump) {
        String[] images = gateImages(dump);
        for (int g = 1; g <= 30; g++) {
            String expected = imageFor(STATES[g - 1]);
            check(expected.equals(images[g]), "gate " + g + " shows " + images[g] + ", expected " + expected);
        }
    }

    private static String imageFor(int state) {
        if (state == 2) return "main/current.png";
        if (state < 2) return "main/close.png";
        if (state == 4) return "main/fullscore.png";
        return "main/pass.png";
    }

    // The image of each gate item (tag 1..30 with an enabled flag): on the item's own line, or on
    // the first sprite below it.
    private static String[] gateImages(String dump) {
        String[] images = new String[31];
        String[] lines = dump.split("\n");
        for (int i = 0; i < lines.length; i++) {
            String line = lines[i];
            if (!line.contains(" enabled=")) continue;
            int tag = intValue(line, "tag");
            if (tag < 1 || tag > 30 || images[tag] != null) continue;
            String image = value(line, "image");
            int depth = depth(line);
            for (int j = i + 1; image == null && j < lines.length && depth(lines[j]) > depth; j++) {
                image = value(lines[j], "image");
            }
            images[tag] = image;
        }
        return images;
    }

    // Taps the centre of a gate's item, read from the dump's world box (design points).
    private static void tapGate(int gate) {
        float[] box = gateBox(EngineView.nativeDump(), gate);
        check(box != null, "gate " + gate + " is not in the dump");
        if (box == null) return;
        float x = box[0] + box[2] / 2f;
        float y = box[1] + box[3] / 2f;
        float wx = x * WIDTH / 750f;
        float wy = (1334f - y) * HEIGHT / 1334f;
        EngineView.nativeTouch(EngineView.TOUCH_DOWN, 0, wx, wy);
        frames(1);
        EngineView.nativeTouch(EngineView.TOUCH_UP, 0, wx, wy);
        frames(1);
    }

    // Taps the centre of the first visible label showing `text`.
    private static void tapText(String text) {
        for (String line : EngineView.nativeDump().split("\n")) {
            if (!line.contains("text=\"" + text + "\"") || !line.contains("visible=1")) continue;
            String box = value(line, "box");
            if (box == null) break;
            String[] p = box.split(",");
            float x = Float.parseFloat(p[0]) + Float.parseFloat(p[2]) / 2f;
            float y = Float.parseFloat(p[1]) + Float.parseFloat(p[3]) / 2f;
            float wx = x * WIDTH / 750f;
            float wy = (1334f - y) * HEIGHT / 1334f;
            EngineView.nativeTouch(EngineView.TOUCH_DOWN, 0, wx, wy);
            frames(1);
            EngineView.nativeTouch(EngineView.TOUCH_UP, 0, wx, wy);
            frames(1);
            return;
        }
        check(false, "no label \"" + text + "\" to tap");
    }

    private static float[] gateBox(String dump, int gate) {
        for (String line : dump.split("\n")) {
            if (!line.contains(" enabled=") || intValue(line, "tag") != gate) continue;
            String box = value(line, "box");
            if (box == null) return null;
            String[] parts = box.split(",");
            if (parts.length != 4) return null;
            float[] out = new float[4];
            for (int i = 0; i < 4; i++) out[i] = Float.parseFloat(parts[i]);
            return out;
        }
        return null;
    }

    private static boolean hasLabel(String dump, String text) {
        for (String line : dump.split("\n")) {
            if (line.contains("text=\"" + text + "\"") && line.contains("visible=1")) return true;
        }
        return false;
    }

    private static void frames(int n) {
        for (int i = 0; i < n; i++) EngineView.nativeFrame(DT);
    }

    // Runs n frames; how many of them had a new picture.
    private static int drawnFrames(int n) {
        int drawn = 0;
        for (int i = 0; i < n; i++) {
            if (EngineView.nativeFrame(DT)) drawn++;
        }
        return drawn;
    }

    private static int depth(String line) {
        int n = 0;
        while (n < line.length() && line.charAt(n) == ' ') n++;
        return n / 2;
    }

    private static String value(String line, String key) {
        String needle = " " + key + "=";
        int at = line.indexOf(needle);
        if (at < 0) return null;
        int start = at + needle.length();
        int end = line.indexOf(' ', start);
        String v = end < 0 ? line.substring(start) : line.substring(start, end);
        int hash = v.indexOf('#');
        return hash < 0 ? v : v.substring(0, hash);
    }

    private static int intValue(String line, String key) {
        String v = value(line, key);
        if (v == null) return Integer.MIN_VALUE;
        try {
            return Integer.parseInt(v);
        } catch (NumberFormatException e) {
            return Integer.MIN_VALUE;
        }
    }

    private static void check(boolean ok, String message) {
        if (!ok) {
            s_failures++;
            System.err.println("FAIL: " + message);
        }
    }
}
