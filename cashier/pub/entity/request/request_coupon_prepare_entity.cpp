/*
 * Serialises a voucher check for the cart. The code, SKU ids and source come from the field table,
 * while a write hook adds the shop and merchant ids when toJson() runs, so the record itself holds
 * no login data.
 */
#include "pub/entity/request/request_coupon_prepare_entity.h"

#include "pub/entity/base/record_meta.h"
#include "pub/entity/cart/cart_record_hooks.h"

RequestCouponPrepareEntity::RequestCouponPrepareEntity(std::optional<QString> couponCode_,
                                                       std::optional<QStringList> skuIdList_,
                                                       std::optional<QString> source_)
    : couponCode(std::move(couponCode_)), skuIdList(std::move(skuIdList_)), source(std::move(source_))
{
}

QString requestCouponPrepareEntityToJson(const RequestCouponPrepareEntity &request)
{
    return QString::fromStdString(request.toJson().dump());
}

namespace {

// The ids of whoever is logged in when the body is made.
void writeLoginIds(const void *, entity::Json &out)
{
    // Looked up on each write, so the same request dumped before and after a change of login
    // carries different ids.
    const std::optional<LoginResponseEntity> login = CartRecordHooks::currentLogin();
    // get_ref throws if the value is not a JSON object. Appending through Container skips the
    // map's own key lookup: a shopId or merchId already present would appear twice.
    auto &items = out.get_ref<entity::Json::object_t &>();
    items.Container::emplace_back("shopId", entity::textOrNull(login ? login->shopId : std::nullopt));
    items.Container::emplace_back("merchId", entity::textOrNull(login ? login->merchId : std::nullopt));
}

} // namespace

CASHIER_RECORD_IMPL(RequestCouponPrepareEntity)
{
    static const entity::RecordMeta m = entity::RecordMeta("RequestCouponPrepareEntity", entity::Style::handWritten, {
        CASHIER_FIELD(couponCode).secret(),
        CASHIER_FIELD(skuIdList),
        CASHIER_FIELD(source),
    }).withWriteHook(&writeLoginIds);
    return m;
}
