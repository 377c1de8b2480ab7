/*
 * Serialises a kitchen ticket reprint, reusing the goods line record of the refund request.
 */
#include "pub/entity/request/reprint_make_ticket_request_entity.h"

#include "pub/entity/base/record_meta.h"

QString reprintMakeTicketRequestEntityToJson(const ReprintMakeTicketRequestEntity &request)
{
    return QString::fromStdString(request.toJson().dump());
}

CASHIER_RECORD_IMPL(ReprintMakeTicketRequestEntity)
{
    // An absent goodsList goes out as null here, while the refund request writes [] for the same
    // list type.
    static const entity::RecordMeta m = entity::RecordMeta("ReprintMakeTicketRequestEntity", entity::Style::handWritten, {
        CASHIER_FIELD(busiOrderId),
        CASHIER_FIELD(deviceId),
        CASHIER_FIELD(goodsList).writeEmptyAs(nullptr),
    });
    return m;
}
