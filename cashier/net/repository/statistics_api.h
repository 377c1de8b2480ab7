#pragma once

#include "net/repository/server_area.h"

struct BusinessCompositionEntity;
struct BusinessOverviewEntity;
struct ManagementDishesEntity;
struct ManagementListAreaForStatisticsEntity;
struct ManagementNotchEntity;
struct ManagementRegionEntity;
struct ManagementTableEntity;
struct PayNameStatisticsEntity;
struct PayTypeStatisticsEntity;

// The business statistics of the merchant server.
class StatisticsApi : public ServerAreaOf<StatisticsApi> {
public:
    virtual ~StatisticsApi() = default;

    // Every report takes the time selector's range and kind, passed through unchanged.
    virtual QCoro::Task<std::optional<BusinessOverviewEntity>> businessOverview(Text startTime, Text endTime,
                                                                                Text queryTimeType);
    virtual QCoro::Task<std::optional<BusinessCompositionEntity>> businessComposition(Text startTime, Text endTime,
                                                                                      Text queryTimeType);
    virtual QCoro::Task<std::optional<PayTypeStatisticsEntity>>
    payTypeStatistics(Text startTime, Text endTime, Text queryTimeType, Text orderType = std::nullopt);
    virtual QCoro::Task<std::optional<PayNameStatisticsEntity>> payNameStatistics(Text startTime, Text endTime,
                                                                                  Text queryTimeType);
    // Sales by area, by table (of the given areas), by stall and by goods.
    virtual QCoro::Task<std::optional<ManagementRegionEntity>> areaStatistics(Text startTime, Text endTime,
                                                                              Text queryTimeType);
    virtual QCoro::Task<std::optional<ManagementTableEntity>> tableStatistics(Text startTime, Text endTime,
                                                                              Text queryTimeType,
                                                                              QStringList areaIdList);
    virtual QCoro::Task<std::optional<ManagementNotchEntity>> stallStatistics(Text startTime, Text endTime,
                                                                              Text queryTimeType);
    virtual QCoro::Task<std::optional<ManagementDishesEntity>> spuStatistics(Text startTime, Text endTime,
                                                                             Text queryTimeType);
    // The areas the table report filters by.
    virtual QCoro::Task<std::optional<ManagementListAreaForStatisticsEntity>> listAreaForStatistics();
    // The server prints the report on this cash register's printers.
    virtual QCoro::Task<bool> statisticsPrint(Text startTime, Text endTime, Text queryTimeType);
    virtual QCoro::Task<bool> spuStatisticsPrint(Text startTime, Text endTime, Text queryTimeType);
};
