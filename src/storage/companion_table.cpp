/*
 * Builds the fixed table that turns a companion's number into its form id, value file path and
 * name, all as compile-time text.
 */
#include "storage/companion_table.h"

#include "storage/file_paths.h"

// Adjacent literals are joined, so formId must be a string literal: "00005788" gives the plugin
// folder followed by 00005788_QAV.txt.
#define COMPANION(formId, name) \
    { \
        formId, QAV_FOLDER formId "_QAV.txt", name \
    }

namespace qav {

// Order matters: Barrett, entry 0, is selection 1, and the first 13 entries, up to Simeon, form
// the first row.
const Companion CompanionTable[CompanionCount] = {
    COMPANION("00005788", "Barrett"),   COMPANION("0029D488", "Sam"),       COMPANION("001631C5", "Fan"),
    COMPANION("0022198C", "Erick"),     COMPANION("0017A859", "Ezekiel"),   COMPANION("00015064", "Gideon"),
    COMPANION("0000563C", "Heller"),    COMPANION("0017A858", "Lyle"),      COMPANION("000189B2", "Mathis"),
    COMPANION("0016D16A", "Mickey"),    COMPANION("0029C982", "Moara"),     COMPANION("000C4632", "Rafael"),
    COMPANION("00015063", "Simeon"),    COMPANION("000059A9", "Andreja"),   COMPANION("00005986", "Sarah"),
    COMPANION("00299F66", "Amelia"),    COMPANION("0016B3D0", "Andromeda"), COMPANION("001F0262", "Autumn"),
    COMPANION("0020DC69", "Betty"),     COMPANION("001CDAFC", "Dani"),      COMPANION("002B17C4", "Hadrian"),
    COMPANION("001D898E", "Jessamine"), COMPANION("00005639", "Lin"),       COMPANION("00015062", "Marika"),
    COMPANION("001593F8", "Omari"),     COMPANION("001A0CB1", "Rosie"),     COMPANION("00147954", "Sophia"),
};

#undef COMPANION

}  // namespace qav
