package android.view;

import android.content.Context;

/** Test stand-in. */
public class SurfaceView extends View {
    public SurfaceView(Context context) {
        super(context);
    }
}
