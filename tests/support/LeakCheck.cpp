// The graphics driver keeps what it allocates in its own globals, so once SDL unloads it the leak check takes all that
// for lost, and can no longer say whose it was. Under the sanitizers, libraries therefore stay loaded.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void*) {
    return 0;
}
#endif
