// A host without Qt: prints the category of the module that it is given.

#include <dlfcn.h>

#include <cstdio>

int main(int argc, char** argv) {
    void* module = argc == 2 ? dlopen(argv[1], RTLD_NOW) : nullptr;
    if (!module) return 1;
    std::fputs(reinterpret_cast<const char* (*)()>(dlsym(module, "BizGetCategory"))(), stdout);
    return dlclose(module);
}
