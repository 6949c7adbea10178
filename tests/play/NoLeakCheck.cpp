// The GL driver's own allocations are reported as leaks once it is unloaded at exit, from a
// module that no longer has a name a suppression could match; so this one test program runs
// without the leak check (the address and undefined-behaviour checks stay on).
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
