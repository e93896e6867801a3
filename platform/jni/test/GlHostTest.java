import android.content.Context;
import android.opengl.GLSurfaceView;
import android.view.KeyEvent;
import android.view.MotionEvent;

import app.mindgates.EngineView;
import app.mindgates.HostActivity;

import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.util.ArrayList;
import java.util.List;
import javax.imageio.ImageIO;

/**
 * The library in a host that does what GLSurfaceView does: the test's thread is the GL thread,
 * with an OpenGL ES 2 context current (EglSurface), and it calls EngineView's renderer, runs the
 * queued input and draws a frame whenever the view asked for one. The pictures are read back with
 * glReadPixels and compared with the committed screenshots of the same screens.
 * Arguments: libmindgates.so, the EGL test library, resource folder, data folder, screenshot
 * folder, folder for the pictures this run read back. Exit code 0 when every check held.
 */
public final class GlHostTest {
    private static final int WIDTH = 375;
    private static final int HEIGHT = 667;
    private static final long FRAME_NANOS = 1_000_000_000L / 60;
    private static final int VOLUME_UP = 24;  // KeyEvent.KEYCODE_VOLUME_UP
    // The map the screenshots show: gates open, full score, passed and locked.
    private static final String PROGRESS = progress(2, 4, 3, 1, 4, 3, 4, 2, 1, 1, 3, 1, 2, 4);
    // A pixel differs when a channel is off by more than this; a picture matches when few do.
    // The screenshots come from the same renderer (mg-screens, at this size): with the same
    // driver every pixel agrees; Mesa's softpipe (arm64, under emulation) rounds edges apart on
    // about 0.4% of them. One gate's picture missing is 0.8%.
    private static final int CHANNEL_TOLERANCE = 16;
    private static final double MATCHING_SHARE = 0.99;
    // The game's title on the map's banner, in surface pixels {left, top, right, bottom}.
    private static final int[] TITLE = {150, 55, 225, 80};

    private static final List<String> s_requests = new ArrayList<>();
    private static long s_nowNanos = 0;
    private static int s_failures = 0;
    private static File s_outDir;
    private static EngineView s_view;  // the view on screen; ticks drive it
    private static long s_context;     // its GL context, current on this thread

    /** EngineView on the test's clock, which moves one 60 Hz tick at a time. */
    private static final class SteppedView extends EngineView {
        boolean endedSeen;

        SteppedView(int game, String resources, String data) {
            super(new Context(), game, PROGRESS, resources, data);
            setOnEnded(() -> endedSeen = true);
        }

        @Override
        protected long nowNanos() {
            return s_nowNanos;
        }
    }

    public static void main(String[] args) throws IOException {
        if (args.length < 6) {
            System.err.println("usage: GlHostTest LIB EGLLIB RESOURCES DATADIR SCREENSHOTS OUTDIR");
            System.exit(2);
        }
        System.load(args[0]);
        System.load(args[1]);
        final String resources = args[2];
        final String data = args[3];
        final File screenshots = new File(args[4]);
        s_outDir = new File(args[5]);
        new File(data).mkdirs();
        s_outDir.mkdirs();
        HostActivity.setRequestListener((user, game, gate, stars, extra) -> s_requests.add(gate + "|" + stars));

        // Game 3: the surface comes first, then the game starts on it.
        s_context = newContext();
        SteppedView view = new SteppedView(3, resources, data);
        surfaceReady(view);
        check(ticks(40) > 0, "game 3 drew no frame");
        int[] map3 = readBack("game3-map");
        expectPicture(map3, reference(screenshots, "game3-map.png"), "game 3's map");

        // Rendering on demand: once the map stands still the view asks for no frames.
        int settle = 0;
        while (settle < 600 && ticks(1) > 0) settle++;
        check(settle < 600, "the map kept asking for frames");
        check(ticks(120) == 0, "a still map asked for frames");

        // A trip to the background: the context is destroyed and a new one made. The next frame
        // shows the same picture (every texture uploaded again).
        view.onPause();
        ticks(1);
        EglSurface.destroy(s_context);
        s_context = newContext();
        view.onResume();
        surfaceReady(view);
        check(ticks(5) > 0, "no frame after the new context");
        expectPicture(readBack("game3-map-new-context"), map3, "game 3's map in a new context");

        // A key other than back is not the library's: on the map it would end the game.
        view.onKeyUp(VOLUME_UP, new KeyEvent(KeyEvent.ACTION_UP, VOLUME_UP));
        ticks(3);
        check(!EngineView.nativeEnded(), "a volume key ended the game");

        // A tap on the open gate 1 reaches the engine through the view's queue: a frame is asked
        // for, and the picture changes (the ready panel).
        tapDesign(view, 150f, 1005f);
        check(ticks(30) > 0, "a tap asked for no frame");
        check(share(readBack("game3-panel"), map3) < 0.9, "the tap on gate 1 did not change the picture");

        // The host ends the game; the view reports it.
        view.end();
        ticks(3);
        check(EngineView.nativeEnded(), "end() did not end the game");
        check(view.endedSeen, "the view did not report the end");

        // The next launch in the same process (Android keeps it): a new view and context, game 5.
        EglSurface.destroy(s_context);
        s_context = newContext();
        SteppedView view5 = new SteppedView(5, resources, data);
        surfaceReady(view5);
        check(ticks(40) > 0, "game 5 drew no frame");
        check(!EngineView.nativeEnded(), "game 5 started ended");
        check(EngineView.nativeDump().contains("main/current.png"), "game 5 shows no map");
        int[] map5 = readBack("game5-map");
        expectPicture(map5, reference(screenshots, "game5-map.png"), "game 5's map");
        // The maps differ in the title on the banner only.
        check(share(map5, map3, TITLE) < 0.8, "game 5's map shows game 3's title");
        check(s_requests.isEmpty(), "requests were sent without a level: " + s_requests);

        // The back key on the map ends the game, and the view says so.
        view5.onKeyUp(KeyEvent.KEYCODE_BACK, new KeyEvent(KeyEvent.ACTION_UP, KeyEvent.KEYCODE_BACK));
        ticks(3);
        check(EngineView.nativeEnded(), "the back key on the map did not end game 5");
        check(view5.endedSeen, "the view did not report the end of game 5");
        EglSurface.destroy(s_context);
        if (s_failures > 0) {
            System.err.println("GlHostTest: " + s_failures + " check(s) failed");
            System.exit(1);
        }
        System.out.println("GlHostTest: all checks passed");
    }

    private static String progress(int... head) {
        StringBuilder csv = new StringBuilder();
        for (int i = 0; i < 30; i++) {
            if (i > 0) csv.append(',');
            csv.append(i < head.length ? head[i] : 1);
        }
        return csv.toString();
    }

    private static long newContext() {
        long context = EglSurface.create(WIDTH, HEIGHT);
        if (context == 0) {
            System.err.println("FAIL: no OpenGL ES 2 context: " + EglSurface.error());
            System.exit(1);
        }
        return context;
    }

    // What the GL thread does when the surface exists: created, then sized.
    private static void surfaceReady(EngineView view) {
        s_view = view;
        GLSurfaceView.Renderer renderer = view.hostRenderer();
        renderer.onSurfaceCreated(null, null);
        renderer.onSurfaceChanged(null, WIDTH, HEIGHT);
    }

    // n vsync ticks of the GL thread: the UI thread runs what is due, the GL thread its queued
    // events and, when asked for one, a frame, which it presents. How many frames were drawn.
    private static int ticks(int n) {
        int drawn = 0;
        for (int i = 0; i < n; i++) {
            if (tick(null)) drawn++;
        }
        return drawn;
    }

    // One tick; a frame drawn in it is read back into `pixels` (when given) before it is presented.
    private static boolean tick(int[][] pixels) {
        s_nowNanos += FRAME_NANOS;
        s_view.hostRunDue(s_nowNanos / 1_000_000L);
        s_view.hostRunEvents();
        if (!s_view.hostTakeRenderRequest()) return false;
        s_view.hostRenderer().onDrawFrame(null);
        if (pixels != null) pixels[0] = EglSurface.readPixels(WIDTH, HEIGHT);
        EglSurface.swap(s_context);
        return true;
    }

    private static void tapDesign(EngineView view, float x, float y) {
        float wx = x * WIDTH / 750f;
        float wy = (1334f - y) * HEIGHT / 1334f;
        view.onTouchEvent(MotionEvent.obtain(0, 0, MotionEvent.ACTION_DOWN, wx, wy, 0));
        ticks(1);
        view.onTouchEvent(MotionEvent.obtain(0, 0, MotionEvent.ACTION_UP, wx, wy, 0));
    }

    // The picture as it stands: the system asks for a frame (as when the surface is uncovered),
    // and the frame drawn is read back. A frame that changed nothing must still draw all of it.
    private static int[] readBack(String name) throws IOException {
        s_view.requestRender();
        int[][] read = new int[1][];
        check(tick(read), name + ": a requested frame was not drawn");
        int[] pixels = read[0];
        if (pixels == null) {
            check(false, name + ": no pixels: " + EglSurface.error());
            return new int[WIDTH * HEIGHT];
        }
        BufferedImage image = new BufferedImage(WIDTH, HEIGHT, BufferedImage.TYPE_INT_ARGB);
        image.setRGB(0, 0, WIDTH, HEIGHT, pixels, 0, WIDTH);
        ImageIO.write(image, "png", new File(s_outDir, name + ".png"));
        return pixels;
    }

    private static int[] reference(File folder, String name) throws IOException {
        BufferedImage image = ImageIO.read(new File(folder, name));
        if (image == null || image.getWidth() != WIDTH || image.getHeight() != HEIGHT) {
            check(false, name + " is not a " + WIDTH + "x" + HEIGHT + " picture");
            return new int[WIDTH * HEIGHT];
        }
        return image.getRGB(0, 0, WIDTH, HEIGHT, null, 0, WIDTH);
    }

    private static double share(int[] a, int[] b) {
        return share(a, b, new int[] {0, 0, WIDTH, HEIGHT});
    }

    // The share of pixels in the box {left, top, right, bottom} whose colour channels are all
    // within the tolerance.
    private static double share(int[] a, int[] b, int[] box) {
        int same = 0;
        int all = 0;
        for (int row = box[1]; row < box[3]; row++) {
            for (int column = box[0]; column < box[2]; column++) {
                int x = a[row * WIDTH + column];
                int y = b[row * WIDTH + column];
                boolean near = true;
                for (int shift = 0; shift <= 16; shift += 8) {
                    if (Math.abs(((x >> shift) & 0xff) - ((y >> shift) & 0xff)) > CHANNEL_TOLERANCE) near = false;
                }
                if (near) same++;
                all++;
            }
        }
        return (double) same / all;
    }

    private static void expectPicture(int[] actual, int[] expected, String what) {
        double matching = share(actual, expected);
        System.out.printf("%s: %.2f%% of the pixels match%n", what, matching * 100.0);
        check(matching >= MATCHING_SHARE, what + " differs from its reference: only "
                + String.format("%.2f", matching * 100.0) + "% of the pixels match");
    }

    private static void check(boolean ok, String message) {
        if (!ok) {
            s_failures++;
            System.err.println("FAIL: " + message);
        }
    }
}
