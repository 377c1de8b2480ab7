#pragma once

#include "pub/entity/base/record_io.h"

// The result of checking a credit customer's password: a payment token (secret).
struct CheckPasswordResult {
    struct Detail {
        std::optional<QString> token;
        CASHIER_RECORD(Detail)
    };

    std::optional<Detail> detail;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    CASHIER_RECORD(CheckPasswordResult)
};
