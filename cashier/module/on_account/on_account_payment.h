#pragma once

// The credit customer and amount of one on-account payment, as every checkout runs it: the
// customer chosen before (or the one the dine-in table remembers), else the search dialog, the
// not-found alert or the pick list; then the amount dialog and, when the customer has one, the
// password. The checkout refuses a second on-account payment itself and pays with the answer.

#include "pub/entity/shop_config/shop_payment_list.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace on_account {

enum class Checkout { dineIn, payFirst, quickMeal, orderPay };

struct Choice {
    qint64 amount = 0; // fen
    QString creditUserId;
    std::optional<QString> token; // none when the customer has no password
};

// `due` is the amount still due in fen; `tableId` the dine-in checkout's table. None: the cashier
// stopped, nobody was found, or a step failed (its toast or alert is shown).
QCoro::Task<std::optional<Choice>> choose(Checkout checkout, PayTypeInfo method, qint64 due,
                                          std::optional<QString> tableId = std::nullopt);

} // namespace on_account
