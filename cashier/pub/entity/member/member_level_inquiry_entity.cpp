#include "pub/entity/member/member_level_inquiry_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(MemberLevelInquiryData)
{
    static const entity::RecordMeta m("MemberLevelInquiryData", entity::Style::handWritten, {
        CASHIER_FIELD(attainBalanceAmount), CASHIER_FIELD(attainScore), CASHIER_FIELD(attainable),
        CASHIER_FIELD(color), CASHIER_FIELD(discount), CASHIER_FIELD(discountAmount),
        CASHIER_FIELD(discountBalanceScore), CASHIER_FIELD(discountType), CASHIER_FIELD(discountable),
        CASHIER_FIELD(growthAttain), CASHIER_FIELD(growthBalanceAmount), CASHIER_FIELD(levelId), CASHIER_FIELD(name),
        CASHIER_FIELD(threshold), CASHIER_FIELD(upperLimit), CASHIER_FIELD(upperLimitAmount),
    });
    return m;
}

CASHIER_RECORD_IMPL(MemberLevelInquiryEntity)
{
    static const entity::RecordMeta m("MemberLevelInquiryEntity", entity::Style::handWritten, {
        CASHIER_DATA_REPLY_FIELDS
    });
    return m;
}
CASHIER_FACTORY_ROW(MemberLevelInquiryEntity);
