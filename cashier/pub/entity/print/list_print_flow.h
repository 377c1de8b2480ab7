#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"

#include <QList>
#include <QString>
#include <optional>

// The server's record of print jobs (print flows): one page of them.
struct ListPrintFlow {
    // One print flow: the job as the server issued it, its target printer and its result.
    struct Rows {
        std::optional<QString> chnRespCode;
        std::optional<QString> chnRespMsg;
        // Connection kind of the target printer; "0" a cloud printer.
        std::optional<QString> connectType;
        // Milliseconds since 1970-01-01.
        std::optional<qint64> createTime;
        std::optional<QString> deviceId;
        std::optional<QString> deviceName;
        std::optional<QString> flowId;
        std::optional<QString> merchId;
        std::optional<QString> orderId;
        // The print job as JSON text (read it with printContentFromJson).
        std::optional<QString> printContent;
        std::optional<QString> printId;
        std::optional<qint64> printTime;
        std::optional<qint64> printNum;
        std::optional<QString> shopId;
        // "1" sent, "2" printed, "3" failed, anything else not printed.
        std::optional<QString> status;
        std::optional<QString> tableNo;
        std::optional<QString> shortCode;
        // Display name of the ticket kind.
        std::optional<QString> ticketName;
        std::optional<qint64> updateTime;

        CASHIER_RECORD(Rows)
    };

    CASHIER_PAGED_LIST_MEMBERS(Rows, qint64)
    CASHIER_RECORD(ListPrintFlow)
};

// The ticket kinds already printed for one order, offered for printing again.
struct ListPrintedFlow {
    struct Rows {
        // Display name of the ticket kind; empty text when absent.
        std::optional<QString> ticketName;
        // The kind's print code, sent in the reprint request's "typeList".
        std::optional<QString> ticketType;

        CASHIER_RECORD(Rows)
    };

    CASHIER_PAGED_LIST_MEMBERS(Rows, entity::Number)
    CASHIER_RECORD(ListPrintedFlow)
};
