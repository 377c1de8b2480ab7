#include "pub/entity/coupon/after_coupon_prepare_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

namespace {

// A list of texts where the server may write numbers: null elements are dropped, texts kept and
// every other element taken in its JSON spelling.
bool readTextsOf(const entity::Json &value, const char *key, std::optional<QStringList> &out, entity::ReadError &error)
{
    QStringList list;
    const auto found = value.find(key);
    if (found != value.end() && !found->is_null()) {
        if (!found->is_array())
            return entity::RecordIo::failKind(error, QString::fromLatin1(key), "a list", *found);
        for (const entity::Json &element : *found) {
            if (element.is_null())
                continue;
            list << (element.is_string() ? QString::fromStdString(element.get<std::string>())
                                         : QString::fromStdString(element.dump()));
        }
    }
    out = std::move(list);
    return true;
}

bool readPreparedTexts(const entity::Json &value, void *record, entity::ReadError &error)
{
    auto &r = *static_cast<AfterCouponPrepareEntity *>(record);
    return readTextsOf(value, "skuIdList", r.skuIdList, error) &&
           readTextsOf(value, "couponCodeList", r.couponCodeList, error);
}

} // namespace

CASHIER_RECORD_IMPL(CouponSkuInfo)
{
    static const entity::RecordMeta m = entity::RecordMeta("CouponSkuInfo", entity::Style::handWritten, {
        CASHIER_FIELD(spuId),
        CASHIER_FIELD(skuId),
    });
    return m;
}

// Generated style: a fraction in an amount is cut off and the writer writes every key, empty ones
// as null.
CASHIER_RECORD_IMPL(AfterCouponPrepareEntity)
{
    static const entity::RecordMeta m = entity::RecordMeta("AfterCouponPrepareEntity", entity::Style::generated, {
        CASHIER_FIELD(count),
        CASHIER_FIELD(couponBuyPrice),
        CASHIER_FIELD(couponCode),
        CASHIER_FIELD(couponId),
        CASHIER_FIELD(couponInfo),
        CASHIER_FIELD(minConsume),
        CASHIER_FIELD(originPrice),
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
        CASHIER_FIELD(salePrice),
        CASHIER_FIELD(skuIdList).writeOnly(),
        CASHIER_FIELD(couponCodeList).writeOnly(),
        CASHIER_FIELD(title),
        CASHIER_FIELD(type),
        CASHIER_FIELD(ksOrderId),
        CASHIER_FIELD(deductionPrice),
        CASHIER_FIELD(skuList),
    }).withReadHook(&readPreparedTexts);
    return m;
}
CASHIER_FACTORY_ROW(AfterCouponPrepareEntity);
