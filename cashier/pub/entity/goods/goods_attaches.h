#pragma once

#include "pub/entity/base/record_io.h"

#include <QString>
#include <optional>

// An add-on of a set-meal item of an order; the price is fen.
struct GoodsAttaches {
    std::optional<QString> attachName;
    std::optional<qint64> attachNum;
    std::optional<qint64> attachPrice;
    std::optional<QString> skuId;

    CASHIER_RECORD(GoodsAttaches)
};

// A practice of a set-meal item of an order; the price is fen. The id travels under "method Id",
// with a blank, as the server spells it.
struct GoodsMethod {
    std::optional<QString> methodId;
    std::optional<QString> methodName;
    std::optional<qint64> methodPrice;

    CASHIER_RECORD(GoodsMethod)
};
