// Loads the built plugin library through its exports, as the real hosts do.
#pragma once

#include <string>

#include "qav/host_api.h"

namespace qav_sim {

struct PluginLibrary {
    void* handle = nullptr;
    const unsigned char* versionRecord = nullptr;  // 604 bytes
    bool (*load)(const void* loadInterface) = nullptr;
    void (*receiver)(const HostApi* hostApi) = nullptr;
    std::string error;
};

// False with `error` set when the file does not load or an export is missing. `path` is UTF-8.
bool openPluginLibrary(const std::string& path, PluginLibrary& library);
// Where the plugin built beside this program is: QAV.so or QAV.dll in the same folder.
std::string defaultPluginPath(const std::string& programPath);

}  // namespace qav_sim
