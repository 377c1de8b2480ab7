#pragma once

#include "pub/entity/base/record_io.h"

// A reply whose payload is one text in "detail" (the id of a submitted order, for example).
struct UniversalStringReturnEntity {
    std::optional<QString> detail;
    std::optional<qint64> limit;
    std::optional<qint64> offset;
    std::optional<QString> retCode; // "GCGM0009": an earlier synchronisation is still running
    std::optional<QString> retMsg;
    std::optional<qint64> total;
    CASHIER_RECORD(UniversalStringReturnEntity)
};
