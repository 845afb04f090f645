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

#define LEGACY_TWIN(Stem, Record)                                                                                      \
    struct Eliminate##Stem##JsonData {                                                                                 \
        engine::Document document;                                                                                     \
        Record ToEliminate##Stem##Data() const {                                                                       \
            return FromLegacyJson<Record>(document.Root());                                                            \
        }                                                                                                              \
        static Eliminate##Stem##JsonData ToEliminate##Stem##JsonData(const Record& record) {                           \
            return {{#Stem, ToLegacyJson(record)}};                                                                    \
        }                                                                                                              \
    };

// clang-format off
#define FOR_EACH_LEGACY_TWIN(TWIN)                                                                                     \
    TWIN(Level, EliminateLevelData) TWIN(Page, EliminatePageData) TWIN(Grid, EliminateGridData)                        \
    TWIN(Item, EliminateItemData) TWIN(Collect, EliminateCollectData) TWIN(Spwan, EliminateSpawnData)                  \
    TWIN(Exit, EliminateExitData) TWIN(Portal, EliminatePortalData) TWIN(ClapBoard, EliminateClapBoardData)            \
    TWIN(Generate, EliminateGenerateData) TWIN(RandomItem, EliminateRandomItemData) TWIN(Road, EliminateRoadData)      \
    TWIN(Target, EliminateTargetData) TWIN(Tutoral, EliminateTutoralData) TWIN(Wind, EliminateWindData)
// clang-format on

FOR_EACH_LEGACY_TWIN(LEGACY_TWIN)
#undef LEGACY_TWIN

} // namespace EliminateModule
