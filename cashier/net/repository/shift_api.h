#pragma once

#include "net/repository/server_area.h"

struct BeginHandoverShiftEntity;
struct CollectionStatisticsEntity;
struct CouponStatisticsEntity;
struct CreditStatisticsEntity;
struct DiscountStatisticsEntity;
struct PageHandoverShiftList;
struct PageShiftRefundOrderEntity;
struct PayStatisticsEntity;
struct QueryBusinessTimeRangeEntity;
struct QueryHandoverShiftList;
struct QueryOpenShiftList;
struct QueryOpenShiftStatus;
struct QueryShiftDataStatus;
struct QueryShopShift;
struct ReverseDataStatisticsDetailModel;
struct ReverseDataStatisticsListModel;
struct ShiftOrderStatisticsEntity;
struct ShiftRefundOrderStatisticsEntity;
struct ShopShifts;
struct VipStatisticsEntity;

// Shift handover and its reports on the merchant server.
class ShiftApi : public ServerAreaOf<ShiftApi> {
public:
    virtual ~ShiftApi() = default;

    // Every shift operation sends this register's cashier id as "cashierId". Times are milliseconds
    // since 1970-01-01 UTC; a statistics call without an end time sends the current time.
    virtual QCoro::Task<std::optional<QueryShopShift>> queryShopShift();
    virtual QCoro::Task<std::optional<QueryOpenShiftStatus>> queryOpenShiftStatus();
    virtual QCoro::Task<std::optional<QueryOpenShiftList>> queryOpenShiftList();
    virtual QCoro::Task<std::optional<QueryShiftDataStatus>> queryShiftDataStatus();
    // Sends the business configuration's handover model and type.
    virtual QCoro::Task<bool> openShift(qint64 pettyCash, std::optional<ShopShifts> shopShift);
    virtual QCoro::Task<std::optional<BeginHandoverShiftEntity>>
    beginHandoverShift(std::optional<qint64> handoverEndTime, std::optional<qint64> handoverStartTime, Text shiftListId);
    virtual QCoro::Task<std::optional<ShiftOrderStatisticsEntity>>
    shiftOrderStatistics(std::optional<qint64> handoverEndTime, std::optional<qint64> handoverStartTime, Text shiftListId);
    virtual QCoro::Task<std::optional<PayStatisticsEntity>>
    payStatistics(std::optional<qint64> handoverEndTime, std::optional<qint64> handoverStartTime, Text shiftListId);
    virtual QCoro::Task<std::optional<CollectionStatisticsEntity>>
    collectionStatistics(std::optional<qint64> handoverEndTime, std::optional<qint64> handoverStartTime, Text shiftListId);
    virtual QCoro::Task<std::optional<ShiftRefundOrderStatisticsEntity>>
    shiftRefundOrderStatistics(std::optional<qint64> handoverEndTime, std::optional<qint64> handoverStartTime,
                               Text shiftListId);
    virtual QCoro::Task<std::optional<DiscountStatisticsEntity>>
    discountStatistics(std::optional<qint64> handoverEndTime, std::optional<qint64> handoverStartTime, Text shiftListId);
    virtual QCoro::Task<std::optional<CouponStatisticsEntity>>
    couponStatistics(std::optional<qint64> handoverEndTime, std::optional<qint64> handoverStartTime, Text shiftListId);
    virtual QCoro::Task<std::optional<VipStatisticsEntity>>
    vipStatistics(std::optional<qint64> handoverEndTime, std::optional<qint64> handoverStartTime, Text shiftListId);
    virtual QCoro::Task<std::optional<CreditStatisticsEntity>>
    creditStatistics(std::optional<qint64> handoverEndTime, std::optional<qint64> handoverStartTime, Text shiftListId);
    virtual QCoro::Task<std::optional<QueryHandoverShiftList>> queryHandoverShiftList(Text shiftListId);
    virtual QCoro::Task<std::optional<ReverseDataStatisticsListModel>>
    reverseOrderStatistics(qint64 handoverEndTime, qint64 handoverStartTime, Text shiftListId);
    virtual QCoro::Task<std::optional<ReverseDataStatisticsDetailModel>>
    pageReverseOrder(qint64 handoverEndTime, qint64 handoverStartTime, qint64 limit, qint64 offset, Text shiftListId);
    virtual QCoro::Task<std::optional<PageShiftRefundOrderEntity>>
    pageShiftRefundOrder(qint64 limit, qint64 offset, Text shiftListId, Text shiftRefundOrderType);
    // handoverEndTime: milliseconds as text. handoverPrintFlag: "1" print the handover ticket, "0" not.
    virtual QCoro::Task<NetResult<Json>> handoverShift(Text handoverEndTime, Text handoverPrintFlag, Text shiftListId);
    // The server prints the shift's handover ticket, up to now.
    virtual QCoro::Task<bool> printHandoverShift(Text shiftListId);
    virtual QCoro::Task<std::optional<PageHandoverShiftList>> pageHandoverShiftList(Text beginTime, Text endTime,
                                                                                    Text handoverUserId, qint64 limit,
                                                                                    qint64 offset, Text shiftStatus);
    // The business-day time range of a date range (dates "yyyy-MM-dd").
    virtual QCoro::Task<std::optional<QueryBusinessTimeRangeEntity>> queryBusinessTimeRange(Text businessEndDate,
                                                                                            Text businessStartDate);
};
