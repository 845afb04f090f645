#pragma once

#include "economy/inventory/KnapItemType.h"
#include "economy/tracking/ResChangedData.h"
#include "engine/core/Event.h"

#include <optional>
#include <string>
#include <vector>

namespace Tessel::Framework::MatchGame {

struct ItemTypeRow;
struct KnapsackItemRow;
struct RewardItemRow;

// The inventory: the one place where the counts of coins, lives and boosters are stored. It sets no bounds, so callers
// check that the player holds enough before they spend. A kind that is not in the table reads as 0 and stores nothing.
class KnapsackItemMgr {
public:
    using KnapItemChangedEvent = engine::Event<KnapItemType, int, const ResChangedData&>;

    // Before anything reads the save. When it holds counts and none of them opens with the inventory key, it was
    // written with another key: every count would read as damaged, and be written over under this one. It is set aside
    // whole, and the game starts anew, as with a save that the store key doesn't open.
    static void SetAsideASaveOfAnotherKey();
    // Names the stored counts for what the save tells the player, as the player knows them: before anything reads
    // them, so that one found damaged at the start is named too.
    static void NameTheCounts();

    int GetItemCount(KnapItemType kind) const;
    // 0 when the count was never written or is damaged.
    int GetItemCount(const std::string& itemTypeStr) const;
    // Tells the event centre when coins or an in-level booster were written.
    void SetItemCount(KnapItemType kind, int count);
    // Tells nobody. Before it writes over a damaged count, it keeps the save as it was, which the player is told.
    void SetItemCount(const std::string& itemTypeStr, int count);
    void ChangeItemCount(KnapItemType kind, int count, const ResChangedData& context);

    // Grants. Lives and infinite lives take effect in the lives service.
    void ReceiveRewardItem(const RewardItemRow& reward, ResChangedData context, int multiple = 1);
    void ReceiverKnapsackItems(const std::vector<const KnapsackItemRow*>& packs, const ResChangedData& context,
                               int multiple = 1);
    void ReceiverKnapsackItem(const KnapsackItemRow& pack, const ResChangedData& context, int multiple = 1);
    void ReceiveItem(const ItemTypeRow& kind, const ResChangedData& context, int count);

    // Any text, enciphered under a hashed key. Reading a damaged one throws.
    void SetItemValue(const std::string& key, const std::string& value);
    std::string GetItemValue(const std::string& key, const std::string& defaultValue) const;

    // Raised by ChangeItemCount with the kind, the change and its context.
    KnapItemChangedEvent& OnKnapItemChanged() { return onKnapItemChanged; }

private:
    // Empty when the count is there but can't be read: a damaged count is not one that was never written.
    std::optional<int> ReadItemCount(const std::string& itemTypeStr) const;

    KnapItemChangedEvent onKnapItemChanged;
};

} // namespace Tessel::Framework::MatchGame
