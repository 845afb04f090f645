/*
 * Converts level records to and from JSON through one table of keys per record. `Read` and `Write`
 * pick a branch by the type at hand: a plain value, a shared record, a list or a record. For a
 * record they hand `Keys` a callable that reads or writes each field it names, so both directions
 * use the same keys and nested records recurse. After reading, `Complete` fills in what the keys
 * alone can't give. The two public templates are instantiated at the end, for the listed records.
 */
#include "tools/legacy/LegacyJson.h"

namespace EliminateModule {

using engine::Json;
using engine::Source;

namespace {

// The keys of each twin, listed once for both directions: `key(name, field)`, or with the value that a missing key
// gives where that isn't zero.

void Keys(auto& key, EliminateLevelCoverData& r) {
    key("l", r.subLevels);
    key("t", r.times);
    key("i", r.index);
}
void Keys(auto& key, EliminateLevelData& r) {
    key("p", r.pages);
    key("t", r.targets);
    key("c", r.countDown);
    key("s", r.scores);
    key("g", r.generateDatas);
    key("u", r.tutoralData);
}
void Keys(auto& key, EliminatePageData& r) {
    key("w", r.width);
    key("h", r.height);
    key("g", r.grids);
    key("i", r.itemControllers);
    key("d", r.wind);
    key("r", r.randomItem);
}
// Case matters: `w` and `h` are the cell's own column and row, while `W` and `H` belong to the
// cells that follow it.
void Keys(auto& key, EliminateGridData& r) {
    key("w", r.wIndex);
    key("h", r.hIndex);
    key("W", r.nextGridsW);
    key("H", r.nextGridsH);
    key("d", r.direction);
    key("i", r.items);
    key("s", r.spawners);
    key("e", r.exits);
    key("p", r.portal);
    key("c", r.clapBoards);
    key("v", r.varyType);
}
void Keys(auto& key, DirectionNextGrids& r) {
    key("n", r.nexts);
}
void Keys(auto& key, EliminateItemData& r) {
    key("i", r.isRandomItem);
    // Without this key the item is a `Match1`, whereas `ReadWholeItem` keeps the type that a new
    // record has.
    key("t", r.itemType, EliminateItemType::Match1);
    key("h", r.gridH);
    key("w", r.gridW);
    key("f", r.isFilthy);
    key("c", r.controllerType);
    key("l", r.itemListeners);
    key("H", r.pathH);
    key("W", r.pathW);
    key("C", r.collectData);
}
void Keys(auto& key, EliminateCollectData& r) {
    key("c", r.collectType);
    key("C", r.count, 1);
}
void Keys(auto& key, EliminateSpawnData& r) {
    key("c", r.centernTypes);
    key("d", r.direction);
    key("i", r.itemTypes);
    key("r", r.rates);
    key("b", r.breakTripple);
    key("m", r.mustExistThresholds);
    key("s", r.sameTimeThresholds);
    key("l", r.lessThanTargetCounts);
}
void Keys(auto& key, EliminateExitData& r) {
    key("d", r.direction);
    key("o", r.outTypes);
}
void Keys(auto& key, EliminatePortalData& r) {
    key("d", r.direction);
    key("D", r.outDirection);
    key("h", r.outterGridH);
    key("w", r.outterGridW);
    key("v", r.visible);
}
void Keys(auto& key, EliminateClapBoardData& r) {
    key("d", r.direction);
    key("h", r.gridH);
    key("w", r.gridW);
    key("H", r.nextGridH);
    key("W", r.nextGridW);
}
void Keys(auto& key, EliminateGenerateData& r) {
    key("d", r.destroyType);
    key("s", r.samePlaceTypes);
    key("S", r.samePlaceRates);
    key("u", r.mustTypes);
    key("c", r.mayCount);
    key("m", r.mayTypes);
    key("M", r.mayRates);
}
void Keys(auto& key, EliminateRandomItemData& r) {
    key("t", r.randomTypes);
    key("r", r.randomRates);
}
void Keys(auto& key, EliminateRoadData& r) {
    key("ph", r.pathH);
    key("pw", r.pathW);
}
void Keys(auto& key, EliminateTargetData& r) {
    key("t", r.targetType);
    key("c", r.Count);
}
void Keys(auto& key, EliminateTutoralData& r) {
    key("w", r.waves);
}
void Keys(auto& key, TutoralWave& r) {
    key("h", r.interactGridsH);
    key("w", r.interactGridsW);
    key("H", r.showGridsH);
    key("W", r.showGridsW);
    key("f", r.info);
    key("o", r.isInOrder);
    key("e", r.enableTap);
    key("x", r.infoW);
    key("y", r.infoH);
    key("u", r.uiProp, PropType::None);
}
void Keys(auto& key, EliminateWindData& r) {
    key("e", r.existWind);
    key("i", r.isJustShow);
    key("t", r.timeInterval);
    key("h", r.H0);
}
void Keys(auto& key, EliminateWaveWidth& r) {
    key("W", r.W);
}

// Enums are scalars too. Text has `begin()`, so it is named here and thereby shut out of `List`;
// otherwise a string would be handled character by character.
template <class T>
concept Plain = std::is_scalar_v<T> || std::is_same_v<T, std::string>;
template <class T>
concept List = !Plain<T> && requires(T list) { list.begin(); };
template <class T>
concept Shared = requires(T pointer) { pointer.use_count(); };

// Declared ahead because the calls form a circle: `Read` passes a `Reader` to `Keys`, and the
// `Reader` calls `Read` for each field.
template <class T>
void Read(const Source& source, T& target);

struct Reader {
    template <class T>
    void operator()(std::string_view name, T& field, T missing) const {
        // The fallback goes in first and stays when the key is absent or null. Where `Keys` names
        // no fallback, a plain field becomes zero, false or empty, even if a new record starts it
        // with something else.
        field = missing;
        if (!source.Value()[name].IsNull())
            Read(source[name], field);
    }
    // A missing list or record leaves the field as a new record has it.
    template <class T>
    void operator()(std::string_view name, T& field) const {
        (*this)(name, field, Plain<T> ? T{} : field);
    }

    const Source& source;
};

// The oldest files keep a controller's listeners as whole records, under the record's own field names.
EliminateItemData ReadWholeItem(const Source& source) {
    const Reader key{source};
    EliminateItemData r;
    key("isRandomItem", r.isRandomItem);
    key("itemType", r.itemType, r.itemType);
    key("randomItemTypes", r.randomItemTypes);
    key("gridH", r.gridH);
    key("gridW", r.gridW);
    key("isFilthy", r.isFilthy);
    key("customLife", r.customLife, -1);
    key("controllerType", r.controllerType);
    key("pathH", r.pathH);
    key("pathW", r.pathW);
    for (const auto& [name, list] : {std::pair{"itemListeners", &r.itemListeners}, {"tails", &r.tails}})
        for (const Json& item : source.Value()[name].Items())
            list->push_back(ReadWholeItem(source.At(item)));
    const Source collect = source.At(source.Value()["collectData"]);
    Reader{collect}("collectType", r.collectData.collectType);
    Reader{collect}("count", r.collectData.count, 1);
    return r;
}

// What a record needs beyond its keys.
void Complete(const Source&, auto&) {}

// Runs after the keys, so whole records under `I` replace the listeners read from `l`: two under
// `l` and three under `I` leave three. If `I` is absent or empty, those from `l` stay. `Write`
// never produces `I`.
void Complete(const Source& source, EliminateItemData& item) {
    const auto& wholeListeners = source.Value()["I"].Items();
    if (!wholeListeners.empty())
        item.itemListeners.clear();
    for (const Json& listener : wholeListeners)
        item.itemListeners.push_back(ReadWholeItem(source.At(listener)));
}

// Needs `itemTypes` to be read already, since an empty threshold list gets one -1 per item type:
// three types give -1, -1, -1. A list that has entries is kept, whatever its length.
void Complete(const Source&, EliminateSpawnData& spawner) {
    for (auto* thresholds : {&spawner.mustExistThresholds, &spawner.sameTimeThresholds})
        if (thresholds->empty())
            thresholds->assign(spawner.itemTypes.size(), -1);
}

template <class T>
void Read(const Source& source, T& target) {
    if constexpr (Plain<T>) {
        source.ReadInto(target);
    } else if constexpr (Shared<T>) {
        Read(source, *target);
    } else if constexpr (List<T>) {
        const auto items = source.Items();
        // A list that can grow takes the length of the source, so the check below only concerns
        // lists of fixed size. There a longer source fails, and a shorter one leaves the rest
        // untouched: three values for four places keep the fourth as it was.
        if constexpr (requires { target.resize(0); })
            target.resize(items.size());
        if (items.size() > target.size())
            source.Fail("the list is too long");
        for (std::size_t i = 0; i < items.size(); ++i) {
            // The element is read as a copy and moved back, which also works for
            // `std::vector<bool>`, whose elements can't bind to a plain reference.
            typename T::value_type item = target[i];
            Read(items[i], item);
            target[i] = std::move(item);
        }
    } else if (!source.Value().IsNull()) {
        if (!source.Value().IsObject())
            source.Fail("expected an object");
        const Reader key{source};
        Keys(key, target);
        Complete(source, target);
    }
}

template <class T>
Json Write(T value) {
    Json json;
    // Tested before `Plain`, which enums satisfy as well. They are stored by number, so
    // renumbering an enum changes the meaning of files already written.
    if constexpr (std::is_enum_v<T>) {
        json = static_cast<int>(value);
    } else if constexpr (Plain<T>) {
        json = value;
    } else if constexpr (Shared<T>) {
        // Sharing isn't kept: a record that two cells share is written out in full for each of
        // them.
        json = Write(*value);
    } else if constexpr (List<T>) {
        json = Json::Array();
        for (typename T::value_type item : value)
            json.Append(Write(std::move(item)));
    } else {
        // The trailing pack swallows the fallback that some keys carry. It isn't compared with the
        // value, so a field is written even when it equals its fallback. `Keys` wants a mutable
        // record, which is why `Write` takes its argument by value.
        const auto key = [&](std::string_view name, const auto& field, auto...) { json.Set(name, Write(field)); };
        Keys(key, value);
    }
    return json;
}

} // namespace

template <class Record>
Record FromLegacyJson(const Source& twin) {
    Record record;
    Read(twin, record);
    return record;
}

template <class Record>
Json ToLegacyJson(const Record& record) {
    return Write(record);
}

#define INSTANTIATE(Stem, Record, ...)                                                                                 \
    template Record FromLegacyJson<Record>(const Source&);                                                             \
    template Json ToLegacyJson<Record>(const Record&);
// Other source files see only the declarations of the two templates, so a record left out here
// fails to link. The cover is added by itself because the list also generates the `JsonData`
// structs, and the cover has none.
FOR_EACH_LEGACY_TWIN(INSTANTIATE)
INSTANTIATE(LevelCover, EliminateLevelCoverData)

} // namespace EliminateModule
