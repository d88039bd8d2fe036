// Presents what the player has just bought for gold. It grants nothing.
#pragma once

#include "windows/window.h"

namespace game {

struct ProtoBooster;
struct ProtoStock;
struct ProtoStockPackage;

class ItemFromShopWindow : public Window<ItemFromShopWindow> {
public:
    static constexpr const char* kLinkid = "ItemFromShopWindow";

    /// Plays the sound of a sale.
    explicit ItemFromShopWindow(const ProtoStock* stock);

private:
    bool initWindow() override;

    void presentPackage(const ProtoStockPackage& package);
    void presentPlainStock();
    void presentBooster(const ProtoBooster& booster);
    void describe(const std::string& description);
    void centreFirstPicture();
    void reportSale(uint32_t price) const;

    const ProtoStock* _stock;
};

}  // namespace game
