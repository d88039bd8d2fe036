// What the outcome of a real-money purchase means for the player: the grant, the save, and the window that tells of it.
#pragma once

#include "services/billing/billing.h"

namespace game {

/// Starts the store, which then delivers what was paid for and never granted.
void billing_init();

/// The callback of every purchase. Safe on any thread: it copies what it needs and acts on the main one, later.
void billing_handler_proc(BillingPurchaseStatus status, const BillingPurchaseStatusInfo& info, void* user);

/// Answers a request for the store's purchases by running each of them again.
void billing_handler_pending_purchases_proc(BillingError error, const ProductList* pending, void* user);

}  // namespace game
