// Business statistics: the report pages' overview, composition, takings and sales reports, the
// area filter, and the two reports the server prints on this cash register's printers.

#include "net/repository/statistics_api.h"
#include "net/repository/repository_support.h"

#include <functional>

using namespace netrepo;

namespace {

namespace op {
const Operation businessOverview{"shop/tessaryBusi/v1/businessOverview", F(true, true)};
const Operation businessComposition{"shop/tessaryBusi/v1/businessComposition", F(true, true)};
const Operation payTypeStatistics{"shop/tessaryBusi/v1/payTypeStatistics", F(true, true)};
const Operation payNameStatistics{"shop/tessaryBusi/v1/payNameStatistics", F(true, true)};
const Operation areaStatistics{"shop/tessaryBusi/v1/areaStatistics", F(true, true)};
const Operation tableStatistics{"shop/tessaryBusi/v1/tableStatistics", F(true, true)};
const Operation stallStatistics{"shop/tessaryBusi/v1/stallStatistics", F(true, true)};
const Operation spuStatistics{"shop/tessaryBusi/v1/spuStatistics", F(true, true)};
const Operation statisticsPrint{"shop/tessaryBusi/v1/statisticsPrint", F(true, true)};
const Operation spuStatisticsPrint{"shop/tessaryBusi/v1/spuStatisticsPrint", F(true, true)};
const Operation listAreaForStatistics{"shop/tessaryBusi/v1/listAreaForStatistics", F(true, true)};
} // namespace op

// What a report body holds besides its time range.
struct ReportKeys {
    std::function<void(Body &)> between = {}; // right after the range
    bool login = true;                   // "merchId" and "shopId"
    bool cashier = false;                // "deviceId" after the login values
};

// Every report body: the range first, the report's own keys, the login values, the cashier id of
// the printing reports, and the range's kind last.
RequestBody reportBody(const Text &startTime, const Text &endTime, const Text &queryTimeType,
                       const ReportKeys &keys = {})
{
    Body body;
    body.text("startTime", startTime).text("endTime", endTime);
    if (keys.between)
        keys.between(body);
    if (keys.login)
        body.merchId().shopId();
    if (keys.cashier)
        body.cashierId();
    body.text("queryTimeType", queryTimeType);
    return body;
}

} // namespace

QCoro::Task<std::optional<BusinessOverviewEntity>> StatisticsApi::businessOverview(Text startTime, Text endTime,
                                                                                   Text queryTimeType)
{
    return recordOrNull<BusinessOverviewEntity>(op::businessOverview, reportBody(startTime, endTime, queryTimeType));
}

QCoro::Task<std::optional<BusinessCompositionEntity>>
StatisticsApi::businessComposition(Text startTime, Text endTime, Text queryTimeType)
{
    return recordOrNull<BusinessCompositionEntity>(op::businessComposition,
                                                   reportBody(startTime, endTime, queryTimeType));
}

QCoro::Task<std::optional<PayTypeStatisticsEntity>>
StatisticsApi::payTypeStatistics(Text startTime, Text endTime, Text queryTimeType, Text orderType)
{
    const ReportKeys keys{.between = [&orderType](Body &body) { body.text("orderType", orderType); }};
    return recordOrNull<PayTypeStatisticsEntity>(op::payTypeStatistics,
                                                 reportBody(startTime, endTime, queryTimeType, keys));
}

QCoro::Task<std::optional<PayNameStatisticsEntity>> StatisticsApi::payNameStatistics(Text startTime,
                                                                                     Text endTime,
                                                                                     Text queryTimeType)
{
    // Takings by payment name are asked for the one order type "1" and without the login values.
    const ReportKeys keys{.between = [](Body &body) { body.fixed("orderType", "1"); }, .login = false};
    return recordOrNull<PayNameStatisticsEntity>(op::payNameStatistics,
                                                 reportBody(startTime, endTime, queryTimeType, keys));
}

QCoro::Task<std::optional<ManagementRegionEntity>> StatisticsApi::areaStatistics(Text startTime, Text endTime,
                                                                                 Text queryTimeType)
{
    return recordOrNull<ManagementRegionEntity>(op::areaStatistics, reportBody(startTime, endTime, queryTimeType));
}

QCoro::Task<std::optional<ManagementTableEntity>>
StatisticsApi::tableStatistics(Text startTime, Text endTime, Text queryTimeType, QStringList areaIdList)
{
    const ReportKeys keys{.between = [&areaIdList](Body &body) { body.texts("areaIdList", areaIdList); }};
    return recordOrNull<ManagementTableEntity>(op::tableStatistics,
                                               reportBody(startTime, endTime, queryTimeType, keys));
}

QCoro::Task<std::optional<ManagementNotchEntity>> StatisticsApi::stallStatistics(Text startTime, Text endTime,
                                                                                 Text queryTimeType)
{
    return recordOrNull<ManagementNotchEntity>(op::stallStatistics, reportBody(startTime, endTime, queryTimeType));
}

QCoro::Task<std::optional<ManagementDishesEntity>> StatisticsApi::spuStatistics(Text startTime, Text endTime,
                                                                                Text queryTimeType)
{
    return recordOrNull<ManagementDishesEntity>(op::spuStatistics, reportBody(startTime, endTime, queryTimeType));
}

QCoro::Task<std::optional<ManagementListAreaForStatisticsEntity>> StatisticsApi::listAreaForStatistics()
{
    return recordOrNull<ManagementListAreaForStatisticsEntity>(op::listAreaForStatistics,
                                                               Body().fixed("status", "1").merchId().shopId());
}

QCoro::Task<bool> StatisticsApi::statisticsPrint(Text startTime, Text endTime, Text queryTimeType)
{
    return succeeded(op::statisticsPrint, reportBody(startTime, endTime, queryTimeType, {.cashier = true}));
}

QCoro::Task<bool> StatisticsApi::spuStatisticsPrint(Text startTime, Text endTime, Text queryTimeType)
{
    return succeeded(op::spuStatisticsPrint, reportBody(startTime, endTime, queryTimeType, {.cashier = true}));
}
