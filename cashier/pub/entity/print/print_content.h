#pragma once

#include <QList>
#include <QString>
#include <expected>
#include <nlohmann/json.hpp>
#include <optional>

// One printable element of a server-composed ticket (also one element of a ticket template).
struct ContentList {
    QString addSpace;
    QString arrayWay;
    QString columnName;
    QString contentType;
    QString divideLine;
    QString elementName;
    QString elementType;
    QString fontBold;
    QString fontSize;
    qint64 sortNum = -1;
    QString status;
    qint64 subSortNum = -1;
    QString textAlign;
    QString ticketId;
    QString elementValue;

    static std::expected<ContentList, QString> fromJson(const nlohmann::ordered_json &json);
    nlohmann::ordered_json toJson() const;
    bool operator==(const ContentList &) const = default;
};

// One print job as the merchant server composes it: the target printer and the ticket as rows of
// elements printed side by side.
struct PrintContent {
    QString brandType;
    QString commandId;
    QList<QList<ContentList>> contentList;
    QString deviceId;
    QString deviceIp;
    QString deviceModel;
    QString deviceSn;
    std::optional<bool> encryptFlag;
    QString flowId;
    qint64 logBeginTime = -1;
    QString paperWidth;
    QString printId;
    qint64 printNum = -1;
    qint64 printTime = -1;
    QString printType;
    QString windowsPrintId;
    QString pullPrintContentFlag;

    static std::expected<PrintContent, QString> fromJson(const nlohmann::ordered_json &json);
    nlohmann::ordered_json toJson() const;
    bool operator==(const PrintContent &) const = default;
};

// A print job from JSON text; fails on text that is not JSON or not an object.
std::expected<PrintContent, QString> printContentFromJson(const QString &text);
