#include "utf8_paths.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <shellapi.h>

#include <cstdlib>
#include <cwchar>
#else
#include <unistd.h>
#endif

#ifdef _WIN32
static std::wstring wideFromUtf8(const std::string& text)
{
    if (text.empty())
        return {};
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

// `codePage` CP_UTF8 always fits; for CP_ACP `fits` says whether every character had
// its own byte sequence there.
static std::string narrowFromWide(const std::wstring& wide, UINT codePage, bool* fits = nullptr)
{
    if (wide.empty())
        return {};
    BOOL defaulted = FALSE;
    BOOL* usedDefault = codePage == CP_UTF8 ? nullptr : &defaulted;
    const DWORD flags = codePage == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const int size = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, nullptr, usedDefault);
    std::string text(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(codePage, flags, wide.data(), size, text.data(), length, nullptr, usedDefault);
    if (fits != nullptr)
        *fits = length > 0 && !defaulted;
    return text;
}

static std::vector<std::string> wideCommandLine()
{
    std::vector<std::string> arguments;
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr)
        return arguments;
    for (int i = 0; i < count; i++)
        arguments.push_back(narrowFromWide(wide[i], CP_UTF8));
    LocalFree(wide);
    return arguments;
}

static UINT consoleCodePageAtStart = 0;

static void restoreConsoleCodePage() { SetConsoleOutputCP(consoleCodePageAtStart); }
#endif

static bool isAscii(const std::string& text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

std::vector<std::string> programArguments(int argc, char** argv)
{
#ifdef _WIN32
    (void)argc;
    (void)argv;
    std::vector<std::string> arguments = wideCommandLine();
    if (!arguments.empty())
        arguments.erase(arguments.begin());
    return arguments;
#else
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
#endif
}

std::string programPath(int argc, char** argv)
{
#ifdef _WIN32
    // The file itself, wherever the command line found it (PATH included).
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) == path.size())
        path.resize(path.size() * 2);
    if (length > 0) {
        path.resize(length);
        return narrowFromWide(path, CP_UTF8);
    }
#endif
    return argc > 0 && argv[0] != nullptr ? argv[0] : "";
}

void useUtf8Console()
{
#ifdef _WIN32
    consoleCodePageAtStart = GetConsoleOutputCP();
    if (consoleCodePageAtStart != 0 && consoleCodePageAtStart != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
        std::atexit(restoreConsoleCodePage);
#endif
}

std::filesystem::path pathFromUtf8(const std::string& text)
{
#ifdef _WIN32
    return std::filesystem::path(wideFromUtf8(text));
#else
    return std::filesystem::path(text);
#endif
}

std::string utf8FromPath(const std::filesystem::path& path)
{
#ifdef _WIN32
    return narrowFromWide(path.native(), CP_UTF8);
#else
    return path.native();
#endif
}

std::FILE* openFileUtf8(const std::string& path, const char* mode)
{
#ifdef _WIN32
    return _wfopen(wideFromUtf8(path).c_str(), wideFromUtf8(mode).c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

bool enterFolderUtf8(const std::string& path)
{
#ifdef _WIN32
    return SetCurrentDirectoryW(wideFromUtf8(path).c_str()) != 0;
#else
    return chdir(path.c_str()) == 0;
#endif
}

std::string pathForNarrowCalls(const std::string& path)
{
    if (isAscii(path))
        return path;
#ifdef _WIN32
    const std::wstring wide = wideFromUtf8(path);
    bool fits = false;
    const std::string ansi = narrowFromWide(wide, CP_ACP, &fits);
    if (fits)
        return ansi;
    const DWORD length = GetShortPathNameW(wide.c_str(), nullptr, 0);
    std::wstring shortPath(length, L'\0');
    if (length > 0 && GetShortPathNameW(wide.c_str(), shortPath.data(), length) == length - 1) {
        shortPath.resize(length - 1);
        const std::string narrow = narrowFromWide(shortPath, CP_ACP, &fits);
        if (fits)
            return narrow;
    }
#endif
    return path;
}
