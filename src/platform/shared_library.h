/// A shared library that the game opens only when it first needs it. Every library that the program is linked with is
/// loaded, and its names looked up, before the first line of the game runs; those of the network and of sound, with
/// the many that they bring along, would hold up the first picture for nothing.
#pragma once

#include <string>

namespace platform {

/// Once open, a library stays open for the rest of the run, since a thread of its own may still be at work in it
/// while the program ends.
class SharedLibrary {
public:
    /// Never throws. A library that cannot be opened finds nothing, and says why in `Error`.
    explicit SharedLibrary(const char* file);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    /// Null, with the reason in `Error`, when the library is not open or lacks it. `Function` is the type of the
    /// function as its header declares it: `library.Find<decltype(curl_easy_init)>("curl_easy_init")`.
    template <class Function>
    Function* Find(const char* name) {
        return reinterpret_cast<Function*>(Symbol(name));
    }

    /// Empty while all went well.
    const std::string& Error() const { return error; }

private:
    void* Symbol(const char* name);

    void* handle = nullptr;
    std::string error;
};

} // namespace platform

/// In a struct that holds a `SharedLibrary library`: a member `name_` that points to the library's function `name`,
/// typed as its header declares it.
#define DUSKHOLD_LIBRARY_FUNCTION(name) decltype(&::name) name##_ = library.Find<decltype(::name)>(#name)
