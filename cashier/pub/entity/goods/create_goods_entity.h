#pragma once

#include "pub/entity/base/record_io.h"

#include <QString>
#include <optional>

// The reply of creating a goods item ("detail": the new SPU id) and of uploading a file ("detail":
// the file's cloud address).
struct CreateGoodsEntity {
    std::optional<QString> detail;
    std::optional<qint64> limit;
    std::optional<qint64> offset;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<qint64> total;

    CASHIER_RECORD(CreateGoodsEntity)
};
