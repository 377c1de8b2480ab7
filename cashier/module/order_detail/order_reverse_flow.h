#pragma once

#include "pub/entity/order/after_pay_list_entity.h"
#include "pub/entity/order/order_detail.h"

#include <QCoro/QCoroTask>

#include <optional>

// Reverse settlement: a paid order is reopened on the server so that it can be changed and settled
// again. A fast-food order goes straight into the pay dialog, marked as reverse-settled; a dine-in
// order is reopened on its table, whose checkout then opens.
namespace OrderReverseFlow {

// The whole flow for that order (none: every field counts as missing): the permission, the open
// shift, the order kind against the shop's kind, the reason dialog and the follow-up.
QCoro::Task<> run(std::optional<OrderDetail> order);

// The table screen takes over a reopened dine-in order: the table is marked reopened and its
// checkout opens. A mixed shop in fast-food mode switches the whole program to dinner first and
// opens the table a moment later.
QCoro::Task<> reopenTable(ReversePostOrderModel answer);

// A mixed shop leaves fast-food mode for dinner: business mode, the fast-food group bar back on its
// first page, and the goods to be reloaded for the new mode.
void switchToDinnerMode();

} // namespace OrderReverseFlow
