// The main shop: a scrolling list of the goods of "@shop/main", sold for gold.
#pragma once

#include "records/base/proto_stock.h"
#include "windows/window.h"

namespace engine {
class ListView;
}

namespace game {

struct ConfReward;

class ShopWnd : public Window<ShopWnd> {
public:
    static constexpr const char* kLinkid = "ShopWindow";

private:
    /// What a row sells, and on what terms.
    struct Offer {
        const ProtoStock* stock = nullptr;
        const ConfReward* reward = nullptr;  ///< A booster has none, so its row sells nothing.
        uint32_t discount = 0;               ///< In percent.
    };

    bool initWindow() override;

    void fillList(engine::ListView& list, EntityNode& sampleRow);
    /// False for goods that cannot be listed.
    bool fillRow(engine::Node* row, const ProtoStock& stock);
    bool addOffer(engine::Node* row, const Offer& offer, const std::string& description);
    void buy(engine::Node* row, const Offer& offer, const StockAmount& price);
};

}  // namespace game
