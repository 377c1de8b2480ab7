#pragma once

#include <QList>
#include <QString>
#include <optional>

// One configurable element of a ticket template.
struct ConfigList {
    std::optional<QString> addSpace;
    std::optional<double> adjustPermissionSet;
    std::optional<QString> arrayWay;
    std::optional<bool> columnDelete;
    std::optional<QString> columnName;
    std::optional<QString> contentType;
    std::optional<double> createTime;
    std::optional<QString> divideLine;
    std::optional<bool> divideLineAdd;
    std::optional<QString> elementId;
    std::optional<QString> elementName;
    std::optional<QString> elementType;
    std::optional<QString> fontBold;
    std::optional<bool> fontBoldModify;
    std::optional<QString> fontSize;
    std::optional<bool> fontSizeModify;
    std::optional<QString> merchId;
    std::optional<QString> shopId;
    std::optional<double> sortNum;
    std::optional<bool> spaceAdd;
    std::optional<QString> status;
    std::optional<QString> templateId;
    std::optional<QString> templateType;
    std::optional<QString> textAlign;
    std::optional<bool> textAlignModify;
    std::optional<QString> ticketId;
    std::optional<double> updateTime;
    std::optional<qint64> subSortNum;
    std::optional<QString> customText;
    std::optional<qint64> topSpace;
};

// One configuration group of a template (group 2 the goods, group 5 the custom texts).
struct TicketContentDetail {
    std::optional<double> configGroupId;
    std::optional<QString> configGroupName;
    std::optional<QList<ConfigList>> configList;
    std::optional<bool> encryptFlag;
    std::optional<double> logBeginTime;
};

// One ticket template's configuration as the server returns it.
struct TicketContent {
    std::optional<QList<TicketContentDetail>> detail;
    std::optional<double> limit;
    std::optional<double> offset;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<double> total;
};
