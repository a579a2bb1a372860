/*
 * Opens a shared library at run time and looks up its three exports, with one set of static
 * helpers for Windows and another for dlfcn systems. openPluginLibrary opens first, reads the
 * system's error text right after a failed open, and fills the caller's PluginLibrary, which is
 * ready for use only when it returns true.
 */
#include "plugin_library.h"

#include "utf8_paths.h"

#include <filesystem>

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

// The system's own text for the failure, with what to check for the common ones.
static std::string lastError()
{
    // Read first, since the calls below can overwrite the thread's last error.
    const DWORD code = GetLastError();
    wchar_t* text = nullptr;
    // The system allocates the buffer and stores its address in text, hence the cast; LocalFree
    // releases it. On failure length is 0 and message is empty.
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message(text, length);
    LocalFree(text);
    while (!message.empty() &&
           (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' ' || message.back() == L'.'))
        message.pop_back();
    // Some texts name the file as an insert, which is not filled in here.
    if (const size_t insert = message.find(L"%1"); insert != std::wstring::npos)
        message.replace(insert, 2, L"the file");
    std::string said = utf8FromPath(std::filesystem::path(message));
    // Without a system text there is no leading space: code 126 gives "(Windows error 126)".
    said += (said.empty() ? "" : " ") + std::string("(Windows error ") + std::to_string(code) + ")";
    if (code == ERROR_MOD_NOT_FOUND)
        said += ". Check that the file is there (--plugin names another), and that no library it needs is missing";
    else if (code == ERROR_BAD_EXE_FORMAT)
        said += ". The file is not a 64-bit Windows library: use the QAV.dll of the same release as qav-sim.exe";
    return said;
}
#else
static const char* const LibraryFileName = "QAV.so";

// RTLD_NOW makes an unresolved function fail the load here, not a later call; RTLD_LOCAL keeps the
// library's symbols from libraries loaded later.
static void* openLibrary(const std::string& path) { return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL); }

static void* findSymbol(void* handle, const char* name) { return dlsym(handle, name); }

static std::string lastError()
{
    // dlerror clears the error it returns, so it is called once and kept.
    const char* error = dlerror();
    return error != nullptr ? error : "unknown error";
}
#endif

namespace qav_sim {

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
    // The handle is already set here, so callers must go by the return value.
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
    // The slash is kept: bin/qav-sim gives bin/ plus the file name, and a bare program name gives
    // the file name alone.
    return (slash == std::string::npos ? std::string() : programPath.substr(0, slash + 1)) + LibraryFileName;
}

}  // namespace qav_sim
