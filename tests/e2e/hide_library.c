// Loaded with LD_PRELOAD: dlopen fails for the libraries SKINKIT_HIDE_LIBRARIES names
// (separated by spaces), as on a system where they are not installed.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>
#include <string.h>

static int hidden(const char* file) {
    const char* list = getenv("SKINKIT_HIDE_LIBRARIES");
    const size_t length = file ? strlen(file) : 0;
    for (const char* p = list; p && *p; p += strcspn(p, " ")) {
        p += strspn(p, " ");
        if (length && strncmp(p, file, length) == 0 && (p[length] == ' ' || !p[length])) return 1;
    }
    return 0;
}

void* dlopen(const char* file, int mode) {
    static void* (*real_dlopen)(const char*, int);
    if (hidden(file)) return NULL;
    if (!real_dlopen) *(void**)&real_dlopen = dlsym(RTLD_NEXT, "dlopen");
    return real_dlopen(file, mode);
}
