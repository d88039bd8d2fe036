// Sells one item, such as a booster that the player has run out of. One who cannot pay is sent to the bank.
#pragma once

#include "records/base/cost.h"
#include "windows/level/sliding_currency_bar.h"
#include "windows/window.h"

namespace game {

class BuySingleItemWnd : public Window<BuySingleItemWnd> {
public:
    static constexpr const char* kLinkid = "BoosterBuyWindow";

    /// An empty `badgeText` hides the badge. `onBought` may be empty, and runs just before the window starts to close.
    BuySingleItemWnd(StockAmount item, const ResourceRef& icon, std::string title, std::string description,
                     const ConfCost& price, std::string badgeText, Callback onBought);

    void onShow() override;

private:
    bool initWindow() override;
    void close() override;
    void fillTexts();
    void buy();

    StockAmount _item;
    ResourceRef _icon;
    std::string _title;
    std::string _description;
    ConfCost _price;
    std::string _badgeText;
    Callback _onBought;
    SlidingCurrencyBar _currencyBar;
};

}  // namespace game
