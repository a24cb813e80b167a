// Keeps Mesa's software GL driver loaded for the whole life of the process.
//
// The GL library loads the driver when the first context is made and unloads it when the last one goes.
// Memory that the driver still holds in its own globals then belongs to no loaded module, and
// LeakSanitizer reports it as leaked at exit. Loading the driver once more, before anything else and with
// RTLD_NODELETE, keeps it mapped until the process ends, so its globals stay roots of the leak check and
// every real leak is still reported.
#include <dlfcn.h>

#ifdef __SANITIZE_ADDRESS__
// The sanitizers' runtime notes each block of thread-local storage that a library loaded at run time (the
// driver among them) allocates, so that the leak check at exit reads it for pointers. It guesses such a
// block's extent from the C library's layout of years ago; where a block's address happens to fit that
// layout, it reads a wrong extent and the check crashes at exit ("Tracer caught signal 11") after every test
// has passed, in some builds of a test program and not others. Those blocks are left unnoted: a leak check
// that does not read them reports more, never less.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace {

const char* const SOFTWARE_GL_DRIVER = "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so";

// A missing driver is no fault here: the program then fails to make its window and says so itself.
__attribute__((constructor)) void pinSoftwareGlDriver() {
    dlopen(SOFTWARE_GL_DRIVER, RTLD_NOW | RTLD_NODELETE);
}

} // namespace
