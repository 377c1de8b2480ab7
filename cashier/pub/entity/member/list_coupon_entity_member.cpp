#include "pub/entity/member/list_coupon_entity_member.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

namespace {

const char *couponItemsKind(const entity::Json &v)
{
    switch (v.type()) {
    case entity::Json::value_t::object: return "an object";
    case entity::Json::value_t::array: return "a list";
    case entity::Json::value_t::string: return "a text";
    case entity::Json::value_t::boolean: return "a boolean";
    case entity::Json::value_t::number_float: return "a real";
    case entity::Json::value_t::number_integer:
    case entity::Json::value_t::number_unsigned: return "an integer";
    default: return "another value";
    }
}

// "items" must be a list of objects when it is present.
bool checkCouponItems(const entity::Json &, void *record, entity::ReadError &error)
{
    const auto &items = static_cast<const ListCouponEntityMember::Data *>(record)->items;
    if (!items)
        return true;
    if (!items->is_array()) {
        error.path = QStringLiteral("items");
        error.message = QStringLiteral("expected a list of objects, got %1").arg(QLatin1String(couponItemsKind(*items)));
        return false;
    }
    for (std::size_t i = 0; i < items->size(); ++i) {
        if (!(*items)[i].is_object()) {
            error.path = QStringLiteral("items[%1]").arg(i);
            error.message = QStringLiteral("expected an object, got %1").arg(QLatin1String(couponItemsKind((*items)[i])));
            return false;
        }
    }
    return true;
}

} // namespace

CASHIER_RECORD_IMPL(ListCouponEntityMember::Data)
{
    static const entity::RecordMeta m = entity::RecordMeta("Data", entity::Style::handWritten, {
        CASHIER_FIELD(items).omitWhenEmpty(),
        CASHIER_FIELD(limit),
        CASHIER_FIELD(offset),
        CASHIER_FIELD(total),
    }).withReadHook(&checkCouponItems);
    return m;
}

CASHIER_RECORD_IMPL(ListCouponEntityMember)
{
    static const entity::RecordMeta m("ListCouponEntityMember", entity::Style::handWritten, {
        CASHIER_DATA_REPLY_FIELDS
    });
    return m;
}
CASHIER_FACTORY_ROW(ListCouponEntityMember);
