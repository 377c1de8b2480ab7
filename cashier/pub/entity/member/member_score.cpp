/*
 * Maps a page of a member's points events, and the request that asks for it, to and from JSON.
 * Reading is strict for the texts of an event and lenient for its time: the table checks the
 * texts, while a read hook fills "createTime" through the lenient integer conversion. An event
 * that still fails is dropped and counted by the page's table, so the rest of the page survives.
 */
#include "pub/entity/member/member_score.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_io.h"
#include "pub/entity/base/record_meta.h"

#include <cmath>
#include <limits>

qint64 MemberScoreRecord::_intFromJson(const entity::Json *value)
{
    if (!value)
        return 0;
    // The unsigned test must come first, because an unsigned number also passes is_number_integer
    // and would turn negative above the signed range. 18446744073709551615 gives
    // 9223372036854775807 here.
    if (value->is_number_unsigned()) {
        const auto u = value->get<std::uint64_t>();
        return u > std::uint64_t(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max() : qint64(u);
    }
    if (value->is_number_integer())
        return value->get<std::int64_t>();
    if (value->is_number_float()) {
        // Both 3.7 and -3.7 lose their fraction, giving 3 and -3. The range is checked before the
        // cast, since casting a double that does not fit is undefined; 9223372036854775807.0 is
        // stored as 2^63, one past the largest qint64, hence the >= in the test.
        const double whole = std::trunc(value->get<double>());
        if (!std::isfinite(whole))
            return 0;
        // Beyond the integer range the nearest limit stands.
        if (whole >= 9223372036854775807.0)
            return std::numeric_limits<qint64>::max();
        if (whole <= -9223372036854775808.0)
            return std::numeric_limits<qint64>::min();
        return qint64(whole);
    }
    // Null, booleans, objects and texts end here, so even the text "123" gives 0 and is not
    // parsed.
    return 0;
}

qint64 MemberScoreRecord::_intFromJson(const entity::Json &object, const char *key)
{
    // A missing key becomes a null pointer and so 0; a value that is no object finds no key and
    // ends the same way.
    const auto it = object.find(key);
    return _intFromJson(it == object.end() ? nullptr : &*it);
}

namespace {

// Returns true whatever the value was, so a bad time never costs the record. The cast relies on
// this hook being attached to the MemberScoreRecord table alone.
bool readMemberScoreRecordTime(const entity::Json &value, void *record, entity::ReadError &)
{
    static_cast<MemberScoreRecord *>(record)->createTime = MemberScoreRecord::_intFromJson(value, "createTime");
    return true;
}

} // namespace

// "createTime" is left to the read hook: the table would fail a text there.
CASHIER_RECORD_IMPL(MemberScoreRecord)
{
    // writeOnly() keeps "createTime" in the written record while the table skips it on reading.
    static const entity::RecordMeta m = entity::RecordMeta("MemberScoreRecord", entity::Style::generated, {
        CASHIER_FIELD(cardNo).required().secret(),
        CASHIER_FIELD(changeScore).required(),
        CASHIER_FIELD(createTime).writeOnly(),
        CASHIER_FIELD(eventType).required(),
        CASHIER_FIELD(memberName).required(),
        CASHIER_FIELD(memberTel).required().secret(),
        CASHIER_FIELD(optUser).required(),
        CASHIER_FIELD(scoreAmt).required(),
        CASHIER_FIELD(scoreBalance).required(),
    }).withReadHook(&readMemberScoreRecordTime);
    return m;
}

// A points event the reader refuses is one row the records cannot show, not a reason to show none.
CASHIER_RECORD_IMPL(MemberScoreData)
{
    // With ten events sent and one lacking "memberTel", `records` holds nine and unreadRecords is
    // 1, while "total" stays as received.
    static const entity::RecordMeta m = entity::RecordMeta("MemberScoreData", entity::Style::generated, {
        CASHIER_FIELD(countId), CASHIER_FIELD(current), CASHIER_FIELD(hitCount), CASHIER_FIELD(maxLimit),
        CASHIER_FIELD(optimizeCountSql), CASHIER_FIELD(orders), CASHIER_FIELD(pages),
        CASHIER_FIELD(records).dropUnreadableElements(CASHIER_DROP_COUNT(unreadRecords)), CASHIER_FIELD(searchCount), CASHIER_FIELD(size),
        CASHIER_FIELD(total),
    });
    return m;
}

CASHIER_RECORD_IMPL(MemberScore)
{
    static const entity::RecordMeta m("MemberScore", entity::Style::generated, {
        CASHIER_DATA_REPLY_FIELDS
    });
    return m;
}
CASHIER_FACTORY_ROW(MemberScore);

CASHIER_RECORD_IMPL(MemberScoreRequestEntity)
{
    static const entity::RecordMeta m("MemberScoreRequestEntity", entity::Style::generated, {
        CASHIER_FIELD(merchId), CASHIER_FIELD(shopId), CASHIER_FIELD(start), CASHIER_FIELD(end),
        CASHIER_FIELD(pageNum), CASHIER_FIELD(pageSize), CASHIER_FIELD(tel).secret(), CASHIER_FIELD(memberName),
        CASHIER_FIELD(cardNo).secret(), CASHIER_FIELD(eventType),
    });
    return m;
}
