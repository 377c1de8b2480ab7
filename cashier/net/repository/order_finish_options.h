#pragma once

#include "net/api_client_manager.h"

#include <QString>

#include <optional>
#include <vector>

// What finishing an order (dine-in or pay-first) sends of the deposits it used.
struct RepositoryFinishOptions {
    // The JSON form of each deposit used (TessaryDepositList); none sends null.
    std::optional<std::vector<entity::Json>> tessaryDepositList;
    std::optional<bool> printEarnestRefundTicket;
    // The value of an EarnestMoneyConsumptionRefundMethod ("original" / "cash" form).
    std::optional<QString> refundMethod;
};
