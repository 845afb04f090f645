#pragma once

#include "board/model/level/EliminateLevelCoverData.h"
#include "engine/core/Fields.h"

// Levels used to be stored as JSON with one-letter keys. Each level record has a twin in that form. The twins know
// nothing of what came later: a page's roads and hidden items, the magic charge, an item's candidates, lives and
// tails, and a tutorial step's dialog.
namespace EliminateModule {

// Throws an error that names the place. Unknown keys are ignored, and a missing one takes the twin's default.
template <class Record>
Record FromLegacyJson(const engine::Source& twin);
template <class Record>
engine::Json ToLegacyJson(const Record& record);

#define LEGACY_TWIN(Stem, Record, Writer)                                                                              \
    struct Eliminate##Stem##JsonData {                                                                                 \
        engine::Document document;                                                                                     \
        Record ToEliminate##Stem##Data() const {                                                                       \
            return FromLegacyJson<Record>(document.Root());                                                            \
        }                                                                                                              \
        static Eliminate##Stem##JsonData Writer(const Record& record) {                                                \
            return {{#Stem, ToLegacyJson(record)}};                                                                    \
        }                                                                                                              \
    };

// clang-format off
// The road's writer has always been spelt with a small letter.
#define FOR_EACH_LEGACY_TWIN(TWIN)                                                                                     \
    TWIN(Level, EliminateLevelData, ToEliminateLevelJsonData)                                                          \
    TWIN(Page, EliminatePageData, ToEliminatePageJsonData)                                                             \
    TWIN(Grid, EliminateGridData, ToEliminateGridJsonData)                                                             \
    TWIN(Item, EliminateItemData, ToEliminateItemJsonData)                                                             \
    TWIN(Collect, EliminateCollectData, ToEliminateCollectJsonData)                                                    \
    TWIN(Spwan, EliminateSpawnData, ToEliminateSpwanJsonData)                                                          \
    TWIN(Exit, EliminateExitData, ToEliminateExitJsonData)                                                             \
    TWIN(Portal, EliminatePortalData, ToEliminatePortalJsonData)                                                       \
    TWIN(ClapBoard, EliminateClapBoardData, ToEliminateClapBoardJsonData)                                              \
    TWIN(Generate, EliminateGenerateData, ToEliminateGenerateJsonData)                                                 \
    TWIN(RandomItem, EliminateRandomItemData, ToEliminateRandomItemJsonData)                                           \
    TWIN(Road, EliminateRoadData, toEliminateRoadJsonData)                                                             \
    TWIN(Target, EliminateTargetData, ToEliminateTargetJsonData)                                                       \
    TWIN(Tutoral, EliminateTutoralData, ToEliminateTutoralJsonData)                                                    \
    TWIN(Wind, EliminateWindData, ToEliminateWindJsonData)
// clang-format on

FOR_EACH_LEGACY_TWIN(LEGACY_TWIN)
#undef LEGACY_TWIN

} // namespace EliminateModule
