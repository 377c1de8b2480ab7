#pragma once

// A credit customer's open bills as the merchant server lists them, for the repayment tests.
#include "fake_merchant_server.h"

#include <string>
#include <utility>
#include <vector>

namespace credit_replies {

// One bill a pair: its id and the fen still to repay.
inline FakeReply billPage(const std::vector<std::pair<std::string, int>> &bills, int total)
{
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const auto &[id, remain] : bills)
        rows.push_back({{"creditOrderId", id},
                        {"creditUserId", "U0"},
                        {"creditAmount", remain + 100},
                        {"remainRepaidAmount", remain},
                        {"repayAmount", 100},
                        {"operateTime", "2026-12-01 12:30:00"},
                        {"status", "2"},
                        {"type", "1"}});
    return FakeReply::envelope("00", "ok", {{"rows", rows}, {"total", total}});
}

inline const QString billPath = QStringLiteral("order/orderSale/v1/creditListList");
inline const QString repayPath = QStringLiteral("order/orderSale/v1/creditRepayment");

} // namespace credit_replies
