/*
 * Opens a library with dlopen and looks names up in it, keeping the first failure's reason as text
 * instead of throwing.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>

namespace platform {

SharedLibrary::SharedLibrary(const char* file) : handle(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle)
        error = dlerror();
}

void* SharedLibrary::Symbol(const char* name) {
    if (!handle)
        return nullptr;
    void* found = dlsym(handle, name);
    if (!found && error.empty()) {
        // A name may exist with a null address, and then dlerror has nothing to tell.
        const char* why = dlerror();
        error = why ? why : std::string(name) + " is missing";
    }
    return found;
}

} // namespace platform
