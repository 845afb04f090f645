// The address sanitizer's settings for every test program.
//
// Its leak checker watches `__tls_get_addr` to learn each thread's dynamic thread-local blocks, and searches them for
// pointers. The software OpenGL renderer's libraries can leave it a record there that is no block at all, and then its
// tracer crashes as the program ends: in one test or another, depending on where the programs lie on disk. Unwatched,
// those blocks are only no longer searched, which can make the checker report more, but never hide a leak.

#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
