/*
 * Gives the repository tests one table of StatisticsApi calls, from an operation name to a
 * coroutine that reads its arguments from the case's Args. The table is registered during static
 * initialisation, so no test body here has to name it.
 */
#include "net/network_repository_fixture.h"
#include "net/network_repository_records.h"
#include "net/repository/statistics_api.h"

using namespace repotest;

namespace {

// Three arguments in one, usable where an Args named a is in scope. The commas do not split
// AREA_OP's own arguments, because every use sits inside a call's parentheses.
#define STATISTICS_RANGE a.t("startTime"), a.t("endTime"), a.t("queryTimeType")

const OperationTable &statisticsOperations()
{
    static const OperationTable table = {
        AREA_OP(StatisticsApi, businessOverview, businessOverview(STATISTICS_RANGE)),
        AREA_OP(StatisticsApi, businessComposition, businessComposition(STATISTICS_RANGE)),
        {"payTypeStatistics",
         [](Args &a) -> QCoro::Task<QString> {
             // The key's presence picks the call: with orderType four arguments are passed,
             // without it three.
             if (a.has("orderType"))
                 co_return describe(co_await StatisticsApi::instance().payTypeStatistics(STATISTICS_RANGE, a.t("orderType")));
             co_return describe(co_await StatisticsApi::instance().payTypeStatistics(STATISTICS_RANGE));
         }},
        AREA_OP(StatisticsApi, payNameStatistics, payNameStatistics(STATISTICS_RANGE)),
        AREA_OP(StatisticsApi, areaStatistics, areaStatistics(STATISTICS_RANGE)),
        AREA_OP(StatisticsApi, tableStatistics, tableStatistics(STATISTICS_RANGE, a.l("areaIdList"))),
        AREA_OP(StatisticsApi, stallStatistics, stallStatistics(STATISTICS_RANGE)),
        AREA_OP(StatisticsApi, spuStatistics, spuStatistics(STATISTICS_RANGE)),
        AREA_OP(StatisticsApi, listAreaForStatistics, listAreaForStatistics()),
        AREA_OP(StatisticsApi, statisticsPrint, statisticsPrint(STATISTICS_RANGE)),
        AREA_OP(StatisticsApi, spuStatisticsPrint, spuStatisticsPrint(STATISTICS_RANGE)),
    };
    return table;
}

#undef STATISTICS_RANGE

// Passes the function, not the table, so the table is built when the function is first called.
const bool kStatisticsCasesAdded = addCaseTable({"net/repository/statistics", &statisticsOperations, nullptr, nullptr});

} // namespace
