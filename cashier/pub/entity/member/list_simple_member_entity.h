#pragma once

#include "pub/entity/base/data_reply_shape.h"

// Members that match a search text (member code, phone or card number), reply of
// "vip/memberMgt/v1/listSimpleMember". No "data" means nothing was found.
struct ListSimpleMemberEntity {
    // One member found.
    struct Data {
        std::optional<QString> address;
        std::optional<QString> birthday;
        std::optional<QString> countryDialCode;
        std::optional<entity::Number> createTime;
        std::optional<entity::Number> deleteStatus;
        std::optional<QString> inviter;
        std::optional<QString> inviterTel;
        std::optional<QString> levelId;
        std::optional<QString> levelName;
        std::optional<QString> memberId; // queried when the member is chosen
        std::optional<QString> merchId;
        std::optional<QString> name;
        std::optional<QString> operatorId;
        std::optional<QString> operatorName;
        std::optional<QString> orgNo;
        std::optional<QString> registerResource;
        std::optional<QString> registerType;
        std::optional<QString> sex;
        std::optional<QString> shopId;
        std::optional<QString> status;
        std::optional<QString> tel;
        std::optional<entity::Number> updateTime;
        std::optional<QString> userId;
        CASHIER_RECORD(Data)
    };

    CASHIER_DATA_REPLY_MEMBERS(QList<Data>)

    CASHIER_RECORD(ListSimpleMemberEntity)
};
