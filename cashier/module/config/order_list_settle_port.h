#pragma once

#include "utils/seam_entry.h"

// What the order records (the back office's order detail and its reverse settlement) ask of the
// selling roads above them: the table screen settles a dine-in order picked in the records, or takes
// over a reopened one; the pay-first counter and the fast-food checkout tell the order they still
// hold, which the records must not pay or refund beside them. Each road installs its entries in its
// own wiring; an entry nobody installed writes the unset-seam line once and does its plain default.

#include "pub/entity/order/order_detail_main_entity.h"

#include <QString>

#include <functional>

class QObject;

// A reopened dine-in order as the table screen takes it over.
struct ReopenedTableOrder {
    QString areaId;
    QString busiOrderId;
    QString tableName;
    qint64 guests = 1;
    QString tableId;
};

struct OrderListSettlePort {
    // ---- the dine-in table screen ----
    // Its controller registered for the app (made when none is), before the mode changes around it.
    // Default: nothing.
    std::function<void()> openTables;
    // The table of `order` found and its checkout opened; `changeMode`: the program has just left
    // fast-food mode for it. Default: nothing.
    std::function<void(const DetailMainEntity &order, bool changeMode)> settleTableOrder;
    // The table marked reopened and its checkout opened. Default: nothing.
    std::function<void(const ReopenedTableOrder &order, bool changeMode)> reopenTableOrder;

    // ---- the pay-first counter ----
    // The order its bill holds; the empty text when it holds none. Default: the empty text.
    std::function<QString()> payFirstHeldOrder;

    // ---- the fast-food checkout ----
    // The order it holds; the empty text when it holds none. Default: the empty text.
    std::function<QString()> fastFoodHeldOrder;
    // Calls `changed` after every change of that order until `context` goes. Default: never.
    std::function<void(QObject *context, std::function<void()> changed)> onFastFoodHeldOrderChanged;

    static OrderListSettlePort &instance();
    // Each entry of this seam with whether it is set (for the seam manifest).
    SeamEntries entries() const;
};

// The calls through the port, each with its unset-seam line.
namespace order_list_settle {
void openTables();
void settleTableOrder(const DetailMainEntity &order, bool changeMode);
void reopenTableOrder(const ReopenedTableOrder &order, bool changeMode);
QString payFirstHeldOrder();
QString fastFoodHeldOrder();
void onFastFoodHeldOrderChanged(QObject *context, std::function<void()> changed);
} // namespace order_list_settle
