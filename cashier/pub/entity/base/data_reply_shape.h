#pragma once

// The member service's reply shape ("vip/memberMgt/v1/..."): the payload under "data" beside the
// envelope keys and a boolean "success" that nothing decides on. `Data` is a record or a QList of
// records.
//     struct DetailMemberEntity {
//         CASHIER_DATA_REPLY_MEMBERS(MemberInfo)
//         CASHIER_RECORD(DetailMemberEntity)
//     };
//     ... table: { CASHIER_DATA_REPLY_FIELDS }   keys: data, retCode, retMsg, success

#include "pub/entity/base/record_io.h"

#define CASHIER_DATA_REPLY_MEMBERS(Data)                                                           \
    std::optional<Data> data;                                                                      \
    std::optional<QString> retCode;                                                                \
    std::optional<QString> retMsg;                                                                 \
    std::optional<bool> success;

#define CASHIER_DATA_REPLY_FIELDS                                                                  \
    CASHIER_FIELD(data), CASHIER_FIELD(retCode), CASHIER_FIELD(retMsg), CASHIER_FIELD(success)
