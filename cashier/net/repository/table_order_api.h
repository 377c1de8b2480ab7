#pragma once

#include "net/repository/server_area.h"

struct ListCashierTableEntity;
struct PlaceOrderResult;
struct SingleTableInfo;

// The merchant server's tables and dine-in orders: the table list, opening, clearing, closing,
// moving and joining tables, placing and changing a table's order.
class TableOrderApi : public ServerAreaOf<TableOrderApi> {
public:
    virtual ~TableOrderApi() = default;

    virtual QCoro::Task<NetResult<ListCashierTableEntity>> queryAllTableNet();
    virtual QCoro::Task<NetResult<SingleTableInfo>> querySingleTableNet(Text tableId);
    // Reply: TableOpenCashierModel.
    virtual QCoro::Task<NetResult<Json>> openCashierTableV2(Text tableId, Text guestNum, Text commissionStaffId,
                                                            Text commissionStaffName);
    virtual QCoro::Task<NetResult<PlainBaseResult>> clearTable(Text tableId);
    virtual QCoro::Task<bool> closeTable(Text tableId, Text remark);
    virtual QCoro::Task<bool> changeOrderTable(Text busiOrderId, Text originTableId, Text targetTableId);
    virtual QCoro::Task<NetResult<PlainBaseResult>> combineOrderTable(Text deviceId, QStringList originTableIdList,
                                                                      Text targetTableId);
    // goodsList: the JSON form of each cart line (GoodsInfo); none leaves "goodsList" out.
    virtual QCoro::Task<NetResult<PlaceOrderResult>> placeOrder(Text busiOrderId, std::optional<std::vector<Json>> goodsList,
                                                    Text isPrintGuestOrder, Text isPrintProductionOrder, Text remark,
                                                    Text tableId);
    virtual QCoro::Task<NetResult<Json>> modifyGuestNum(Text busiOrderId, Text guestNum);
    virtual QCoro::Task<NetResult<Json>> modifyCommissionEmployee(Text busiOrderId, Text commissionStaffId,
                                                                  Text commissionStaffName);
    // type: "1" start cooking, "2" urge.
    virtual QCoro::Task<NetResult<PlainBaseResult>> startAndUrgeGoods(Text busiOrderId, Text deviceId,
                                                                      QStringList itemIdList, Text type);
    virtual QCoro::Task<bool> goodsChangeWeight(Text busiOrderId, bool isPrintTicket, Text itemId, double newWeight);
    // requestJson: the JSON text of a ReprintMakeTicketRequestEntity.
    virtual QCoro::Task<bool> reprintMakeTicket(QString requestJson);
    // requestJson: the JSON text of a GoodRefundRequestEntity. A success refreshes the table's
    // amount left to settle before it completes.
    virtual QCoro::Task<bool> goodsRefund(QString requestJson);
    virtual QCoro::Task<bool> cancelPostOrder(Text busiOrderId, Text remark);
};
