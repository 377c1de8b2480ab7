#pragma once

#include "pub/entity/base/record_io.h"

// The server's answer to an authorisation of one guarded operation by another staff member
// ("StaffPermissionAuthResultModel" in the factory). Only `success` true authorises.
struct StaffPermissionAuthResultModel {
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<bool> success;

    bool authorised() const { return success.value_or(false); }

    CASHIER_RECORD(StaffPermissionAuthResultModel)
};
