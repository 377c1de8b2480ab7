/*
 * Builds the request that saves a new sort order and turns it into JSON text. The constructor
 * joins the caller's values with the ids of the current login, and the field table then fixes
 * which keys are written.
 */
#include "pub/entity/request/goods_batch_sort_request_entity.h"

#include "pub/entity/base/record_meta.h"
#include "pub/entity/cart/cart_record_hooks.h"

// The group id comes last among the parameters because it may be left out, though its member
// stands before operateList.
GoodsBatchSortRequestEntity::GoodsBatchSortRequestEntity(std::optional<qint64> sortType_,
                                                         std::optional<QStringList> operateList_,
                                                         std::optional<QString> groupId_)
    : sortType(sortType_), groupId(std::move(groupId_)), operateList(std::move(operateList_))
{
    // Read once, at construction: a request built before a login keeps both ids null even if
    // someone logs in before it is sent.
    if (const std::optional<LoginResponseEntity> login = CartRecordHooks::currentLogin()) {
        merchId = login->merchId;
        shopId = login->shopId;
    }
}

QString goodsBatchSortRequestEntityToJson(const GoodsBatchSortRequestEntity &request)
{
    return QString::fromStdString(request.toJson().dump());
}

CASHIER_RECORD_IMPL(GoodsBatchSortRequestEntity)
{
    static const entity::RecordMeta m = entity::RecordMeta("GoodsBatchSortRequestEntity", entity::Style::handWritten, {
        CASHIER_FIELD(merchId),
        CASHIER_FIELD(shopId),
        CASHIER_FIELD(sortType),
        CASHIER_FIELD(groupId),
        CASHIER_FIELD(operateList),
    });
    return m;
}
