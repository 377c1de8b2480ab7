/*
 * Maps the shift's member statistics to and from JSON, with "detail" holding a list of lines that
 * share one table. The other eight fields of a line are plain integers, so statisticsType alone
 * tells what its totals stand for.
 */
#include "pub/entity/member/vip_statistics_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(VipStatistics)
{
    static const entity::RecordMeta m("VipStatistics", entity::Style::handWritten, {
        CASHIER_FIELD(growthAttain), CASHIER_FIELD(num), CASHIER_FIELD(rechargeActual),
        CASHIER_FIELD(rechargePresent), CASHIER_FIELD(rechargeSum), CASHIER_FIELD(scoreAmount),
        CASHIER_FIELD(scoreAttain), CASHIER_FIELD(scoreDeduct), CASHIER_FIELD(statisticsType),
    });
    return m;
}

CASHIER_RECORD_IMPL(VipStatisticsEntity)
{
    static const entity::RecordMeta m("VipStatisticsEntity", entity::Style::handWritten, {CASHIER_DETAIL_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(VipStatisticsEntity);
