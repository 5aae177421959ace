#include "engine/sdl/GraphicsPreload.h"

#include <dlfcn.h>
#include <limits.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {

namespace {

// The folder of Mesa's DRI drivers: the first of LIBGL_DRIVERS_PATH, or "dri" beside its GLX library.
std::string driverFolder(void* glxMesa) {
    if (const char* path = std::getenv("LIBGL_DRIVERS_PATH"); path != nullptr && *path != '\0') {
        const std::string paths(path);
        return paths.substr(0, paths.find(':'));
    }
    char origin[PATH_MAX] = {};
    if (glxMesa == nullptr || dlinfo(glxMesa, RTLD_DI_ORIGIN, origin) != 0) {
        return {};
    }
    return std::string(origin) + "/dri";
}

void load() {
    // The flags are those SDL and Mesa open them with, so that nothing is left to bind later.
    dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL);
    void* glxMesa = dlopen("libGLX_mesa.so.0", RTLD_NOW | RTLD_LOCAL);
    // Mesa's drivers are one library under each driver's name: the software one stands for all.
    if (const std::string folder = driverFolder(glxMesa); !folder.empty()) {
        dlopen((folder + "/swrast_dri.so").c_str(), RTLD_NOW | RTLD_GLOBAL);
    }
}

}  // namespace

void GraphicsPreload::start() {
    if (mStarted) {
        return;
    }
    mStarted = true;
    try {
        mThread = std::thread(load);
    } catch (const std::system_error&) {
        // No thread to spare: the renderer loads the libraries itself.
    }
}

void GraphicsPreload::wait() {
    if (mThread.joinable()) {
        mThread.join();
    }
}

}  // namespace engine
