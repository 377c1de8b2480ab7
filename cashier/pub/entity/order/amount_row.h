#pragma once

#include <QString>
#include <optional>

// The fields of a named amount row of an order: a fee, a discount or a breakdown row (FeeList,
// DetailItemInfo, the order view's DiscountList). The amount is fen.
struct AmountRow {
    std::optional<qint64> amt;
    std::optional<QString> name;
};
