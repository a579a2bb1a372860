// The lists that qav-config prints from the plugin's tables, one entry a line with its
// fields apart by tabs, for a person and for a script alike.
#pragma once

#include <iosfwd>

namespace qav_config {

// Every message code of the plugin, then every code of the checker: the code, its kind and
// what it means. A message code's kind is "plugin" and its family (file, conversion, check);
// a checker code's is "checker fault" or "checker warning".
void printCodes(std::ostream& out);

// The configuration file's lines from the layout table, as an editor numbers them: each fixed
// line, and each block of controls as its range, the first block's lines and the range of the
// rest, with what each line is for and what it should hold.
void printConfigLayout(std::ostream& out);

// Every companion the panel can select: its form id, its name and the file of its look.
void printCompanions(std::ostream& out);

// Every keyword of the panel's input line: the keyword and what it does.
void printKeywords(std::ostream& out);

}  // namespace qav_config
