#include "pub/entity/member/calculate_member_score_amt.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"
#include "pub/entity/member/member_score.h"

namespace {

bool readMemberScoreCalculate(const entity::Json &value, void *record, entity::ReadError &)
{
    auto &r = *static_cast<MemberScoreCalculate *>(record);
    r.score = MemberScoreRecord::_intFromJson(value, "score");
    r.maxUseScore = MemberScoreRecord::_intFromJson(value, "maxUseScore");
    r.useScore = MemberScoreRecord::_intFromJson(value, "useScore");
    r.scoreToAmt = MemberScoreRecord::_intFromJson(value, "scoreToAmt");
    return true;
}

} // namespace

// Every value is read by the hook: the table would fail a text where a lenient integer stands.
CASHIER_RECORD_IMPL(MemberScoreCalculate)
{
    static const entity::RecordMeta m = entity::RecordMeta("MemberScoreCalculate", entity::Style::generated, {
        CASHIER_FIELD(score).writeOnly(),
        CASHIER_FIELD(maxUseScore).writeOnly(),
        CASHIER_FIELD(useScore).writeOnly(),
        CASHIER_FIELD(scoreToAmt).writeOnly(),
    }).withReadHook(&readMemberScoreCalculate);
    return m;
}

CASHIER_RECORD_IMPL(CalculateMemberScoreAmt)
{
    static const entity::RecordMeta m("CalculateMemberScoreAmt", entity::Style::generated, {
        CASHIER_FIELD(retCode), CASHIER_FIELD(retMsg), CASHIER_FIELD(data),
    });
    return m;
}
CASHIER_FACTORY_ROW(CalculateMemberScoreAmt);
