#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"
#include "pub/entity/print/print_content.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// One configurable element of a ticket template; every key is always written back on save.
struct ConfigList {
    std::optional<QString> addSpace;
    std::optional<entity::Number> adjustPermissionSet;
    std::optional<QString> arrayWay;
    std::optional<bool> columnDelete;
    std::optional<QString> columnName;
    std::optional<QString> contentType;
    std::optional<entity::Number> createTime;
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
    std::optional<entity::Number> sortNum;
    std::optional<bool> spaceAdd;
    std::optional<QString> status;
    std::optional<QString> templateId;
    std::optional<QString> templateType;
    std::optional<QString> textAlign;
    std::optional<bool> textAlignModify;
    std::optional<QString> ticketId;
    std::optional<entity::Number> updateTime;
    std::optional<qint64> subSortNum;
    std::optional<QString> customText;
    std::optional<qint64> topSpace;

    CASHIER_RECORD(ConfigList)
};

// One configuration group of a template (group 2 the goods, group 5 the custom texts).
struct TicketContentDetail {
    std::optional<entity::Number> configGroupId;
    std::optional<QString> configGroupName;
    std::optional<QList<ConfigList>> configList;
    std::optional<bool> encryptFlag;
    std::optional<entity::Number> logBeginTime;

    // The group id as the preview elements name it in `elementType` (2 for an integer, 2.0 for a
    // real number); empty without an id.
    QString configGroupIdText() const;

    CASHIER_RECORD(TicketContentDetail)
};

// One ticket template's configuration as the server returns it.
struct TicketContent {
    CASHIER_DETAIL_MEMBERS(QList<TicketContentDetail>, entity::Number)

    // Whether this template switches the preview or print element on: the entry of the element's
    // column (for a set-meal line, content type "4" with column "packageName", the group's first
    // set-meal entry) in the group whose id, as text, is the element's `elementType`, holds status
    // "1". False when the template has no such group or entry.
    bool isElementActive(const ContentList &element) const;

    CASHIER_RECORD(TicketContent)
};

// The server's preview of a template: rows of print elements (a null row is an empty row).
struct TicketPreview {
    std::optional<entity::Number> limit;
    std::optional<entity::Number> offset;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<entity::Number> total;
    QList<QList<ContentList>> detail;

    CASHIER_RECORD(TicketPreview)
};

// The ticket kinds grouped by ticket type ("0" cashier, "1" kitchen, "2" label tickets).
struct TicketMapV2 {
    struct TicketInfoVOS {
        std::optional<qint64> createTime;
        std::optional<QString> createUser;
        std::optional<qint64> printNum;
        std::optional<qint64> sort;
        std::optional<QString> status;
        std::optional<QString> ticketId;
        std::optional<QString> ticketName;
        std::optional<QString> ticketSubType;
        std::optional<QString> ticketType;
        std::optional<qint64> updateTime;
        std::optional<QString> updateUser;

        CASHIER_RECORD(TicketInfoVOS)
    };
    struct Detail {
        std::optional<QList<TicketInfoVOS>> ticketInfoVOS;
        std::optional<QString> ticketTypeId;
        std::optional<QString> ticketTypeName;

        CASHIER_RECORD(Detail)
    };

    CASHIER_DETAIL_MEMBERS(QList<Detail>, qint64)

    CASHIER_RECORD(TicketMapV2)
};

// Reply of the server-side reprint; "rows" are the print codes that could not be printed.
struct PrintH5Entity {
    std::optional<entity::Number> limit;
    std::optional<entity::Number> offset;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<QStringList> rows;
    std::optional<entity::Number> total;

    CASHIER_RECORD(PrintH5Entity)
};

// The ticket kinds the program names, with their fixed template ids and reprint codes.
enum class TicketPrintH5 { customer, preOrder, chef, make, account, takeAwayCus, selfBring, takeAwayMer, tagMake, tagRefund };

namespace TicketPrintH5Value {
QString templateId(TicketPrintH5 kind);
QString printCode(TicketPrintH5 kind);
QString displayKey(TicketPrintH5 kind);
QString toString(TicketPrintH5 kind);
// The print code of the kind whose translated display name is `displayName` (the first of the ten
// in order), or an empty text when none matches.
QString printCodeForName(const QString &displayName);
// The same, where `namesOf` gives every name a display key may carry (for example its text in
// each interface language).
QString printCodeForName(const QString &displayName, const std::function<QStringList(const char *displayKey)> &namesOf);
}
