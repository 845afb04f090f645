/*
 * Stores counts as enciphered decimal text under a hash of the kind's TypeStr. Grants narrow from
 * a reward to its packs to a single kind and end in ReceiveItem, which hands lives to the lives
 * service and passes the rest to ChangeItemCount, where the new total is written before listeners
 * hear of it. Counts are read through ReadItemCount, which tells a damaged value from a missing
 * one. The two static methods belong to the start of the game and make a short-lived
 * PlayerPrefService of their own.
 */
#include "economy/inventory/KnapsackItemMgr.h"

#include "economy/inventory/ItemCount.h"
#include "economy/inventory/ItemTypeData.h"
#include "economy/inventory/KnapsackItemData.h"
#include "economy/inventory/RewardItemData.h"
#include "economy/lives/PlayerLifeService.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/KeyValueStore.h"
#include "shell/GameStart.h"
#include "shell/prefs/CryptoPrefs.h"
#include "shell/prefs/PlayerPrefService.h"
#include "shell/tools/EventCenterSimple.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

using PublicTools_Kelvast::EventCenterSimple;
using PublicTools_Kelvast::EventTypeDefine;

namespace {

// Where the count is in the saved state.
std::string FullKeyOf(const Preferences& prefs, const std::string& itemTypeStr) {
    // Preferences takes the hash alone, while the key-value store knows the same value by its full
    // key.
    return prefs.FullKey(CryptoPrefs::GetHash(itemTypeStr));
}

} // namespace

void KnapsackItemMgr::SetAsideASaveOfAnotherKey() {
    PlayerPrefService save; // The service comes after: it reads and writes the save at its start.
    Preferences& prefs = save.UserPrefs();
    bool ofAnotherKey = false;
    for (const ItemTypeRow& row : GameStart::Instance().ItemTypeData()) {
        const std::string key = CryptoPrefs::GetHash(row.TypeStr);
        if (!prefs.ContainsKey(key))
            continue;
        const auto text = prefs.Get<std::string>(key);
        if (prefs.IsDamaged(key)) // under the store key: that one value is damaged
            continue;
        try {
            // One count that opens proves the key right, so the save stays even if earlier counts
            // in the table failed to open.
            if (CryptoPrefs::OpensWithThisKey(text))
                return;
            ofAnotherKey = true;
        } catch (const std::exception&) { // No key opens it: damaged, whatever the key.
        }
    }
    // With no counts stored, or none but damaged ones, the flag is still false and the save is
    // left alone.
    if (ofAnotherKey)
        Global<KeyValueStore>().StartAnew("doesn't open with this inventory key");
}

void KnapsackItemMgr::NameTheCounts() {
    PlayerPrefService save; // its keys, before the service is there
    // A kind without a Name is skipped; "coin count" becomes "your coin count".
    for (const ItemTypeRow& kind : GameStart::Instance().ItemTypeData())
        if (!kind.Name.empty())
            Global<KeyValueStore>().NameValue(FullKeyOf(save.UserPrefs(), kind.TypeStr), "your " + kind.Name);
}

int KnapsackItemMgr::GetItemCount(KnapItemType kind) const {
    const ItemTypeRow* row = GameStart::Instance().ItemTypeData().GetItem(kind);
    return row ? GetItemCount(row->TypeStr) : 0;
}

int KnapsackItemMgr::GetItemCount(const std::string& itemTypeStr) const {
    return ReadItemCount(itemTypeStr).value_or(0);
}

// A count that was never written comes back as the default "0" and parses to 0, so it doesn't pass
// for damaged. Text that deciphers to something other than a number falls through with the first
// reason, and an exception replaces that reason with its own.
std::optional<int> KnapsackItemMgr::ReadItemCount(const std::string& itemTypeStr) const {
    std::string why = "it is not a number";
    try {
        if (const auto count = ParseInt(GetItemValue(itemTypeStr, "0")))
            return count;
    } catch (const std::exception& error) {
        why = error.what();
    }
    Log::Warning("The stored count of {} is damaged and reads as 0: {}", itemTypeStr, why);
    // The player sees 0 from now on, whether or not it is written over.
    KeyValueStore& store = Global<KeyValueStore>();
    const std::string key = FullKeyOf(GameStart::Instance().PlayerPrefService().UserPrefs(), itemTypeStr);
    store.KeepCopy(store.WhyKept(key), key);
    return std::nullopt;
}

void KnapsackItemMgr::SetItemCount(KnapItemType kind, int count) {
    const ItemTypeRow* row = GameStart::Instance().ItemTypeData().GetItem(kind);
    if (!row)
        return;
    // Written before the events go out, so a listener that reads the count back gets the new one.
    SetItemCount(row->TypeStr, count);
    if (kind == KnapItemType::Coin)
        EventCenterSimple::instance().Invoke(EventTypeDefine::BuyGold, this);
    else if (kind == KnapItemType::InHammer || kind == KnapItemType::InCross)
        EventCenterSimple::instance().Invoke(EventTypeDefine::BuyToolsInGame, this);
}

void KnapsackItemMgr::SetItemCount(const std::string& itemTypeStr, int count) {
    static_cast<void>(ReadItemCount(itemTypeStr)); // which keeps the save first if the count is damaged
    SetItemValue(itemTypeStr, std::to_string(count));
}

void KnapsackItemMgr::ChangeItemCount(KnapItemType kind, int count, const ResChangedData& context) {
    // The count is a change, negative for spending: 5 held and -2 leaves 3. With 2147483640 held,
    // a gain of 100 stores 2147483647, while listeners are still told 100.
    SetItemCount(kind, ClampCount(std::int64_t{count} + GetItemCount(kind)));
    onKnapItemChanged.Raise(kind, count, context);
}

void KnapsackItemMgr::ReceiveRewardItem(const RewardItemRow& reward, ResChangedData context, int multiple) {
    const auto packs = GameStart::PropIDsToKnapsackItemPacks(reward.propIDs);
    // The context is a copy, so the caller's stays as it was, and each pack's change carries the
    // same number of packs.
    context.ResCount = static_cast<int>(packs.size());
    ReceiverKnapsackItems(packs, context, multiple);
}

void KnapsackItemMgr::ReceiverKnapsackItems(const std::vector<const KnapsackItemRow*>& packs,
                                            const ResChangedData& context, int multiple) {
    for (const KnapsackItemRow* pack : packs)
        if (pack)
            ReceiverKnapsackItem(*pack, context, multiple);
}

void KnapsackItemMgr::ReceiverKnapsackItem(const KnapsackItemRow& pack, const ResChangedData& context, int multiple) {
    // A pack of 3 with a multiple of 2 grants 6. A pack whose typeID has no row grants nothing.
    if (const ItemTypeRow* kind = GameStart::Instance().ItemTypeData().GetItem(pack.typeID))
        ReceiveItem(*kind, context, ClampCount(std::int64_t{multiple} * pack.count));
}

void KnapsackItemMgr::ReceiveItem(const ItemTypeRow& kindRow, const ResChangedData& context, int count) {
    const auto kind = static_cast<KnapItemType>(kindRow.ID);
    // The lives service holds the count that it stores, and would write over lives that were added behind its back.
    if (kind == KnapItemType::LifeNum)
        return GameStart::Instance().PlayerLifeService().ChangeLifeNum(count, context);
    // Minutes become seconds here, 30 giving 1800, and the double keeps a very large count from
    // overflowing an int. There is no return, so the minutes are also added to the stored count
    // below and listeners hear of them.
    if (kind == KnapItemType::InfiniteLife && count > 0)
        GameStart::Instance().PlayerLifeService().ChangeLifeToInifiteState(count * 60.0);
    ChangeItemCount(kind, count, context);
}

void KnapsackItemMgr::SetItemValue(const std::string& key, const std::string& value) {
    GameStart::Instance().PlayerPrefService().UserPrefs().Set(CryptoPrefs::GetHash(key), CryptoPrefs::Encrypt(value));
}

std::string KnapsackItemMgr::GetItemValue(const std::string& key, const std::string& defaultValue) const {
    const auto& store = GameStart::Instance().PlayerPrefService().UserPrefs();
    const std::string stored = store.Get(CryptoPrefs::GetHash(key), defaultValue);
    // The default is plain text, such as the "0" of a count, and must come back without being
    // deciphered.
    return stored == defaultValue ? stored : CryptoPrefs::Decrypt(stored);
}

} // namespace Tessel::Framework::MatchGame
