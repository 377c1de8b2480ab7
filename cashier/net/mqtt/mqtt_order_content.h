#pragma once

#include "net/mqtt/mqtt_json_fields.h"

#include <QString>
#include <expected>
#include <optional>
#include <vector>

// One table an order came from.
struct OriginTableList {
    std::optional<QString> tableId;
    std::optional<QString> areaId;

    static OriginTableList read(const MqttJson::Json &j);
    MqttJson::Json toJson() const;
    QString debugText() const;
};

// An order, takeaway or order-like call-number push.
struct MqttOrderContent {
    std::optional<qint64> peopleNowNum;
    std::optional<QString> code;
    std::optional<QString> tableId;
    std::optional<QString> areaId;
    std::optional<qint64> updateTime;
    std::optional<QString> tableStatus;
    std::optional<qint64> amt;
    std::optional<QString> busiOrderId;
    std::optional<QString> syncType;
    std::optional<std::vector<OriginTableList>> originTableList;

    // Every field null except the code of an accepted delivery-platform order (used to simulate one).
    MqttOrderContent();

    // Throws MqttRecordError for a value of the wrong JSON type.
    static MqttOrderContent read(const MqttJson::Json &j);
    static std::expected<MqttOrderContent, QString> fromJson(const MqttJson::Json &j);
    MqttJson::Json toJson() const;
    QString debugText() const;

    bool isUploadLogFileCode() const { return code == QStringLiteral("uploadLogFile"); }
};
