#include "utf8_paths.h"

#include <iostream>

#include "base/text_lines.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// after windows.h, whose types it uses
#include <shellapi.h>

#include <conio.h>
#include <fcntl.h>
#include <io.h>

#include <cstdlib>
#include <cwchar>
#else
#include <unistd.h>
#endif

#ifdef _WIN32
using qav::wideFromUtf8;

static std::string utf8FromWide(const std::wstring& wide)
{
    if (wide.empty())
        return {};
    const int size = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), length, nullptr, nullptr);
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
        arguments.push_back(utf8FromWide(wide[i]));
    LocalFree(wide);
    return arguments;
}

static UINT consoleCodePageAtStart = 0;
static UINT consoleInputCodePageAtStart = 0;

static void restoreConsoleCodePage() { SetConsoleOutputCP(consoleCodePageAtStart); }
static void restoreConsoleInputCodePage() { SetConsoleCP(consoleInputCodePageAtStart); }
#endif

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
        return utf8FromWide(path);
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
    // Typed text is read as UTF-16 (readConsoleLine); a console that turns the keys it gets
    // into that text by its input code page, as Wine's in a Unix terminal does, then reads
    // the terminal's UTF-8 as it is.
    consoleInputCodePageAtStart = GetConsoleCP();
    if (consoleInputCodePageAtStart != 0 && consoleInputCodePageAtStart != CP_UTF8 && SetConsoleCP(CP_UTF8))
        std::atexit(restoreConsoleInputCodePage);
#endif
}

void writeStandardOutputBytes(const std::string& text)
{
    std::cout.flush();
#ifdef _WIN32
    std::fflush(stdout);
    const int previousMode = _setmode(_fileno(stdout), _O_BINARY);
#endif
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
#ifdef _WIN32
    if (previousMode != -1)
        _setmode(_fileno(stdout), previousMode);
#endif
}

ConsoleLine readConsoleLine(std::string& line)
{
#ifdef _WIN32
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (input == INVALID_HANDLE_VALUE || !GetConsoleMode(input, &mode))
        return ConsoleLine::NotConsole;
    std::wstring typed;
    wchar_t block[256];
    DWORD read = 0;
    while (typed.find(L'\n') == std::wstring::npos && ReadConsoleW(input, block, 256, &read, nullptr) && read > 0)
        typed.append(block, read);
    // Ctrl+Z then Enter ends the input, as at a prompt of the system's own.
    if (typed.empty() || typed[0] == L'\x1A')
        return ConsoleLine::End;
    while (!typed.empty() && (typed.back() == L'\n' || typed.back() == L'\r'))
        typed.pop_back();
    line = utf8FromWide(typed);
    return ConsoleLine::Read;
#else
    (void)line;
    return ConsoleLine::NotConsole;
#endif
}

void keepOwnConsoleWindowOpen()
{
#ifdef _WIN32
    // The console's only process is this one: no prompt waits behind it. Under Wine the
    // programs run from a Unix terminal, which stays open, and the count is 1 there too.
    DWORD processes[2];
    DWORD mode = 0;
    const HMODULE system = GetModuleHandleW(L"ntdll.dll");
    const bool wine = system != nullptr && GetProcAddress(system, "wine_get_version") != nullptr;
    if (wine || GetConsoleProcessList(processes, 2) != 1 || !GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode))
        return;
    std::cout << "Press a key to close this window." << std::flush;
    _getch();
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
    return utf8FromWide(path.native());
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
