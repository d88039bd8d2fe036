// The lives shop: a refill for gold, unlimited lives for real money, and one life for watching a video.
#pragma once

#include "records/base/proto_stock.h"
#include "windows/window.h"

namespace game {

struct ConfShopSection;
struct ProtoRealMoneyItem;

class ShopLivesWnd : public Window<ShopLivesWnd> {
public:
    static constexpr const char* kLinkid = "ShopLivesWindow";

    /// Keeps the video row current. It runs only if lives were missing when the window opened.
    void update(float seconds) override;

private:
    bool initWindow() override;

    void fillProductRows(const ConfShopSection& section, uint32_t missingLives);
    /// False for a product that cannot be offered.
    bool fillProductRow(engine::Node* row, const ProtoStock& stock, uint32_t missingLives);
    bool fillRefillRow(engine::Node* row, const ProtoStock& life, uint32_t missingLives);
    void fillUnlimitedRow(engine::Node* row, const ProtoRealMoneyItem& item);
    void fillVideoRow();
    /// Gives the row's button.
    EntityNode* fillRow(engine::Node* row, const std::string& name, const std::string& description,
                        const std::string& price, Callback onTap);

    void refill(engine::Node* row, const ProtoStock& life, const StockAmount& price);

    EntityNode* videoButton = nullptr;
    bool videoButtonGrayed = false;
};

}  // namespace game
