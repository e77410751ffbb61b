// Linked into every program of the sanitize preset, so that only the game's own leaks are reported.
extern "C" {

const char* __lsan_default_suppressions() { return "leak:libdbus-1\nleak:libasound\nleak:libpulse\n"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }

// After a drawing test had passed, the leak check's tracer crashed now and then reading near address 0x2000 as it
// scanned a range. Of its roots, only its own record of dynamic TLS blocks, pieced together from each __tls_get_addr
// that the graphics driver's threads make, can hold such a range, so it keeps no record. The blocks themselves come
// from malloc and hang from each thread's static TLS, which is still scanned, so what they hold stays reachable.
const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// What a graphics driver keeps for good would look lost once the driver is unloaded.
int dlclose(void*) { return 0; }
}
