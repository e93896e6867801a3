package javax.microedition.khronos.opengles;

/** Test stand-in. */
public interface GL10 {}
