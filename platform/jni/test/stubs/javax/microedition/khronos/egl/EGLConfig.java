package javax.microedition.khronos.egl;

/** Test stand-in. */
public abstract class EGLConfig {}
