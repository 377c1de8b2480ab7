#pragma once

#include "pub/entity/base/record_io.h"

// Temporary object-storage credentials issued by the server; the key id, secret and token never
// reach a log (toLogString() masks them).
struct NewCreateAliStsTokenEntity {
    std::optional<QString> accessId;
    std::optional<QString> accessSecret;
    std::optional<QString> bucketName;
    std::optional<QString> endpoint;
    std::optional<QString> expire;
    std::optional<QString> fileDir;
    std::optional<QString> region;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<QString> securityToken;
    CASHIER_RECORD(NewCreateAliStsTokenEntity)
};
