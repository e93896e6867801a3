// Linked into a sanitized test binary that opens a window in its own process: the GL driver stays
// mapped until exit (dlclose does nothing, as in KeepLibrariesLoaded.cpp) and LeakSanitizer
// takes the suppressions of system-libraries.supp, so a leak of ours still fails the test.
extern "C" int dlclose(void*) { return 0; }

extern "C" const char* __lsan_default_suppressions() { return MG_LEAK_SUPPRESSION_TEXT; }
