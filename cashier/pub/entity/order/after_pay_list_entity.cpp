/*
 * Maps three dine-in replies to and from JSON: the payments of an order, the result of one
 * payment, and the re-opening of a settled order. The first two share the PayRowsInfo row for a
 * payment. Each reply has its own factory row, while BillPayList is reached only through
 * billPayList here.
 */
#include "pub/entity/order/after_pay_list_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

// Lists and the nested row are written only when present; the texts always (empty as null).
CASHIER_RECORD_IMPL(BillPayList)
{
    static const entity::RecordMeta m("BillPayList", entity::Style::handWritten, {
        CASHIER_FIELD(billId),
        CASHIER_FIELD(billName),
        CASHIER_FIELD(payList),
    });
    return m;
}

CASHIER_RECORD_IMPL(AfterQueryPayListEntity)
{
    // "billPayList" repeats the payments of "payList" by bill, so the two must not be added up:
    // 3000 and 2000 on two bills total 5000, not 10000.
    static const entity::RecordMeta m("AfterQueryPayListEntity", entity::Style::handWritten, {
        CASHIER_FIELD(payList),
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
        CASHIER_FIELD(billPayList),
    });
    return m;
}
CASHIER_FACTORY_ROW(AfterQueryPayListEntity);

CASHIER_RECORD_IMPL(PostOrderPayEntity)
{
    static const entity::RecordMeta m("PostOrderPayEntity", entity::Style::handWritten, {
        CASHIER_FIELD(payResponse),
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
    });
    return m;
}
CASHIER_FACTORY_ROW(PostOrderPayEntity);

// Every key is written, empty ones as null; "guestNum" 3.7 reads as 3.
CASHIER_RECORD_IMPL(ReversePostOrderModel)
{
    static const entity::RecordMeta m("ReversePostOrderModel", entity::Style::generated, {
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
        CASHIER_FIELD(busiOrderId),
        CASHIER_FIELD(tableId),
        CASHIER_FIELD(areaId),
        CASHIER_FIELD(codeDesc),
        CASHIER_FIELD(guestNum),
    });
    return m;
}
CASHIER_FACTORY_ROW(ReversePostOrderModel);
