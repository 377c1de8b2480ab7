/*
 * Maps two paged replies about printing: the print jobs of the server, and the ticket kinds
 * already printed for an order. Each outer record takes its fields from the shared paging macro,
 * which pairs with the members macro in its struct, and nests its own Rows type. Both row types
 * carry the table name "Rows" and have no factory row; only the outer records do.
 */
#include "pub/entity/print/list_print_flow.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

// Each pair of the text form joins a printed label to a field key, so a field added to the table
// needs a pair as well to show up in the log. printContent is among the pairs, so the text
// includes the whole job.
CASHIER_RECORD_IMPL(ListPrintFlow::Rows)
{
    // The text form goes into the printer log when a reprint cannot start.
    static const entity::RecordMeta m = entity::RecordMeta("Rows", entity::Style::handWritten, {
        CASHIER_FIELD(chnRespCode),
        CASHIER_FIELD(chnRespMsg),
        CASHIER_FIELD(connectType),
        CASHIER_FIELD(createTime),
        CASHIER_FIELD(deviceId),
        CASHIER_FIELD(deviceName),
        CASHIER_FIELD(flowId),
        CASHIER_FIELD(merchId),
        CASHIER_FIELD(orderId),
        CASHIER_FIELD(printContent),
        CASHIER_FIELD(printId),
        CASHIER_FIELD(printTime),
        CASHIER_FIELD(printNum),
        CASHIER_FIELD(shopId),
        CASHIER_FIELD(status),
        CASHIER_FIELD(tableNo),
        CASHIER_FIELD(shortCode),
        CASHIER_FIELD(ticketName),
        CASHIER_FIELD(updateTime),
    }).withTextForm({
        {"_chnRespCode", "chnRespCode"}, {"_chnRespMsg", "chnRespMsg"}, {"_connectType", "connectType"},
        {"_createTime", "createTime"}, {"_deviceId", "deviceId"}, {"_deviceName", "deviceName"},
        {"_flowId", "flowId"}, {"_merchId", "merchId"}, {"_orderId", "orderId"},
        {"_printContent", "printContent"}, {"_printId", "printId"}, {"_printTime", "printTime"},
        {"_printNum", "printNum"}, {"_shopId", "shopId"}, {"_status", "status"}, {"_tableNo", "tableNo"},
        {"_shortCode", "shortCode"}, {"_ticketName", "ticketName"}, {"_updateTime", "updateTime"},
    });
    return m;
}

CASHIER_RECORD_IMPL(ListPrintFlow)
{
    static const entity::RecordMeta m = entity::RecordMeta("ListPrintFlow", entity::Style::handWritten, {
        CASHIER_PAGED_LIST_FIELDS,
    });
    return m;
}
CASHIER_FACTORY_ROW(ListPrintFlow);

CASHIER_RECORD_IMPL(ListPrintedFlow::Rows)
{
    // Only the display name gets a default. An absent ticketType stays unset, so a caller can tell
    // that there is no code to put in a reprint request.
    static const entity::RecordMeta m = entity::RecordMeta("Rows", entity::Style::handWritten, {
        CASHIER_FIELD(ticketName).orDefault(""),
        CASHIER_FIELD(ticketType),
    });
    return m;
}

CASHIER_RECORD_IMPL(ListPrintedFlow)
{
    static const entity::RecordMeta m = entity::RecordMeta("ListPrintedFlow", entity::Style::handWritten, {
        CASHIER_PAGED_LIST_FIELDS,
    });
    return m;
}
CASHIER_FACTORY_ROW(ListPrintedFlow);
