#pragma once

#include "pub/entity/base/record_io.h"

#include <QList>
#include <QString>
#include <optional>

// The body of placing a dine-in order: the cart's goods lines for one table. Built for one call.
struct PlaceOrderRequestEntity {
    std::optional<QString> remark;
    std::optional<QString> deviceId;
    std::optional<QString> shopId;
    std::optional<QString> merchId;
    std::optional<QString> tableId;
    std::optional<QString> source;
    std::optional<QString> serviceType;
    std::optional<QString> busiOrderId;
    // The goods lines, each as its own writer wrote it (see goodsLines()); left out when absent.
    std::optional<entity::Json> goodsList;
    // "1" print, "0" not.
    std::optional<QString> isPrintGuestOrder;
    std::optional<QString> isPrintProductionOrder;

    // The request's values, one per field of the same name; write
    // `PlaceOrderRequestEntity({.busiOrderId = ..., .tableId = ...})`.
    struct Args {
        std::optional<QString> busiOrderId = {};
        std::optional<QString> deviceId = {};
        std::optional<entity::Json> goodsList = {};
        std::optional<QString> isPrintGuestOrder = {};
        std::optional<QString> isPrintProductionOrder = {};
        std::optional<QString> merchId = {};
        std::optional<QString> remark = {};
        std::optional<QString> shopId = {};
        std::optional<QString> tableId = {};
    };
    PlaceOrderRequestEntity() = default;
    // Sets "source" "2" and "serviceType" "1" itself.
    explicit PlaceOrderRequestEntity(Args args);

    // The goods lines as the request carries them: each line's own toJson(), in order.
    template <class Line>
    static entity::Json goodsLines(const QList<Line> &lines)
    {
        entity::Json list = entity::Json::array();
        for (const auto &line : lines)
            list.push_back(line.toJson());
        return list;
    }

    CASHIER_RECORD(PlaceOrderRequestEntity)
};

// The request body: the JSON text of the request's map.
QString placeOrderRequestEntityToJson(const PlaceOrderRequestEntity &request);
