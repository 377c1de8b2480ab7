#pragma once

#include "pub/entity/base/reply_shapes.h"
#include "pub/entity/stall/detail_stall_entity.h"

// The reply of "shop/busiConfig/v1/listTicket": the shop's ticket templates.
struct EditBoothEntity {
    CASHIER_PAGED_LIST_MEMBERS(detail_stall::TicketInfos, qint64)

    CASHIER_RECORD(EditBoothEntity)
};
