#include "pub/entity/shift/page_handover_shift_list.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"
#include "pub/entity/shift/shift_header_fields.h"

ShiftList::ShiftList(std::optional<qint64> handoverEndTime, std::optional<qint64> handoverStartTime,
                     std::optional<QString> shiftListId)
    : ShiftHeader{.handoverStartTime = handoverStartTime,
                  .shiftListId = std::move(shiftListId),
                  .handoverEndTime = handoverEndTime}
{
}

ShiftList::ShiftList(Args args)
    : ShiftHeader{.createTime = std::move(args.createTime),
                  .createUser = std::move(args.createUser),
                  .createUserName = std::move(args.createUserName),
                  .endTime = std::move(args.endTime),
                  .handoverModel = std::move(args.handoverModel),
                  .handoverStartTime = std::move(args.handoverStartTime),
                  .handoverType = std::move(args.handoverType),
                  .merchId = std::move(args.merchId),
                  .pettyCash = std::move(args.pettyCash),
                  .shiftId = std::move(args.shiftId),
                  .shiftListId = std::move(args.shiftListId),
                  .shiftName = std::move(args.shiftName),
                  .shiftStatus = std::move(args.shiftStatus),
                  .shopId = std::move(args.shopId),
                  .startTime = std::move(args.startTime),
                  .updateTime = std::move(args.updateTime),
                  .updateUser = std::move(args.updateUser),
                  .handoverEndTime = std::move(args.handoverEndTime)}
    , totalAmount(std::move(args.totalAmount))
    , handoverCashAmount(std::move(args.handoverCashAmount))
    , cashAmount(std::move(args.cashAmount))
{
}

CASHIER_RECORD_IMPL(ShiftList)
{
    static const entity::RecordMeta m = entity::RecordMeta("ShiftList", entity::Style::handWritten,
        entity::joinFields({shiftHeaderFields<RecordSelf>(), {
            CASHIER_FIELD(totalAmount),
            CASHIER_FIELD(handoverCashAmount),
            CASHIER_FIELD(cashAmount),
        }}));
    return m;
}

CASHIER_RECORD_IMPL(PageHandoverShiftList)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("PageHandoverShiftList", entity::Style::handWritten, {CASHIER_PAGED_LIST_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(PageHandoverShiftList);
