// What the library exports: the version record that the script extender reads, its
// load function, and the receiver that the console host calls with its table. The
// plugin instance lives here and is never destroyed. No exception may leave any entry point.
#include <cstddef>
#include <cstdint>

#include "plugin/callbacks.h"
#include "plugin/plugin.h"
#include "plugin/version.h"
#include "qav/host_api.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#define QAV_EXPORT extern "C" __declspec(dllexport)
#else
#define QAV_EXPORT extern "C" __attribute__((visibility("default")))
#endif

struct PluginVersionData {
    uint32_t dataVersion;
    uint32_t pluginVersion;
    char name[256];
    char author[256];
    uint32_t addressIndependence;
    uint32_t structureCompatibility;
    uint32_t compatibleVersions[16];
    uint32_t seVersionRequired;
    uint32_t reserved1;
    uint32_t reserved2;
};

static_assert(sizeof(PluginVersionData) == 604);
static_assert(offsetof(PluginVersionData, name) == 8);
static_assert(offsetof(PluginVersionData, author) == 264);
static_assert(offsetof(PluginVersionData, addressIndependence) == 520);
static_assert(offsetof(PluginVersionData, structureCompatibility) == 524);
static_assert(offsetof(PluginVersionData, compatibleVersions) == 528);
static_assert(offsetof(PluginVersionData, seVersionRequired) == 592);
static_assert(offsetof(PluginVersionData, reserved2) == 600);

// The game runtime, packed as the major version in the top 8 bits, the minor in the
// next 8, and the build in the next 12.
static constexpr uint32_t GameRuntime =
    (qav::GameRuntimeMajor << 24) | (qav::GameRuntimeMinor << 16) | (qav::GameRuntimeBuild << 4);

QAV_EXPORT const PluginVersionData SFSEPlugin_Version = {
    1, 1, "QAV", "QAV developers", 1, 1, {GameRuntime}, 0, 0, 0,
};

QAV_EXPORT bool SFSEPlugin_Load(const void*) { return true; }

QAV_EXPORT void BetterConsoleReceiver(const HostApi* hostApi)
{
    try {
        // Made once and never destroyed, since the host may call the callbacks while the game exits.
        static qav::Plugin& instance = *new qav::Plugin;
        qav::receiveHostApi(instance, hostApi);
    } catch (...) {
    }
}

#ifdef _WIN32
BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        DisableThreadLibraryCalls(instance);
    return TRUE;
}
#endif
