#pragma once

#include "pub/entity/table/table_info.h"
#include "utils/seam_entry.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>

class QObject;

// The cart the order-code dialog hands a number plate and a table to: the pay-first cart or the
// fast-food cart, each installed by its own road's wiring. The dialog only knows which road opened
// it; while a road has installed none, the dialog logs the unset seam once and its cart takes nothing.
class OrderCodeCart {
public:
    virtual ~OrderCodeCart() = default;

    virtual std::optional<QString> dishesCode() const = 0;
    virtual void updateDishesCode(std::optional<QString> code) = 0;
    virtual std::optional<TableInfo> tableInfo() const = 0;
    virtual QCoro::Task<> updateTableId(std::optional<TableInfo> table) = 0;
    // The plate and table choice is skipped for this order.
    virtual void setSkip() = 0;
    // Calls `changed` (for as long as `context` lives) when the cart's plate or table change
    // outside the dialog; a cart that cannot tell leaves it.
    virtual void watch(QObject *context, std::function<void()> changed);

    // The cart of the road that opened the dialog, or none (logged) while that road installed none.
    static OrderCodeCart *of(bool isFromQuickMeal);
    static void installPayFirst(OrderCodeCart *cart);
    static void installFastFood(OrderCodeCart *cart);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();
};
