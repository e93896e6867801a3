// Preloaded into a sanitized program that opens a window: every library stays mapped until the
// process ends. The GL driver is loaded and unloaded behind SDL's back; once unloaded, its leaks
// show as "<unknown module>" and no suppression by library name can match them, so leak
// detection would have to be switched off whole. Nothing of ours calls dlclose.
extern "C" int dlclose(void*) { return 0; }
