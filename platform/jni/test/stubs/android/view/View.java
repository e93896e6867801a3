package android.view;

import android.content.Context;

import java.util.ArrayList;
import java.util.List;

/**
 * Test stand-in for a view: runnables posted to the UI thread wait here, each with the time it
 * is due (milliseconds on the test's clock), until the test runs them with {@link #hostRunDue}.
 */
public class View {
    private static final class Posted {
        final Runnable action;
        final long dueMillis;

        Posted(Runnable action, long dueMillis) {
            this.action = action;
            this.dueMillis = dueMillis;
        }
    }

    private final List<Posted> posted = new ArrayList<>();
    private long nowMillis;

    public View(Context context) {}

    public void setFocusable(boolean focusable) {}

    public void setFocusableInTouchMode(boolean focusable) {}

    public boolean onTouchEvent(MotionEvent event) {
        return false;
    }

    public boolean onKeyUp(int keyCode, KeyEvent event) {
        return false;
    }

    public boolean post(Runnable action) {
        return postDelayed(action, 0);
    }

    public synchronized boolean postDelayed(Runnable action, long delayMillis) {
        posted.add(new Posted(action, nowMillis + Math.max(0, delayMillis)));
        return true;
    }

    public synchronized boolean removeCallbacks(Runnable action) {
        posted.removeIf(p -> p.action == action);
        return true;
    }

    /** Test host: the time the earliest posted runnable is due, or -1 when none waits. */
    public synchronized long hostNextDueMillis() {
        long next = -1;
        for (Posted p : posted) {
            if (next < 0 || p.dueMillis < next) next = p.dueMillis;
        }
        return next;
    }

    /** Test host: the UI thread's clock moves to nowMillis and runs what is due by then. */
    public void hostRunDue(long nowMillis) {
        List<Runnable> due = new ArrayList<>();
        synchronized (this) {
            this.nowMillis = nowMillis;
            posted.removeIf(p -> {
                if (p.dueMillis > nowMillis) return false;
                due.add(p.action);
                return true;
            });
        }
        for (Runnable r : due) r.run();
    }
}
