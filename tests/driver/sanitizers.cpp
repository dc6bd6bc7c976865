// What the sanitizers need to know in the test programs.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)

/// The graphics driver keeps memory in its globals. Unloaded at shut-down, it would leave that memory looking leaked.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

#endif
#endif
