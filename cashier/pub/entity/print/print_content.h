#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"

#include <QList>
#include <QString>
#include <expected>
#include <optional>

// One printable element of a server-composed ticket (also one element of a ticket template). Every
// text reads as empty text and every integer as -1 when its key is absent or null.
struct ContentList {
    std::optional<QString> addSpace;
    std::optional<QString> arrayWay;
    std::optional<QString> columnName;
    std::optional<QString> contentType;
    std::optional<QString> divideLine;
    std::optional<QString> elementName;
    std::optional<QString> elementType;
    std::optional<QString> fontBold;
    std::optional<QString> fontSize;
    std::optional<qint64> sortNum;
    std::optional<QString> status;
    std::optional<qint64> subSortNum;
    std::optional<QString> textAlign;
    std::optional<QString> ticketId;
    std::optional<QString> elementValue;

    bool operator==(const ContentList &) const = default;

    // Reads the rows of elements under `key` of `value` into `rows` (emptied first), for the records
    // whose ticket is a JSON list of lists: absent or null is no row, every row a list of element
    // objects. A null row fails, or reads as a row without elements when `nullRowIsEmpty`. A failure
    // names its place as the reader does ("key[r][e].field").
    static bool readRows(const entity::Json &value, const char *key, bool nullRowIsEmpty,
                         QList<QList<ContentList>> &rows, entity::ReadError &error);

    CASHIER_RECORD(ContentList)
};

// One print job as the merchant server composes it: the target printer and the ticket as rows of
// elements printed side by side.
struct PrintContent {
    std::optional<QString> brandType;
    std::optional<QString> commandId;
    // The ticket, top to bottom: one list of elements per printed line (read and written by the
    // record's hooks, since the rows are JSON lists rather than objects).
    QList<QList<ContentList>> contentList;
    std::optional<QString> deviceId;
    std::optional<QString> deviceIp;
    std::optional<QString> deviceModel;
    std::optional<QString> deviceSn;
    std::optional<bool> encryptFlag;
    std::optional<QString> flowId;
    std::optional<qint64> logBeginTime;
    std::optional<QString> paperWidth;
    std::optional<QString> printId;
    std::optional<qint64> printNum;
    std::optional<qint64> printTime;
    std::optional<QString> printType;
    std::optional<QString> windowsPrintId;
    std::optional<QString> pullPrintContentFlag;

    bool operator==(const PrintContent &) const = default;
    CASHIER_RECORD(PrintContent)
};

// A print job from JSON text; fails on text that is not JSON or not an object.
std::expected<PrintContent, entity::ReadError> printContentFromJson(const QString &text);

// Reply of the pull of a job too large to push: "detail" is the whole job as JSON text.
struct PullPrintContentModel {
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<QString> detail;

    CASHIER_RECORD(PullPrintContentModel)
};

// A paged reply of print jobs: the paging and envelope values are checked, the jobs kept.
struct QueryPrintContent {
    CASHIER_PAGED_LIST_MEMBERS(PrintContent, qint64)
    CASHIER_RECORD(QueryPrintContent)
};
