#pragma once

// A titled group of ticket templates of a stall: the stall editor keeps the cashier, member and
// report receipts of a cashier stall apart, and every template of a kitchen or label stall in one.

#include "pub/entity/stall/detail_stall_entity.h"

#include <QList>
#include <QString>

struct TicketTypeEntity {
    QString title; // translated when the group is made
    QList<detail_stall::TicketInfos> tickets = {};
};
