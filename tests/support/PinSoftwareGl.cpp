// Keeps Mesa's software GL driver loaded for the whole life of the process.
//
// The GL library loads the driver when the first context is made and unloads it when the last one goes.
// Memory that the driver still holds in its own globals then belongs to no loaded module, and
// LeakSanitizer reports it as leaked at exit. Loading the driver once more, before anything else and with
// RTLD_NODELETE, keeps it mapped until the process ends, so its globals stay roots of the leak check and
// every real leak is still reported.
#include <dlfcn.h>

namespace {

const char* const SOFTWARE_GL_DRIVER = "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so";

// A missing driver is no fault here: the program then fails to make its window and says so itself.
__attribute__((constructor)) void pinSoftwareGlDriver() {
    dlopen(SOFTWARE_GL_DRIVER, RTLD_NOW | RTLD_NODELETE);
}

} // namespace
