#pragma once

#include "pub/entity/base/record_io.h"

#include <QString>
#include <optional>

// An add-on of a set-meal item (of an order, or of a goods list line); the price is fen.
struct GoodsAttaches {
    std::optional<QString> attachName;
    std::optional<qint64> attachNum;
    std::optional<qint64> attachPrice;
    std::optional<QString> skuId;

    CASHIER_RECORD(GoodsAttaches)
};

// A practice of a goods line or of a set-meal item; the price is fen. The id is read from "methodId"
// or, when that key is absent, from "method Id" (with a blank), as the order detail replies spell it;
// it is always written as "methodId".
struct GoodsMethod {
    std::optional<QString> methodId;
    std::optional<QString> methodName;
    std::optional<qint64> methodPrice;

    CASHIER_RECORD(GoodsMethod)
};
