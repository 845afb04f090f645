// The weighted draws for boosters that are given at random. The first pack serves every level start.
#pragma once

#include "board/model/boosters/EliminatePrePropData.h"
#include "shell/config/ConfigureDataBase.h"

#include <algorithm>

namespace Tessel::Framework::MatchGame {

class PrePropData : public TableAsset {
public:
    static constexpr std::string_view Name = "PrePropData";

    std::vector<EliminateModule::PrepropRandomPack> PrePropRandomDatas;

    // Null when there is none; of two with one id, the later.
    const EliminateModule::PrepropRandomPack* GetPack(int id) const {
        const auto found = std::find_if(PrePropRandomDatas.rbegin(), PrePropRandomDatas.rend(),
                                        [id](const auto& pack) { return pack.id == id; });
        return found == PrePropRandomDatas.rend() ? nullptr : &*found;
    }

    void Read(const engine::Source& source) override {
        (source.Has("PrePropRandomDatas") ? source["PrePropRandomDatas"] : source).ReadInto(PrePropRandomDatas);
    }
};

} // namespace Tessel::Framework::MatchGame
