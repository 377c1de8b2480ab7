#include "net/network_repository_fixture.h"
#include "net/network_repository_records.h"

using namespace repotest;

namespace {

#define STATISTICS_RANGE a.t("startTime"), a.t("endTime"), a.t("queryTimeType")

const OperationTable &statisticsOperations()
{
    static const OperationTable table = {
        OP(businessOverview, businessOverview(STATISTICS_RANGE)),
        OP(businessComposition, businessComposition(STATISTICS_RANGE)),
        {"payTypeStatistics",
         [](Args &a) -> QCoro::Task<QString> {
             if (a.has("orderType"))
                 co_return describe(co_await repo().payTypeStatistics(STATISTICS_RANGE, a.t("orderType")));
             co_return describe(co_await repo().payTypeStatistics(STATISTICS_RANGE));
         }},
        OP(payNameStatistics, payNameStatistics(STATISTICS_RANGE)),
        OP(areaStatistics, areaStatistics(STATISTICS_RANGE)),
        OP(tableStatistics, tableStatistics(STATISTICS_RANGE, a.l("areaIdList"))),
        OP(stallStatistics, stallStatistics(STATISTICS_RANGE)),
        OP(spuStatistics, spuStatistics(STATISTICS_RANGE)),
        OP(listAreaForStatistics, listAreaForStatistics()),
        OP(statisticsPrint, statisticsPrint(STATISTICS_RANGE)),
        OP(spuStatisticsPrint, spuStatisticsPrint(STATISTICS_RANGE)),
    };
    return table;
}

#undef STATISTICS_RANGE

const bool kStatisticsCasesAdded = addCaseTable({"net/repository/statistics", &statisticsOperations, nullptr, nullptr});

} // namespace
