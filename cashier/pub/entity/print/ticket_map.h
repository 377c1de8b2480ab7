#pragma once

#include "pub/entity/base/record_io.h"

#include <QList>
#include <QString>
#include <optional>

// One ticket kind of the older ticket-kind reply.
struct TicketEntity {
    std::optional<entity::Number> createTime;
    std::optional<QString> createUser;
    // Copies.
    std::optional<entity::Number> printNum;
    std::optional<QString> status;
    std::optional<QString> ticketId;
    std::optional<QString> ticketName;
    std::optional<QString> ticketSubType;
    std::optional<QString> ticketType;
    std::optional<entity::Number> updateTime;
    std::optional<QString> updateUser;

    CASHIER_RECORD(TicketEntity)
};

// The ticket kinds grouped by ticket type. The server names the groups by their display names in the
// interface language, so the reader looks each group up under the translation of its name's key;
// the writer uses the fixed keys "tagTicket", "cashierTicket" and "kitchenTicket".
struct TicketMapDetail {
    std::optional<QList<TicketEntity>> tagTicket;
    std::optional<QList<TicketEntity>> cashierTicket;
    std::optional<QList<TicketEntity>> kitchenTicket;

    // Translation keys of the three group names, in reading order.
    static constexpr const char *tagTicketNameKey = QT_TRID_NOOP("daYinJiLu_biaoQianXiaoPiao");
    static constexpr const char *cashierTicketNameKey = QT_TRID_NOOP("dangKou_shouYinXiaoPiao");
    static constexpr const char *kitchenTicketNameKey = QT_TRID_NOOP("daYinJiLu_houChuXiaoPiao");

    CASHIER_RECORD(TicketMapDetail)
};

// Another reply of the ticket kinds; known to the record factory, asked for by no call.
struct TicketMap {
    std::optional<TicketMapDetail> detail;
    std::optional<entity::Number> limit;
    std::optional<entity::Number> offset;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<entity::Number> total;

    CASHIER_RECORD(TicketMap)
};
