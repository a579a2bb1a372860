#include "plugin_library.h"

#include "utf8_paths.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#ifdef _WIN32
static const char* const LibraryFileName = "QAV.dll";

static void* openLibrary(const std::string& path)
{
    return reinterpret_cast<void*>(LoadLibraryW(pathFromUtf8(path).c_str()));
}

static void* findSymbol(void* handle, const char* name)
{
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), name));
}

static std::string lastError() { return "Windows error " + std::to_string(GetLastError()); }
#else
static const char* const LibraryFileName = "QAV.so";

static void* openLibrary(const std::string& path) { return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL); }

static void* findSymbol(void* handle, const char* name) { return dlsym(handle, name); }

static std::string lastError()
{
    const char* error = dlerror();
    return error != nullptr ? error : "unknown error";
}
#endif

bool openPluginLibrary(const std::string& path, PluginLibrary& library)
{
    library.handle = openLibrary(path);
    if (library.handle == nullptr) {
        library.error = "cannot load the plugin library " + path + ": " + lastError();
        return false;
    }
    library.versionRecord = static_cast<const unsigned char*>(findSymbol(library.handle, "SFSEPlugin_Version"));
    library.load = reinterpret_cast<bool (*)(const void*)>(findSymbol(library.handle, "SFSEPlugin_Load"));
    library.receiver = reinterpret_cast<void (*)(const HostApi*)>(findSymbol(library.handle, "BetterConsoleReceiver"));
    if (library.versionRecord == nullptr || library.load == nullptr || library.receiver == nullptr) {
        library.error = "the plugin library " + path +
                        " lacks one of its exports SFSEPlugin_Version, SFSEPlugin_Load, BetterConsoleReceiver";
        return false;
    }
    return true;
}

std::string defaultPluginPath(const std::string& programPath)
{
    const size_t slash = programPath.find_last_of("/\\");
    return (slash == std::string::npos ? std::string() : programPath.substr(0, slash + 1)) + LibraryFileName;
}
