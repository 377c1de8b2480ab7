#pragma once

#include "pub/constants/channel_type.h"
#include "pub/entity/cart/goods_info.h"
#include "pub/entity/shop_config/shop_order_detail.h"

#include <QList>
#include <QString>
#include <QCoro/QCoroTask>

#include <expected>
#include <optional>

// Builds the mandatory goods of a new order (the shop's must-eat items, per order or per guest)
// for the channel of the selling screen. A SKU the goods cache does not know is fetched from the
// server and cached; when that fails the line is still added, without names and default options.
class InitMustGoodsUtil {
public:
    // The mandatory lines in configuration order, then entry order. An error (no lines at all)
    // when the server answers a goods fetch without its detail.
    QCoro::Task<std::expected<QList<GoodsInfo>, QString>> initMustGoodsList(
        ChannelType channel, std::optional<QList<MustEatVoList>> configurations,
        std::optional<qint64> peopleNum = std::nullopt);

    // The line id: a random digit 1 to 9, the time in milliseconds minus the entry index, and a
    // random number 0 to 999, run together.
    static QString makeItemId(qint64 nowMs, qsizetype entryIndex);
};
