#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/kds/kds_item.h"

#include <QList>
#include <QString>
#include <optional>

// Kitchen-display records are relayed between the server and the kitchen displays as they come:
// counts are reals (2 goes out as 2.0), times integers (a fraction is cut off), and the writers
// write every key, empty ones as null.

// One kitchen item of a push.
struct PushDTOList : KdsItem {
    // The quantity that the push's operation concerns.
    std::optional<double> optNum;

    CASHIER_RECORD(PushDTOList)
};

// A kitchen-display push: a message of the print topic whose "msgType" is "2".
struct MqttKdsContent {
    std::optional<QString> msgType;
    std::optional<QString> msgId;
    // The kitchen display the push is for.
    std::optional<QString> kdsDeviceId;
    std::optional<QString> optType;
    std::optional<QString> spuId;
    std::optional<QString> spuName;
    std::optional<double> totalNum;
    std::optional<QString> tableDesc;
    std::optional<QList<PushDTOList>> pushDTOList;
    std::optional<QString> optKdsDeviceId;

    CASHIER_RECORD(MqttKdsContent)
};
