/*
 * Maps the member list reply to and from JSON through four nested tables: the reply holds the
 * header counts and a page, and the page holds the member rows. Unreadable rows are dropped and
 * counted at page level, so the loss of a row does not spread to the counts or the reply.
 */
#include "pub/entity/member/search_member_page_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_io.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(SearchMemberItems)
{
    // No field is marked required, so a missing key leaves its member empty and does not by itself
    // cost the row.
    static const entity::RecordMeta m("SearchMemberItems", entity::Style::handWritten, {
        CASHIER_FIELD(address), CASHIER_FIELD(balanceActual), CASHIER_FIELD(balancePresent),
        CASHIER_FIELD(balanceSum), CASHIER_FIELD(createTime), CASHIER_FIELD(growth), CASHIER_FIELD(levelId),
        CASHIER_FIELD(levelName), CASHIER_FIELD(memberId), CASHIER_FIELD(name), CASHIER_FIELD(score),
        CASHIER_FIELD(deleteStatus), CASHIER_FIELD(tel).secret(), CASHIER_FIELD(countryDialCode),
        CASHIER_FIELD(cardNo).secret(),
    });
    return m;
}

// A member the reader refuses is one row the list cannot show, not a reason to show none.
CASHIER_RECORD_IMPL(SearchMemberPage)
{
    // If 20 members arrive and one cannot be read, items holds 19 and unreadItems is 1. "total" is
    // not reduced, so the paging still follows the server's count.
    static const entity::RecordMeta m = entity::RecordMeta("SearchMemberPage", entity::Style::handWritten, {
        CASHIER_FIELD(items).dropUnreadableElements(CASHIER_DROP_COUNT(unreadItems)), CASHIER_FIELD(pageNum), CASHIER_FIELD(pageSize), CASHIER_FIELD(total),
    });
    return m;
}

CASHIER_RECORD_IMPL(SearchMemberPageData)
{
    static const entity::RecordMeta m("SearchMemberPageData", entity::Style::handWritten, {
        CASHIER_FIELD(chargeMember), CASHIER_FIELD(consumeMember), CASHIER_FIELD(newMember), CASHIER_FIELD(page),
    });
    return m;
}

CASHIER_RECORD_IMPL(SearchMemberPageEntity)
{
    static const entity::RecordMeta m("SearchMemberPageEntity", entity::Style::handWritten, {CASHIER_DATA_REPLY_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(SearchMemberPageEntity);
