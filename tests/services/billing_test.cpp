/*
 * Drives purchases, price queries and owned-product queries through both store routes: the
 * listener that the fake store holds, and the native entry points that the Java store calls.
 * Callbacks write short text lines into report lists, which the tests compare in order. Answers
 * that arrive on another thread wait until drainMainThread runs them, so a test has to drain
 * before it reads the reports. The fixture sets up the products and starts billing before each
 * test.
 */
#include "services/billing/billing.h"

#include <gmock/gmock.h>

#include "records/economy/billing.h"
#include "services/billing/store_bridge.h"
#include "services/native_entry_points.h"
#include "support/host/fake_host.h"
#include "support/resources/configs.h"
#include "support/runtime/log_capture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Reports = std::vector<std::string>;

// Each callback adds a line to the Reports that its user pointer names.
void noteStatus(BillingPurchaseStatus status, const BillingPurchaseStatusInfo& info, void* user) {
    // A line is the product and the status number. In these tests 2 comes as soon as a purchase is
    // asked for and 1 when it has succeeded; negative numbers are the ways it can end without
    // success.
    static_cast<Reports*>(user)->push_back(std::string(info.sku) + " " + std::to_string(static_cast<int>(status)));
}

void notePrices(BillingError error, void* user) {
    static_cast<Reports*>(user)->push_back(std::to_string(static_cast<int>(error)));
}

// Writes the error first and then one line per product. A null list leaves the error alone.
void noteOwned(BillingError error, const ProductList* owned, void* user) {
    notePrices(error, user);
    if (!owned) return;
    for (const ProductId& sku : *owned) static_cast<Reports*>(user)->push_back(sku.str());
}

ConfBillingItem item(const char* sku, float price) {
    ConfBillingItem made;
    made.id = sku;
    made.price = price;
    return made;
}

// Offers three products in two groups, one of them in items_ext. The config must be added before
// billing_init. Outcomes of purchases made through buy go to `reports`, and payments that no
// purchase waits for go to `unasked`.
struct Billing : testing::Test {
    Billing() {
        auto& groups = support::addConfig<ConfBilling>("@config/billing").groups;
        groups.resize(2);
        groups[0].items = {item("gold_1", 0.99f)};
        groups[0].items_ext = {item("lives", 1.5f)};
        groups[1].items = {item("gold_10", 9.99f)};
        groups[1].id = crc28("large");
        billing_init({&noteStatus, &unasked});
    }

    PurchaseListener& kit() { return *host.store.getListener(); }
    void buy(std::string_view sku) { billing_purchase(sku, {&noteStatus, &reports}); }

    support::LogCapture log;
    support::FakeHost host;
    Reports reports;
    Reports unasked;
};

TEST_F(Billing, StartsTheStoreAndAsksForWhatIsOwed) {
    EXPECT_THAT(host.calls(),
                ElementsAre("store.setDebug(false)", "store.init()", "store.refresh()", "store.restore()"));
}

TEST_F(Billing, EachOutcomeNamesTheProductThatItIsFor) {
    buy("gold_1");
    buy("lives");
    buy("gold_10");
    support::onAnotherThread([&] {
        // The three answers identify their product in different ways: by name where the id is a
        // longer one, by id where there is no name, and not at all for the failure, which falls to
        // gold_10 as the one purchase still waiting.
        kit().onSuccess({.name = "gold_1", .id = "org.example.gold_1"});
        kit().onCanceled({.id = "lives"});
        kit().onFailure({}, "no such product");
    });
    // Still only the three lines written by buy: the answers from the other thread are queued, not
    // run there.
    EXPECT_EQ(reports.size(), 3u);
    support::drainMainThread();

    EXPECT_THAT(reports, ElementsAre("gold_1 2", "lives 2", "gold_10 2", "gold_1 1", "lives -6", "gold_10 -4"));
    EXPECT_THAT(host.events(),
                ElementsAre("billing_success, gold_1, ", "billing_cancel, lives, ", "billing_failure, gold_10, "));
}

// Payments are told apart by transaction id. "a" and "b" each arrive twice, once as restored and
// once as success, and whichever comes first is the one delivered.
TEST_F(Billing, APaymentThatNobodyWaitsForIsDeliveredOnce) {
    kit().onRestored({.name = "gold_1", .id = "org.example.gold_1", .transactionId = "a"});
    kit().onSuccess({.id = "lives", .transactionId = "b"});
    kit().onRestored({.id = "lives", .transactionId = "b"});
    kit().onSuccess({.id = "gold_1", .transactionId = "a"});

    EXPECT_THAT(unasked, ElementsAre("gold_1 1", "lives 1"));
    EXPECT_THAT(host.events(), ElementsAre("billing_restored, gold_1, ", "billing_success, lives, "));
}

TEST_F(Billing, AnOverlongIdentifierIsSkipped) {
    buy(std::string(257, 'x'));
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_THAT(host.calls("store.purchase"), IsEmpty());
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST_F(Billing, ShowsTheStoresPrices) {
    host.store.products = {{.id = "gold_10", .price = "75,00 RUB", .currencyCode = "RUB"},
                           {.id = "gold_1", .price = "$0.99", .currencyCode = "USD"},
                           {.id = "org.example.pack", .price = "1234567890123456789012345678901€"}};

    // The exact id wins although gold_10 comes first in the list, and the currency code is put in
    // front because the price lacks it. "gold" has no exact match and takes gold_10, whose price
    // already contains RUB.
    EXPECT_EQ(billing_get_local_price("gold_1").str(), "USD $0.99");
    EXPECT_EQ(billing_get_local_price("gold").str(), "75,00 RUB");
    // The 31 digits fit but the euro sign, three bytes in UTF-8, does not. It is dropped whole, so
    // no broken character is left.
    EXPECT_EQ(billing_get_local_price("pack").str(), "1234567890123456789012345678901");
    EXPECT_EQ(billing_get_local_price("lives").str(), "");
    EXPECT_EQ(billing_get_price("lives").str(), "1.50");
    EXPECT_EQ(billing_get_price("nothing").str(), "");

    host.store.products = {{.name = "gold_10", .id = "org.example.gold_10", .price = "$9.99"},
                           {.name = "gold_1", .id = "org.example.gold_1", .price = "$0.99"}};
    // When the store gives a name, the exact name is what counts, again in spite of gold_10
    // standing first.
    EXPECT_EQ(billing_get_local_price("gold_1").str(), "$0.99");
}

TEST_F(Billing, FindsGroupsByName) {
    EXPECT_EQ(billing_get_group("large"), &billing_get_conf()->groups[1]);
    EXPECT_EQ(billing_get_group("small"), nullptr);
    EXPECT_EQ(log.lines("Billing group 'small' not found!!!").size(), 1u);
}

TEST_F(Billing, TheJavaStoresCodesBecomeStatuses) {
    const struct {
        int32_t code;
        // Code 7 reports nothing yet: it asks the store to consume the product and keeps the
        // record for the answer to that. The other two failures drop the record.
        Reports expected;
        bool recordKept;
    } cases[] = {{0, {"lives 1"}, true}, {7, {}, true}, {-10002, {"lives -3"}, false}, {3, {"lives -4"}, false}};
    host.answers["purchase"] = 0;
    host.answers["consumePurchased"] = 0;
    for (const auto& [code, expected, recordKept] : cases) {
        buy("lives");
        _billing_platform_purchase_item("lives");
        // Drops the line that buy wrote, so that only the effect of the code is compared.
        reports.clear();
        support::onAnotherThread([answer = code] { native::complete(answer); });
        support::drainMainThread();
        EXPECT_EQ(reports, expected) << code;
        EXPECT_EQ(_billing_purchase().sku == "lives", recordKept) << code;
    }
    EXPECT_THAT(host.calls("consumePurchased"), ElementsAre("consumePurchased(lives)"));
}

TEST_F(Billing, TheJavaStoreIsHeardOncePerPurchase) {
    host.answers["purchase"] = 0;
    host.answers["consumePurchased"] = 0;
    // Neither this answer nor the one after buy has a platform purchase to belong to, so both are
    // only logged. The third logged line comes from the last answer on the other thread.
    native::complete(0);
    buy("lives");
    native::complete(0);
    _billing_platform_purchase_item("lives");
    support::onAnotherThread([] {
        // 7 starts the consumption, the first 0 completes it and reports success, and the second 0
        // finds nothing waiting.
        native::complete(7);
        native::complete(0);
        native::complete(0);
    });
    support::drainMainThread();

    EXPECT_THAT(reports, ElementsAre("lives 2", "lives 1"));
    EXPECT_EQ(log.lines("BILLING: complete 0 answers no purchase").size(), 3u);

    // Now the consumption itself is refused, so 7 ends the purchase with -5 and the 0 after it
    // changes nothing.
    host.answers["consumePurchased"] = 1;
    _billing_platform_purchase_item("lives");
    native::complete(7);
    native::complete(0);
    EXPECT_THAT(reports, ElementsAre("lives 2", "lives 1", "lives -5"));
}

TEST_F(Billing, AQueryMayBeAskedAgainFromItsAnswer) {
    // The callback is a plain function pointer and cannot capture, so it reaches the reports
    // through a static.
    static Reports* answers = &reports;
    const StorePricesCallback askAgain = [](BillingError error, void*) {
        answers->push_back(std::to_string(static_cast<int>(error)));
        // The query must no longer count as waiting when its callback runs. Otherwise this request
        // would be turned down with -1, as in the test of two queries at a time.
        if (answers->size() == 1) billing_request_store_prices(&notePrices, answers);
    };
    billing_request_store_prices(askAgain, nullptr);
    native::onInventory(0);
    native::onInventory(0);

    EXPECT_THAT(reports, ElementsAre("0", "0"));
    EXPECT_EQ(host.calls("queryInventory").size(), 2u);
}

TEST_F(Billing, AJavaStoreThatRefusesEndsThePurchase) {
    host.answers["purchase"] = 4;
    buy("lives");
    // The product bought is the one recorded by buy, as the call below shows; the text given here
    // does not reach the store.
    _billing_platform_purchase_item("only logged");

    EXPECT_THAT(host.calls("purchase"), ElementsAre("purchase(lives, " + std::to_string(0x20481024) + ")"));
    EXPECT_THAT(reports, ElementsAre("lives 2", "lives -5"));
    EXPECT_TRUE(_billing_purchase().sku.empty());
}

TEST_F(Billing, OnePriceQueryWaitsAtATime) {
    billing_request_store_prices(&notePrices, &reports);
    billing_request_store_prices(&notePrices, &reports);
    native::onInventory(5);
    native::onInventory(0);

    // The second request is refused at once with -1, so its line comes before the answer to the
    // first. The later inventory finds nobody waiting and adds no line.
    EXPECT_THAT(reports, ElementsAre("-1", "-3"));
    EXPECT_THAT(host.calls("queryInventory"), ElementsAre("queryInventory([gold_1, lives, gold_10])"));
}

TEST_F(Billing, TheOwnedListLeavesOutWhatDoesNotFit) {
    std::vector<std::string> owned(200, "lives");
    // One identifier is too long and is skipped. Of the 199 left, only as many as ProductList can
    // hold are passed on.
    owned[0] = std::string(300, 'x');
    billing_request_store_purchases(&noteOwned, &reports);
    native::onPurchasesList(0, owned);

    Reports expected(1 + ProductList::Capacity, "lives");
    expected[0] = "0";
    EXPECT_EQ(reports, expected);
}

}  // namespace
}  // namespace game
