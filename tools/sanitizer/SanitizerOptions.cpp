// Default options for every program of a sanitizer build. The environment
// (ASAN_OPTIONS, LSAN_OPTIONS) still overrides them.
//
// intercept_tls_get_addr=0: the leak checker's __tls_get_addr hook in this
// compiler's runtime takes any dynamic TLS block that malloc happens to place
// 16 bytes past a page boundary for an old glibc header, and reads two words
// in front of it as a range to scan. The GL driver is a shared library that
// gives each of its few dozen threads such blocks, so now and then the leak
// check at exit dies with "Tracer caught signal 11" after every test passed.
// Our own thread-local data lives in the programs themselves (static TLS),
// which the leak checker scans without the hook.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
extern "C" const char* __lsan_default_options() { return "intercept_tls_get_addr=0"; }
