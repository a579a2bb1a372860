// What a player's stored looks do when a configuration replaces another: which morphs
// move, which are new or dropped, which renamed positions keep their numbers, and whose
// divider changes. `check NEW --against OLD` and `migrate` print it.
#pragma once

#include <ostream>
#include <string>

#include "storage/look_layout.h"
#include "storage/look_migration.h"

namespace qav_config {

// How the report names a stored position: "slider 3", "button 1".
std::string placeName(int position);

// The layout of a configuration file, and its name, when the plugin converts it without a
// fault. Otherwise prints why to `out` and returns false.
bool convertedLayout(const std::string& path, qav::LookLayout& layout, std::ostream& out, std::string* name = nullptr);

// The first few places where the layout the files hold and a given one differ, each as
// "slider 1: the files hold "A ", GIVEN has "B "".
std::string firstDifferences(const qav::LookLayout& stored, const qav::LookLayout& given, const std::string& givenName);

// Lists the changes, then the warnings: a dropped morph and a morph renamed by position.
// Returns whether it warned.
bool printLookChanges(const qav::LookLayout& before, const qav::LookLayout& after, std::ostream& out);

// The outcome of a move of a folder's files, or of its dry run.
void printMigration(const qav::MigrationResult& result, bool dryRun, std::ostream& out);

}  // namespace qav_config
