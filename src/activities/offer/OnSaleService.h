#pragma once

#include "engine/core/DateTime.h"

#include <functional>
#include <string>
#include <vector>

namespace Tessel::Framework::MatchGame {

struct StorePackageRow;

// The limited-time offer: the first launch of a day starts a short sale of the first package that may still be bought.
class OnSaleService {
public:
    static constexpr int Hours = 2;
    static constexpr int FunctionId = 1002;

    OnSaleService();

    bool IsOnSaleTime() const;
    bool IsFunctionOpening() const;
    bool IsOpening() const { return IsOnSaleTime() && IsFunctionOpening(); }
    engine::DateTime GetOnSaleCloseDate() const;
    void SetOnSaleCloseDate(engine::DateTime date);

    int GetPackageBuyTimes(int ID) const;
    bool CanBuyThisPackage(const StorePackageRow* package) const;
    const StorePackageRow* GetCurrentPackageItem() const;

    // Chooses the current package, and says whether it can be offered now.
    bool OnSaleFuncCheck();
    // False when there is no offer; `onWindowHide` is then never called.
    bool TryOpenOnSaleWindow(const std::string& enterPoint, std::function<void()> onWindowHide);
    void OpenOnSaleWindow(const std::string& enterPoint, std::function<void()> onWindowHide);

private:
    void InitializeStorePackageItems();
    void UpdateOnSaleCloseDate();

    std::vector<const StorePackageRow*> onSalePackageItems;
    const StorePackageRow* onSalePackageItem = nullptr;
};

} // namespace Tessel::Framework::MatchGame
