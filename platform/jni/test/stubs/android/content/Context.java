package android.content;

/** Test stand-in: nothing of a context is used. */
public class Context {}
