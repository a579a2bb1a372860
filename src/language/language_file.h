// The optional language file: line n replaces label entry n-1.
#pragma once

struct Plugin;

// Every successful load replaces all 113 entries from that file alone: entries
// whose lines the file lacks become empty. A failed open changes nothing.
void loadLanguageFile(Plugin& plugin, const char* path);
