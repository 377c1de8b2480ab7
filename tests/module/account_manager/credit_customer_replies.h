#pragma once

// Credit customers as the merchant server lists them, for the credit back office's tests.
#include "fake_merchant_server.h"

#include <string>

namespace credit_replies {

using Json = nlohmann::ordered_json;

// Customers `from` .. `from + count - 1`; every second one owes money, every third may be deleted.
inline Json customers(int from, int count, const std::string &prefix = "客户")
{
    Json rows = Json::array();
    for (int i = from; i < from + count; ++i)
        rows.push_back({{"creditUserId", "U" + std::to_string(i)},
                        {"userName", prefix + std::to_string(i)},
                        {"mobile", "139" + std::to_string(10000000 + i)},
                        {"countryDialCode", "86"},
                        {"creditLimit", std::to_string(100000 + i * 100)},
                        {"creditLimitUsed", i % 2 == 0 ? "12345" : "0"},
                        {"creditLimitAvailable", std::to_string(100000 + i * 100 - (i % 2 == 0 ? 12345 : 0))},
                        {"needPassword", "0"},
                        {"needRepayment", i % 2 == 0 ? "1" : "0"},
                        {"enableDeleted", i % 3 == 0 ? "1" : "0"}});
    return rows;
}

inline FakeReply customerPage(int from, int count, int total, const std::string &prefix = "客户")
{
    return FakeReply::envelope("00", "ok", {{"rows", customers(from, count, prefix)}, {"total", total}});
}

// The first customer's figures, as the server answers for one customer.
inline FakeReply firstCustomerInfo()
{
    return FakeReply::envelope("00", "ok",
                               {{"detail",
                                 {{"creditUserId", "U0"}, {"userName", "客户0"}, {"mobile", "13910000000"}, {"countryDialCode", "86"},
                                  {"creditLimit", 100000}, {"creditLimitAvailable", 87655}, {"creditLimitUsed", 12345}}}});
}
inline const QString customerInfoPath = QStringLiteral("order/orderSale/v1/queryCreditUserInfo");

// The fake server sees the path with its doubled slash collapsed.
inline const QString listPath = QStringLiteral("order/orderSale/v1/creditUserList");

} // namespace credit_replies
