// Linked into every program of the sanitize preset, so that only the game's own leaks are reported.
extern "C" {

const char* __lsan_default_suppressions() { return "leak:libdbus-1\nleak:libasound\nleak:libpulse\n"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// What a graphics driver keeps for good would look lost once the driver is unloaded.
int dlclose(void*) { return 0; }
}
