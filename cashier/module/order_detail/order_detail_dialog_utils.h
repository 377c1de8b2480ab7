#pragma once

#include "pub/entity/order/after_pay_list_entity.h"
#include "pub/entity/order/fast_food_reverse_order_model.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// The order records' own dialog openers: the reason dialog of a reverse settlement, for a
// fast-food order and for a dine-in one. Each waits for the dialog and yields the server's answer
// to the reopening, none when the dialog was closed without one.
class OrderDetailDialogUtils {
public:
    OrderDetailDialogUtils() = delete;

    static QCoro::Task<std::optional<FastFoodReverseOrderModel>> showFastFoodOrderReverseDialog(QString busiOrderId,
                                                                                              QString checkoutType);
    static QCoro::Task<std::optional<ReversePostOrderModel>> showDinnerOrderReverseDialog(QString busiOrderId,
                                                                                        QString checkoutType);
};
