/*
 * Feeds billing outcomes to the purchase handlers and checks what follows: the grant, the save,
 * the reported events, the message or window shown, and the release of the product to the store.
 * The fixture's report delivers an outcome from another thread and then runs the main thread's
 * queue, so effects are visible once it returns. A product is consumed only after its grant has
 * been saved.
 */
#include "meta/purchase_results.h"

#include <gmock/gmock.h>

#include "records/economy/billing.h"
#include "runtime/files.h"
#include "support/meta/meta_game.h"
#include "support/resources/configs.h"

namespace game {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using Status = BillingPurchaseStatus;

struct PurchaseResults : testing::Test, MetaGame {
    PurchaseResults() {
        addSmallEconomy();
        pack.id = "pack";
        pack.reward = {{kGold, 500}, {kLife, 2}};
        pack.icon = ResourceRef::to("kit", "coin");
    }

    static void report(Status status, const std::string& sku = "pack") {
        // The text behind sku is a temporary that dies when the handler returns, before the queue
        // is drained. Whatever the handler defers therefore needs its own copy.
        onAnotherThread([&] { billing_handler_proc(status, {.sku = std::string(sku).c_str()}, nullptr); });
        drainMainThread();
    }

    ConfBillingItem& pack = addConfig<ConfBilling>("@config/billing").groups.emplace_back().items.emplace_back();
};

TEST_F(PurchaseResults, ASuccessIsGrantedSavedReportedAndShown) {
    report(Status::Success);
    EXPECT_EQ(saves(), 1);
    EXPECT_THAT(host.events(), ElementsAre("get gold, 500, ", "buy item, pack, "));
    EXPECT_THAT(navigator.purchases, ElementsAre(&pack));

    // Restarting proves that the goods and the payer mark are in the save and not only in memory.
    restart();
    EXPECT_EQ(held(kGold), 500u);
    EXPECT_EQ(held(kLife), 2u);
    EXPECT_EQ(state().getWorld().player.payer, kPaidMoney);
}

TEST_F(PurchaseResults, TheStoreKeepsAProductUntilItsGrantIsSaved) {
    // With all writes failing the grant exists only in memory. Consuming the product now could
    // lose the purchase for good if the game ended here.
    runtime::setWriteFault([](runtime::WriteStep, const std::string&) { return true; });
    report(Status::Success);
    EXPECT_THAT(host.calls("store.consume"), IsEmpty());

    runtime::setWriteFault(nullptr);
    // Any later save that succeeds releases the product; no new billing outcome is needed.
    state().save();
    EXPECT_THAT(host.calls("store.consume"), ElementsAre("store.consume(pack)"));
}

TEST_F(PurchaseResults, ThePayerMarkOnlyMovesForward) {
    // Gold spent before the first purchase leaves no mark. After one it moves the mark on, and the
    // second purchase must not set it back to kPaidMoney.
    state().noteGoldSpent();
    EXPECT_EQ(state().getWorld().player.payer, kNeverPaid);
    report(Status::Success);
    state().noteGoldSpent();
    report(Status::Success);
    EXPECT_EQ(state().getWorld().player.payer, kSpentGoldSincePaying);
}

TEST_F(PurchaseResults, AProductWithoutAPictureIsGrantedSilently) {
    pack.icon.linkid = "";
    report(Status::Success);
    EXPECT_EQ(held(kGold), 500u);
    EXPECT_THAT(navigator.purchases, IsEmpty());
}

TEST_F(PurchaseResults, OtherOutcomesGrantNothingAndSomeAreExplained) {
    // These six outcomes produce just three messages; the others pass without one.
    for (Status status :
         {Status::Started, Status::Refused, Status::Cancelled, Status::NoNonce, Status::Pending, Status::Failed})
        report(status);
    // Product ids are compared with case, so this one is unknown. Even a success then grants
    // nothing and is explained by the fourth message.
    report(Status::Success, "PACK");

    EXPECT_THAT(
        navigator.errors,
        ElementsAre(ErrorMessage{"ОШИБКА БИЛЛИНГА", "Проблемы с сетевым подключением, попробуйте позже.", "ХОРОШО"},
                    ErrorMessage{"ОШИБКА БИЛЛИНГА", "Покупка удалась, но будет завершена позже", "ХОРОШО"},
                    ErrorMessage{"BILLING ERROR", "Failed to validate a purchase", "Ok"},
                    ErrorMessage{"ОШИБКА БИЛЛИНГА", "Продукт 'PACK' не найден", "ХОРОШО"}));
    EXPECT_EQ(held(kGold), 0u);
    EXPECT_EQ(saves(), 0);
}

TEST_F(PurchaseResults, PendingPurchasesAreRunAgain) {
    const ProductList owned{ProductId("a"), ProductId("b")};
    // The failed answer carries the same list but must start nothing, so each product is purchased
    // once, by the second call.
    billing_handler_pending_purchases_proc(BillingError::StoreFailed, &owned, nullptr);
    billing_handler_pending_purchases_proc(BillingError::Ok, &owned, nullptr);
    EXPECT_THAT(host.calls("store.purchase"), ElementsAre("store.purchase(a)", "store.purchase(b)"));
    EXPECT_TRUE(_billing_purchase().pending);
}

}  // namespace
}  // namespace game
