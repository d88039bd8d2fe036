// The coin bank: gold packs for real money. It only starts a purchase; the billing handler grants and confirms it.
#pragma once

#include "windows/window.h"

namespace engine {
class ListView;
}

namespace game {

struct ConfBillingItem;

class BankWnd : public Window<BankWnd> {
public:
    static constexpr const char* kLinkid = "BankWindow";

    /// Puts a free row, whose button does nothing, at the top of the list.
    void insertVideoItem(engine::ListView* list);

private:
    bool initWindow() override;

    /// Null for an item that cannot be shown.
    engine::Node* makePackRow(const ConfBillingItem& item);
    /// A row without badges, old amount or old price.
    engine::Node* makeRow(uint32_t amount, const std::string& price);
};

}  // namespace game
