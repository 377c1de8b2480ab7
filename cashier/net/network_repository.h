#pragma once

#include "net/api_client_manager.h"
#include "net/error_entity.h"
#include <QString>
#include <QStringList>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <vector>

// The records of the replies and arguments, declared only: a unit that calls an operation includes
// the records it reads, so that this header does not parse some hundred record headers into each.
struct AccessManagerListStoreOrder;
struct AccessManagerListStoreSku;
struct AccessManagerOperateRecord;
struct AddDeviceEntity;
struct AddMemberEntity;
struct AfterCouponPrepareEntity;
struct BeginHandoverShiftEntity;
struct BusinessCompositionEntity;
struct BusinessOverviewEntity;
struct CalculateMemberScoreAmt;
struct CallFoodPickUpConfig;
struct CallFoodPickUpDefaultConfig;
struct CashierActListEntity;
struct CheckPasswordResult;
struct CollectionStatisticsEntity;
struct CouponPreCheckEntity;
struct CouponPrepareEntity;
struct CouponStatisticsEntity;
struct CreatGoodsPackageData;
struct CreateGoodsEntity;
struct CreditListListEntity;
struct CreditStatisticsEntity;
struct CreditUserListEntity;
struct DetailMemberEntity;
struct DetailStallEntity;
struct DevicesInfo;
struct DiscountStatisticsEntity;
struct EditBoothEntity;
struct ExcelCreateGoodsEntity;
struct GetShopConfigEntity;
struct GoodsSpuEntity;
struct JdShopInfo;
struct JdshopAuthinfo;
struct KeyAndRandom;
struct ListAreas;
struct ListAttachGroupEntity;
struct ListAvailableCountriesEntity;
struct ListCashierTableEntity;
struct ListCouponEntityMember;
struct ListCouponTemplateEntity;
struct ListGoodsBoxEntity;
struct ListGoodsGroupEntity;
struct ListGoodsInfo;
class GoodsCatalogue;
struct ListGoodsMethodGroupEntity;
struct ListGoodsSpu;
struct ListGoodsSpuBySkuOrSpu;
struct ListGoodsTagEntity;
struct ListGoodsUnitEntity;
struct ListMemberLevelEntity;
struct ListPackageSetEntity;
struct ListPrintDevice;
struct ListPrintFlow;
struct ListPrintedFlow;
struct ListSimpleMemberEntity;
struct ListSkuStockNotNullEntity;
struct ListStallEntity;
struct LoginRequestEntity;
struct LoginResponseEntity;
struct ManagementDishesEntity;
struct ManagementListAreaForStatisticsEntity;
struct ManagementNotchEntity;
struct ManagementRegionEntity;
struct ManagementTableEntity;
struct ManagerListRechargeEntity;
struct MemberConfigEntity;
struct MemberOrderEntity;
struct MemberRechargeRuleEntity;
struct MemberScore;
struct MemberScoreRequestEntity;
struct NewCreateAliStsTokenEntity;
struct OperationLogEntity;
struct OrderDetail;
struct OrderDetailEntity;
struct OrderDetailGoods;
struct OrderDetailMainEntity;
struct OrderFeeEntity;
struct OrderStatisticEntity;
struct PackageGoodsSelectionList;
struct PageAllOrderEntity;
struct PageHandoverShiftList;
struct PageShiftRefundOrderEntity;
struct PayNameStatisticsEntity;
struct PayStatisticsEntity;
struct PayTypeStatisticsEntity;
struct PaymentEntity;
struct PlaceOrderResult;
struct PrintH5Entity;
struct PullPrintContentModel;
struct QueryBusinessTimeRangeEntity;
struct QueryCreditUserInfoEntity;
struct QueryGoodsDetailEntity;
struct QueryGoodsPackageEntity;
struct QueryHandoverShiftList;
struct QueryOpenShiftList;
struct QueryOpenShiftStatus;
struct QueryPayListEntity;
struct QueryPayStatusEntity;
struct QuerySecondaryScreenConfig;
struct QueryShiftDataStatus;
struct QueryShopShift;
struct QuerySkuStockInfoEntity;
struct QueryStoreDetailEntity;
struct QueryStoreEntity;
struct QueryStoreSmsConfigEntity;
struct QueryTakeoutShopDetailEntity;
struct RemarkListEntity;
struct ReturnGoodsCalculateEntity;
struct ReverseDataStatisticsDetailModel;
struct ReverseDataStatisticsListModel;
struct SearchMemberPageEntity;
struct SearchShopCreditUserEntity;
struct ShiftOrderStatisticsEntity;
struct ShiftRefundOrderStatisticsEntity;
struct ShopOrderDetail;
struct ShopPaymentList;
struct ShopShifts;
struct SingleTableInfo;
struct StaffListEntity;
struct StaffPermissionAuthResultModel;
struct SumDeliveryStatus;
struct TakeAwayDetailList;
struct TakeoutInfo;
struct TicketContent;
struct TicketMapV2;
struct TicketPreview;
struct UniversalStringReturnEntity;
struct UpdateVersionData;
struct VerificationCouponFirst;
struct VerificationCouponFirstInfoQuery;
struct VerificationCouponFirstList;
struct VipStatisticsEntity;
struct VouchesVerifyConsume;
struct VouchesVerifyMerchStatusList;
struct VouchesVerifyPrepare;
struct VouchesVerifyRecordList;


// Optional arguments of the operations that take several. Build one in a local variable and pass
// that: g++ 12 destroys an aggregate temporary twice when it sits in the same full-expression as a
// co_await, so `co_await repo.op(x, {.tel = t})` must not be written.
struct RepositoryPreOrderInfoOptions {
    std::optional<QString> cancelCoupon;
    std::optional<QString> countryDialCode;
    std::optional<entity::Json> couponEntity; // the chosen coupon's JSON form
    std::optional<QString> logoutMember;
    bool showErrorToast = true;
    bool showLoading = true;
    std::optional<QString> tel;
    std::optional<QString> useMemberFlag;
};

struct RepositoryFinishOptions {
    // The JSON form of each deposit used (TessaryDepositList); none sends null.
    std::optional<std::vector<entity::Json>> tessaryDepositList;
    std::optional<bool> printEarnestRefundTicket;
    // The value of an EarnestMoneyConsumptionRefundMethod ("original" / "cash" form).
    std::optional<QString> refundMethod;
};

struct RepositoryHandlePostOrderBillOptions {
    std::optional<QString> initBillNum;
    std::optional<entity::Json> itemList;       // a JSON array
    std::optional<entity::Json> removebillList; // a JSON array
    bool showLoading = true;
    std::optional<QString> subBillId;
};

struct RepositoryFinishOrderOptions : RepositoryFinishOptions {
    bool showLoading = true;
    std::optional<QStringList> verificationList; // none sends an empty list
};

struct RepositoryAddPrinterOptions {
    QString deviceIp;
    QString deviceKey;
    QString vendorId;
    QString productId;
    QString windowsPrintId;
    qint64 vertical = 0;
    qint64 horizontal = 0;
    QString paperDirection = QStringLiteral("0");
    QString contentType = QStringLiteral("1");
    QString isMultiColumn = QStringLiteral("1");
};

struct RepositoryUpdatePrinterOptions {
    std::optional<QString> deviceIp;
    std::optional<QString> deviceKey;
    QString vendorId;
    QString productId;
    QString windowsPrintId;
    qint64 vertical = 0;
    qint64 horizontal = 0;
    QString paperDirection = QStringLiteral("0");
    QString isMultiColumn = QStringLiteral("1");
    QString contentType = QStringLiteral("1");
};

struct RepositoryListGoodsNewOptions {
    std::optional<QString> notReturnPackage;
    std::optional<QString> source;
    std::optional<QString> isQueryStallRel = QStringLiteral("2");
};

struct RepositoryUpdateDeviceOptions {
    std::optional<QString> takeoutType;
    std::optional<QString> thirdShopType;
    bool showLoading = false;
};

// ---- credit accounts ----
// The optional filters of a credit bill page; each key is left out while its filter is absent.
// What the server said of a repayment.
struct CreditRepaymentAnswer {
    // False when the request failed (after its toast) or its reply could not be read.
    bool answered = false;
    // The reply's "payStatus"; none when the reply carries none.
    std::optional<QString> payStatus;
    // Why it was not answered: the server's own refusal, or a reply lost or unreadable.
    std::optional<ErrorEntity> error;
};

struct RepositoryCreditListListOptions {
    std::optional<QString> creditUserId;
    std::optional<QString> nameOrMobile; // left out when empty too
    std::optional<QString> status;
    std::optional<QString> type;
};

// The one facade through which screens and managers reach the merchant server: one asynchronous
// operation per server operation, each a thin wrapper around ApiClientManager::requestNet. An
// operation builds its body in a fixed key order from its arguments, the login record's ids and the
// stored cashier id (both read at the moment of the call), names the record its reply is read into
// and passes its own flags. It completes in one of three forms:
//   NetResult<T>          the pipeline's value-or-error result, unchanged;
//   std::optional<T>      the record, or none after any failure (the error is dropped);
//   bool                  true when the call succeeded.
// Replies whose record type has not been written yet are read as the reply map (entity::Json); the
// comment beside such an operation names the record.
//
// Text arguments are std::optional<QString>: an empty optional is sent as JSON null, except where
// the operation leaves the key out. Passing a QString works as usual.
//
// The instance holds no state. Operations are virtual so that tests of screens can install a fake
// in place of the real one (install()).
class NetworkRepository {
public:
    using Json = entity::Json;
    using Text = std::optional<QString>;
    using Progress = std::function<void(qint64 received, qint64 total)>;

    static NetworkRepository &instance();
    // Puts `replacement` in place of the shared instance (nullptr restores it). Tests only; the
    // caller keeps ownership.
    static void install(NetworkRepository *replacement);

    virtual ~NetworkRepository() = default;

    // ---- tables and dine-in orders -------------------------------------------------------------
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

    // ---- dine-in checkout, payments and split bill ---------------------------------------------
    using PreOrderInfoOptions = RepositoryPreOrderInfoOptions;
    // Reply: ReturnPreviewOrderInfoEntity.
    virtual QCoro::Task<NetResult<Json>> preOrderInfo(Text busiOrderId, Text tableId, PreOrderInfoOptions options = {});
    // Reply: AfterQueryPayListEntity. Refreshes the table's amount left to settle afterwards,
    // whatever the outcome.
    virtual QCoro::Task<NetResult<Json>> queryPayList(Text busiOrderId);
    // request: the JSON form of a RequestOperateCashierDiscountEntity, sent as it is. Refreshes the
    // table's amount left to settle afterwards, whatever the outcome.
    virtual QCoro::Task<NetResult<Json>> operateCashierDiscount(Json request);
    template <class Record>
        requires requires(const Record &r) { r.toJson(); }
    QCoro::Task<NetResult<Json>> operateCashierDiscount(const Record &request)
    {
        return operateCashierDiscount(Json(request.toJson()));
    }
    // Reply: DividedOrderGoodsEntity.
    virtual QCoro::Task<NetResult<Json>> dividedOrderGoods(QString requestJson);
    // Reply: PostOrderPayEntity.
    virtual QCoro::Task<NetResult<Json>> postOrderPay(QString requestJson, bool showLoading = true);
    virtual QCoro::Task<NetResult<Json>> queryPayResult(Text busiOrderId, Text orderPayId, Text requestPayId);
    virtual QCoro::Task<NetResult<Json>> revokePostOrderPay(Text orderPayId);
    virtual QCoro::Task<NetResult<Json>> revokePostOrderScanPay(Text orderPayId, qint64 refundAmount,
                                                                Text refundReason);
    using FinishOptions = RepositoryFinishOptions;
    virtual QCoro::Task<NetResult<PaymentEntity>> finishPostOrder(Text busiOrderId, Text isPrintAccountTicket,
                                                         Text electronicInvoice, FinishOptions options = {});
    virtual QCoro::Task<bool> printPostOrderPreviewTicket(Text busiOrderId, Text memberName, Text type);
    // Reply: ReturnPreviewPostOrderBillEntity.
    virtual QCoro::Task<std::optional<Json>> previewPostOrderBill(Text busiOrderId);
    using HandlePostOrderBillOptions = RepositoryHandlePostOrderBillOptions;
    virtual QCoro::Task<std::optional<Json>> handlePostOrderBill(Text busiOrderId, Text handleType,
                                                                 HandlePostOrderBillOptions options = {});
    // billList: the sub-bills to print (a JSON array).
    virtual QCoro::Task<bool> printPostOrderBillPreviewTicket(Json billList, Text busiOrderId, bool isPrintMainBill);

    // ---- pay-first orders, payments and member recharge ----------------------------------------
    // requestJson: the JSON text of a RequestGoodsCalculate (requestGoodsCalculateToJson).
    virtual QCoro::Task<NetResult<ReturnGoodsCalculateEntity>> orderView(QString requestJson, bool showLoading = true);
    virtual QCoro::Task<NetResult<UniversalStringReturnEntity>> submitOrder(QString requestJson, bool showLoading);
    // requestJson: the JSON text of a RequestFirstPay.
    virtual QCoro::Task<NetResult<PaymentEntity>> firstPayPay(QString requestJson, bool showLoading = true);
    virtual QCoro::Task<NetResult<QueryPayStatusEntity>> queryPayStatus(Text busiOrderId, Text payId, Text requestPayId);
    virtual QCoro::Task<NetResult<PaymentEntity>> cancelPayment(qint64 amount, Text busiOrderId, Text payId,
                                                       Text refundReason = std::nullopt);
    virtual QCoro::Task<bool> closeOrder(Text busiOrderId, Text remark = std::nullopt);
    virtual QCoro::Task<NetResult<Json>> closePay(Text busiOrderId, Text payId);
    using FinishOrderOptions = RepositoryFinishOrderOptions;
    virtual QCoro::Task<NetResult<PaymentEntity>> finishOrder(Text busiOrderId, Text isPrintAccountTicket,
                                                     Text electronicInvoice, FinishOrderOptions options = {});
    virtual QCoro::Task<NetResult<QueryPayListEntity>> listPayList(Text busiOrderId);
    virtual QCoro::Task<NetResult<OrderDetailEntity>> orderDetail(Text busiOrderId);
    // couponList: the JSON forms of the chosen coupons. Reply: MemberRechargeEntity.
    virtual QCoro::Task<NetResult<Json>> vipRecharge(qint64 cashierType, qint64 chargeAmt, Text countryDialCode,
                                                     std::vector<Json> couponList, Text growth, Text payType,
                                                     Text paymentName, Text paymentNameId, Text presentAmount,
                                                     Text rechargeType, Text ruleId, Text score, Text tel,
                                                     Text authCode = std::nullopt);

    // ---- voucher verification -----------------------------------------------------------------
    // The vouchers verified before ordering for a table; no table asks for every verification of
    // this cash register ("tableId" null).
    virtual QCoro::Task<std::optional<VerificationCouponFirstList>> verificationCouponFirstList(Text tableId);

    // ---- printers, print jobs and print flows --------------------------------------------------
    virtual QCoro::Task<NetResult<ListPrintDevice>> listPrintDevice(qint64 offset, qint64 limit, Text deviceId);
    using AddPrinterOptions = RepositoryAddPrinterOptions;
    virtual QCoro::Task<bool> addPrinter(QString deviceName, QString connectType, QString printType,
                                         QString brandType, QString deviceModel, QString paperWidth, QString deviceSn,
                                         QStringList stallList, AddPrinterOptions options = {});
    using UpdatePrinterOptions = RepositoryUpdatePrinterOptions;
    virtual QCoro::Task<bool> updatePrintDevice(Text deviceName, Text deviceId, Text printType, Text brandType,
                                                Text deviceModel, Text paperWidth, Text deviceSn, Text status,
                                                Text connectStatus, Text connectType, QStringList stallList,
                                                UpdatePrinterOptions options = {});
    virtual QCoro::Task<NetResult<PlainBaseResult>> deletePrintDevice(Text deviceId);
    virtual QCoro::Task<bool> updateCashierToPrint(Text deviceSn);
    virtual QCoro::Task<bool> printTestTicket(Text deviceName, Text connectType, Text printType, Text brandType,
                                              Text deviceModel, Text paperWidth, Text deviceKey, Text deviceSn);
    virtual QCoro::Task<std::optional<PullPrintContentModel>> pullPrintContent(Text flowId);
    // status: "2" printed, "3" failed.
    virtual QCoro::Task<bool> updatePrintFlow(Text flowId, Text status);
    virtual QCoro::Task<NetResult<ListPrintFlow>> listPrintFlow(qint64 offset, qint64 limit, Text orderId, Text shortCode,
                                                       Text tableNo, Text ticketName, Text ticketType);
    virtual QCoro::Task<std::optional<ListPrintedFlow>> listPrintedFlow(Text busiOrderId);

    // ---- goods catalogue queries and search ----------------------------------------------------
    virtual QCoro::Task<std::optional<GoodsSpuEntity>> queryGoodsSpu(Text spuId);
    virtual QCoro::Task<std::optional<GoodsSpuEntity>> queryGoodsSpuNet(Text spuId);
    virtual QCoro::Task<std::optional<ListGoodsSpu>> getListGoodsSpuNet(Text groupId = std::nullopt);
    virtual QCoro::Task<NetResult<ListGoodsSpuBySkuOrSpu>>
    getGoodsListSpuBySkuOrSpu(std::optional<QStringList> skuIdList, std::optional<QStringList> spuIdList);
    using ListGoodsNewOptions = RepositoryListGoodsNewOptions;
    virtual QCoro::Task<NetResult<ListGoodsInfo>> listGoodsNew(ListGoodsNewOptions options = {});
    // The same call with no options, its reply read into the compact catalogue of the commodity
    // page (a whole shop's goods).
    virtual QCoro::Task<NetResult<GoodsCatalogue>> listGoodsCatalogue();
    virtual QCoro::Task<std::optional<ListGoodsGroupEntity>> listGoodsGroup();
    virtual QCoro::Task<std::optional<ListGoodsUnitEntity>> listGoodsUnit(std::optional<qint64> unitType);
    virtual QCoro::Task<std::optional<ListGoodsTagEntity>> listGoodsTag();
    virtual QCoro::Task<std::optional<ListGoodsBoxEntity>> listGoodsBox();
    virtual QCoro::Task<std::optional<ListPackageSetEntity>> listPackageSet();
    virtual QCoro::Task<std::optional<ListAttachGroupEntity>> listAttachGroup();
    virtual QCoro::Task<std::optional<ListGoodsMethodGroupEntity>> listGoodsMethodGroup();
    virtual QCoro::Task<std::optional<PackageGoodsSelectionList>>
    packageGoodsSelectionList(std::optional<QStringList> spuTypeList = std::nullopt);
    // The same request, with the server's refusal kept for the page that shows it.
    virtual QCoro::Task<NetResult<PackageGoodsSelectionList>>
    packageGoodsSelectionListResult(std::optional<QStringList> spuTypeList = std::nullopt);
    virtual QCoro::Task<std::optional<QueryGoodsDetailEntity>> queryGoodsDetail(Text spuId);
    virtual QCoro::Task<std::optional<QueryGoodsPackageEntity>> queryGoodsPackage(Text spuId);

    // ---- device, version, base data, SMS codes and cloud files ---------------------------------
    virtual QCoro::Task<NetResult<AddDeviceEntity>> addDevice();
    virtual QCoro::Task<NetResult<DevicesInfo>> queryDeviceInfo();
    using UpdateDeviceOptions = RepositoryUpdateDeviceOptions;
    virtual QCoro::Task<NetResult<PlainBaseResult>> updateDevice(Text bindPrintType, UpdateDeviceOptions options = {});
    virtual QCoro::Task<std::optional<UpdateVersionData>> versionUpdate(bool showLoading);
    virtual QCoro::Task<std::optional<ListAvailableCountriesEntity>> listAvailableCountries();
    virtual QCoro::Task<bool> sendSmsCode(Text mobile, Text countryDialCode);
    virtual QCoro::Task<std::optional<NewCreateAliStsTokenEntity>> newCreateAliStsToken();
    // Posts the file as the multipart part "file". The reply's "detail" is the file's cloud address.
    // None, before anything is posted, when the file cannot be read.
    virtual QCoro::Task<std::optional<CreateGoodsEntity>> upload(QString filePath);

    // ---- login, session, staff and notices -----------------------------------------------------
    virtual QCoro::Task<std::optional<KeyAndRandom>> genKeyAndRandom();
    // Encrypts the password and code of `loginRequest` in place (newLogin), logs in and keeps the
    // session. `loginRequest` must outlive the call.
    virtual QCoro::Task<std::optional<LoginResponseEntity>> login(LoginRequestEntity &loginRequest,
                                                                  bool newLogin = true);
    // Authorises one guarded operation by another staff member's credentials; stores nothing.
    // None after any failure (already shown). `loginRequest` must outlive the call.
    virtual QCoro::Task<std::optional<StaffPermissionAuthResultModel>> loginAuth(LoginRequestEntity &loginRequest);
    virtual QCoro::Task<bool> loginOut();
    virtual QCoro::Task<std::optional<StaffListEntity>> getallStaffList();
    virtual QCoro::Task<std::optional<StaffListEntity>> getStaffList();
    virtual QCoro::Task<bool> updatePwd(Text newPwd, Text oldPwd);
    // Replies: MessageCenterNoticeListModel, MessageCenterNoticeUnreadListModel,
    // MessageCenterNoticeDetailModel.
    virtual QCoro::Task<std::optional<Json>> messageList(qint64 limit, qint64 offset);
    virtual QCoro::Task<std::optional<Json>> unReadMessageToastList();
    virtual QCoro::Task<bool> messageRead(Text messageId);
    virtual QCoro::Task<std::optional<Json>> messageDetail(Text messageId);

    // ---- members --------------------------------------------------------------------------------
    // The merchant's member configuration. Silent: no failure toast, no loading overlay; none after
    // any failure.
    virtual QCoro::Task<std::optional<MemberConfigEntity>> getMemberConfig();

    // ---- shop configuration --------------------------------------------------------------------
    virtual QCoro::Task<std::optional<ShopOrderDetail>> shopOrderDetailNet();
    virtual QCoro::Task<std::optional<ShopOrderDetail>> shopDetailByTableIdNet(Text tableId);
    virtual QCoro::Task<NetResult<PlainBaseResult>> shopOrderConfig(Json shopBusiConfigRequest);
    virtual QCoro::Task<std::optional<ShopPaymentList>> getShopPaymentList();
    virtual QCoro::Task<std::optional<RemarkListEntity>> shopRemarkList();
    virtual QCoro::Task<NetResult<PlainBaseResult>> shopRemarkAdd(Text remark, Text remarkTypeId);
    virtual QCoro::Task<std::optional<QuerySecondaryScreenConfig>> querySecondaryScreenConfig();
    // Replies: CallFoodPickUpConfig, CallFoodPickUpDefaultConfig.
    // `showErrorToast` false: the caller tells the cashier of a failure itself.
    virtual QCoro::Task<std::optional<CallFoodPickUpConfig>> queryCallNumberConfig(Text merchId, Text shopId,
                                                                                   bool showLoading,
                                                                                   bool showErrorToast = true);
    virtual QCoro::Task<std::optional<CallFoodPickUpDefaultConfig>> queryDefaultCallNumberConfig(Text merchId,
                                                                                                 Text shopId);
    virtual QCoro::Task<NetResult<PlainBaseResult>> updateCallNumberConfig(Text callNumberFlag, Text callTermTypes,
                                                                           Text callTimes, Text merchId,
                                                                           Text miniNotifyFlag, Text orderExpireTime,
                                                                           Text orderSources, Text shopId,
                                                                           Text voiceCallFlag);
    virtual QCoro::Task<bool> openCredit();

    // ---- downloads -----------------------------------------------------------------------------
    // Each completes with the transfer's reply, or none after a failure (already toasted).
    // GET with `body` as its JSON body (statistics spreadsheets).
    virtual QCoro::Task<std::optional<NetReply>> downloadExcelUrl(QString path, QString filePath, Json body,
                                                                  CancelTokenPtr cancelToken, Progress onProgress);
    // POST with `body`, the header "accept-encoding: *" and a 30 s receive time-out (order and credit
    // lists).
    virtual QCoro::Task<std::optional<NetReply>> exportExcelUrl(QString path, QString filePath,
                                                                CancelTokenPtr cancelToken, Json body,
                                                                Progress onProgress);
    // GET without a body (the goods import template).
    virtual QCoro::Task<std::optional<NetReply>> downloadExampleUrl(QString url, QString filePath,
                                                                    CancelTokenPtr cancelToken, Progress onProgress);

    // ---- order records, refunds and reversals ----------------------------------------------------
    // eatType, orderStatus, paymentList and showOrderSourceList are lists of code texts; an absent
    // showOrderSourceList is sent as null (the tabs without an order-source filter).
    virtual QCoro::Task<std::optional<OrderDetailMainEntity>>
    listCashierOrder(Text beginTime, QStringList eatType, Text endTime, qint64 limit, qint64 offset,
                     QStringList orderStatus, QStringList paymentList, Text tel, Text queryTimeType, Text queryType,
                     Text shortCode, bool showLoading, std::optional<QStringList> showOrderSourceList);
    virtual QCoro::Task<std::optional<OrderDetail>> orderDetailH5(Text goodOrderNo, bool showLoading = true);
    virtual QCoro::Task<std::optional<OrderDetailGoods>> goodDetailsH5(Text goodOrderNo);
    virtual QCoro::Task<std::optional<OrderFeeEntity>> orderFee(Text goodOrderNo);
    virtual QCoro::Task<std::optional<OperationLogEntity>> listOperationLog(Text busiOrderId);
    // The server sends the tickets of typeList as print jobs afterwards.
    virtual QCoro::Task<NetResult<PrintH5Entity>> printH5(Text busiOrderId, QStringList typeList);
    virtual QCoro::Task<bool> createElectronicInvoice(Text busiOrderId);
    // Refunds the whole order.
    virtual QCoro::Task<NetResult<PlainBaseResult>> orderRefund(Text busiOrderId, Text isPrintRefundGoods,
                                                                Text isPrintRefundOrder, Text remark);
    // allSelected: "1" or "0"; refundFees and refundGoods: the refunded lines' JSON forms.
    virtual QCoro::Task<NetResult<PlainBaseResult>> partRefund(Text allSelected, qint64 amount, Text busiOrderId,
                                                               Text isPrintRefundGoods, Text isPrintRefundOrder,
                                                               std::vector<Json> refundFees,
                                                               std::vector<Json> refundGoods, Text remark);
    // The refund of every delivery-platform order.
    virtual QCoro::Task<NetResult<PlainBaseResult>> jdPartRefundOrder(Text allSelected, qint64 amount,
                                                                      Text busiOrderId, std::vector<Json> goodsList,
                                                                      Text remark);
    // Replies: ReversePostOrderModel (pay-later orders), FastFoodReverseOrderModel (pay-first ones).
    virtual QCoro::Task<std::optional<Json>> reversePostOrder(Text busiOrderId, Text remark);
    virtual QCoro::Task<std::optional<Json>> reverseFastFoodPostOrder(Text busiOrderId, Text remark);
    virtual QCoro::Task<bool> vipOrderRefund(Text busiOrderId);

    // ---- business statistics --------------------------------------------------------------------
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

    // ---- delivery-platform orders ---------------------------------------------------------------
    // deliveryType is the order's platform code: "1" Meituan, "2" Eleme, "3" Douyin, any other JD.
    virtual QCoro::Task<std::optional<SumDeliveryStatus>> sumDeliveryStatus();
    // type "" asks for every type.
    virtual QCoro::Task<std::optional<TakeAwayDetailList>> listDeliveryOrder(Text endTime, qint64 limit, qint64 offset,
                                                                             Text orderOrPhone, bool showLoading,
                                                                             Text startTime, Text status, Text type);
    virtual QCoro::Task<bool> acceptOrder(Text busiOrderId, Text deliveryType);
    virtual QCoro::Task<bool> cookingFinished(Text busiOrderId, Text deliveryType);
    // The scan of a finished order's bar code; shows no failure toast (the scan shows its own).
    virtual QCoro::Task<NetResult<PlainBaseResult>> businessTrendCookingFinished(Text barCode, Text deliveryType);
    virtual QCoro::Task<bool> jdSelfFinishedOrder(Text busiOrderId);
    virtual QCoro::Task<bool> syncDeliveryStatus(Text behavior, Text busiOrderId);
    virtual QCoro::Task<bool> cancelMeituanOrder(Text busiOrderId, Text deliveryType, Text reason,
                                                 std::optional<QStringList> typeList = std::nullopt);
    virtual QCoro::Task<bool> jDDisAcceptOrder(Text busiOrderId, Text reason);
    virtual QCoro::Task<bool> douyinDisagreeAcceptOrder(Text busiOrderId, Text reason);
    // Agrees to a customer's refund request; a null reason is sent as "同意".
    virtual QCoro::Task<bool> acceptRefundOrder(Text busiOrderId, Text deliveryType, Text reason,
                                                QStringList typeList);
    // Refuses a customer's refund request. Meituan, Eleme and Douyin only: for any other platform
    // nothing is posted and the answer is false.
    virtual QCoro::Task<bool> cancelMeituanRefundOrder(Text busiOrderId, Text deliveryType, Text reason);

    // ---- deposits -------------------------------------------------------------------------------
    // Amounts in minor units. Replies: PlaceDepositOrderModel, EarnestMoneyListDepositModel,
    // EarnestMoneyDepositDetailModel, QueryDepositListInPayModel.
    // Shows no failure toast: the receive-deposit page reports a failure itself.
    virtual QCoro::Task<NetResult<Json>> placeDepositOrder(qint64 amount, Text authCode, Text busiOrderId,
                                                           Text cashierType, Text customerName,
                                                           Text customerPhoneCountryDialCode, Text customerPhoneNo,
                                                           Text paperVoucherNo, Text payType, Text paymentName,
                                                           Text paymentNameId, Text remark, Text requestPayId,
                                                           Text type);
    virtual QCoro::Task<NetResult<Json>> queryDepositOrderPayStatus(Text depositId, Text payId, Text requestPayId);
    virtual QCoro::Task<bool> closeDepositOrder(Text depositId, Text payId);
    virtual QCoro::Task<std::optional<Json>> listDeposit(Text createUser, Text endTime, qint64 limit, qint64 offset,
                                                         Text queryParam, Text startTime, Text status);
    virtual QCoro::Task<std::optional<Json>> queryDepositDetail(Text depositId);
    // A full refund gives no amount. A failure carries its error, so that a lost reply is told from
    // the server's refusal.
    virtual QCoro::Task<NetResult<Json>> refundDeposit(Text depositId, Text refundAll,
                                                       std::optional<qint64> refundAmount, Text refundReason,
                                                       Text refundType);
    virtual QCoro::Task<NetResult<Json>> transferDeposit(Text depositId);
    virtual QCoro::Task<std::optional<Json>> queryDepositListInPay(Text searchParam);
    // A success refreshes the table's amount left to settle before it completes.
    virtual QCoro::Task<bool> orderBindDeposit(Text busiOrderId, Text depositId);
    virtual QCoro::Task<bool> orderUnBindDeposit(Text busiOrderId, Text depositId);

    // ---- credit accounts ------------------------------------------------------------------------
    virtual QCoro::Task<std::optional<CreditUserListEntity>> creditUserList(qint64 limit, Text nameOrMobile,
                                                                            qint64 offset);
    using CreditListListOptions = RepositoryCreditListListOptions;
    virtual QCoro::Task<std::optional<CreditListListEntity>> creditListList(Text endTime, qint64 limit, qint64 offset,
                                                                            Text startTime,
                                                                            CreditListListOptions options = {});
    virtual QCoro::Task<std::optional<QueryCreditUserInfoEntity>> queryCreditUserInfo(Text creditUserId);
    virtual QCoro::Task<std::optional<SearchShopCreditUserEntity>> searchShopCreditUser(Text telTail);
    // password: already encrypted by the caller, sent as given. Shows no failure toast.
    virtual QCoro::Task<NetResult<CheckPasswordResult>> checkPassword(Text creditUserId, Text password);
    // Adds a credit customer, or changes one when isModify. With needPassword "1" the password
    // travels encrypted under a fresh server key; false, with nothing posted, when no key or no
    // encryption can be had.
    virtual QCoro::Task<bool> addOrModefyCreditUser(Text countryDialCode, qint64 creditLimit, Text creditUserId,
                                                    bool isModify, Text mobile, Text needPassword, Text password,
                                                    Text userName);
    virtual QCoro::Task<bool> deletedCreditUser(Text creditUserId);
    // Amounts are texts of minor units. The reply's "payStatus" tells a repayment that went through
    // from one still in progress or failed; the caller decides.
    virtual QCoro::Task<CreditRepaymentAnswer> creditRepayment(Text authCode, Text cashierType, QStringList creditOrderIdList,
                                              Text creditUserId, Text discountAmount, Text repayAmount,
                                              Text repaymentId, Text repaymentName, Text totalAmount);

    // ---- voucher verification at payment and before ordering ------------------------------------
    // requestJson: the JSON text of a RequestCouponPrepareEntity.
    virtual QCoro::Task<NetResult<CouponPrepareEntity>> couponPrepare(QString requestJson);
    virtual QCoro::Task<NetResult<AfterCouponPrepareEntity>> postPayOrderCouponPrepare(Text busiOrderId,
                                                                                      Text couponCode, Text source);
    // requestJson: the JSON text of a RequestCouponPreCheck.
    virtual QCoro::Task<std::optional<CouponPreCheckEntity>> couponPreCheck(QString requestJson);
    // The verify-first steps keep an overlay that a tap outside cannot dismiss.
    virtual QCoro::Task<NetResult<AfterCouponPrepareEntity>> verificationCouponFirstPrepare(Text couponCode,
                                                                                           Text source);
    virtual QCoro::Task<NetResult<VerificationCouponFirst>>
    verificationCouponFirst(Text busiOrderId, Text checkOutType, Text couponCode, QStringList couponCodeList,
                            Text couponInfo, Text num, Text oriPrice, Text payType, Text paymentName,
                            Text paymentNameId, Text requestId, Text skuId, Text source, Text tableId);
    virtual QCoro::Task<std::optional<VerificationCouponFirstInfoQuery>>
    verificationCouponFirstInfoQuery(Text verificationRecordId, Text requestId = std::nullopt);
    virtual QCoro::Task<bool> revokeVerificationCouponFirst(Text busiOrderId, Text revokeType,
                                                            Text verificationRecordId);

    // ---- goods editing, stock settings and delivery-platform goods -----------------------------
    // requestJson: the JSON text of a CreateGoodsRequestEntity; data: the map the temporary goods
    // dialog builds. Both are sent unchanged.
    virtual QCoro::Task<std::optional<CreateGoodsEntity>> createGoods(QString requestJson, bool showLoading = false);
    virtual QCoro::Task<std::optional<CreateGoodsEntity>> createGoods(Json data, bool showLoading = false);
    virtual QCoro::Task<bool> modifyGoods(QString requestJson);
    virtual QCoro::Task<NetResult<PlainBaseResult>> deleteGoods(Text spuId);
    // shelfType: "1" puts the goods on sale, "2" takes them off.
    virtual QCoro::Task<bool> shelfGoods(Text spuId, Text shelfType);
    // requestJson: the JSON text of a GoodsBatchSortRequestEntity.
    virtual QCoro::Task<bool> goodsBatchSort(QString requestJson);
    // salePrice: the price in fen as a decimal text.
    virtual QCoro::Task<bool> skuVariablePrice(Text spuId, Text skuId, Text salePrice);
    // data: the set meal's map, sent unchanged.
    virtual QCoro::Task<std::optional<CreatGoodsPackageData>> createGoodsPackage(Json data);
    virtual QCoro::Task<NetResult<PlainBaseResult>> modifyGoodsPackage(Json data);
    // excelUrl: where upload put the spreadsheet.
    virtual QCoro::Task<std::optional<ExcelCreateGoodsEntity>> excelCreateGoods(Text excelUrl);
    // Groups belong to the merchant: no shop id is sent.
    virtual QCoro::Task<bool> createGoodsGroup(Text groupName);
    virtual QCoro::Task<bool> modifyGoodsGroup(Text groupId, Text groupName);
    virtual QCoro::Task<bool> deleteGoodsGroup(Text groupId);
    virtual QCoro::Task<bool> modifyGoodsUnit(Text unitId, Text unitRules, Text unitName);
    virtual QCoro::Task<NetResult<PlainBaseResult>> createAttachGroup(Text attachGroupName);
    virtual QCoro::Task<NetResult<PlainBaseResult>> createAttachOption(Text attachGroupId, Text attachName,
                                                                       Text attachPrice);
    virtual QCoro::Task<NetResult<PlainBaseResult>> createGoodsMethod(Text methodGroupName);
    virtual QCoro::Task<NetResult<PlainBaseResult>> createMethodOption(Text methodGroupId, Text methodName,
                                                                       Text methodPrice);
    virtual QCoro::Task<std::optional<ListSkuStockNotNullEntity>> listSkuStockNotNull();
    virtual QCoro::Task<std::optional<QuerySkuStockInfoEntity>> querySkuStockInfo(Text skuId, Text spuId);
    // requestJson: the JSON text of a RequestSetStockInfoEntity.
    virtual QCoro::Task<NetResult<PlainBaseResult>> setStockInfo(QString requestJson);
    // jdMerchId: the merchant id on the JD platform.
    virtual QCoro::Task<bool> replaceJDShop(Text jdMerchId);
    // Copy the goods of the shop's Meituan, Eleme or JD store into the catalogue. Only Eleme's
    // failure is toasted; the other two leave it to the caller.
    virtual QCoro::Task<NetResult<UniversalStringReturnEntity>> batchCreateMtGoods();
    virtual QCoro::Task<NetResult<UniversalStringReturnEntity>> batchCreateElemGoods();
    virtual QCoro::Task<NetResult<UniversalStringReturnEntity>> batchCreateJdGoods();

    // ---- stalls, ticket templates and areas ----------------------------------------------------
    // stallType: "0" cashier, "1" kitchen, "2" label, "" every type.
    virtual QCoro::Task<std::optional<ListStallEntity>> listStall(Text stallType = std::nullopt,
                                                                  std::optional<QStringList> stallTypeList = std::nullopt,
                                                                  bool showLoading = true);
    virtual QCoro::Task<std::optional<DetailStallEntity>> detailStall(Text stallId);
    // Adds the stall when stallId is null or empty, else changes that stall. ticketMaps: a JSON
    // object.
    virtual QCoro::Task<bool> editStall(Text stallName, Text stallType, Text printType, QStringList orderOrigin,
                                        QStringList areaIds, Text areaIdsAll, QStringList spuIds, Json ticketMaps,
                                        Text stallId, Text orderSort, Text mergeSameGoods, Text showGoodsGroup,
                                        Text stallPrintLanguage);
    virtual QCoro::Task<bool> deleteStall(Text stallId);
    // bindType: "1" binds the goods to the stalls, "0" removes their binding.
    virtual QCoro::Task<NetResult<PlainBaseResult>> goodBindStall(QStringList stallIdList, Text bindType,
                                                                  QStringList spuIdList);
    // 30 table areas from `offset` on (the first 30 by default).
    virtual QCoro::Task<std::optional<ListAreas>> listArea(qint64 offset = 0);
    // The ticket kinds; getListTicket asks for every kind, without the loading overlay.
    virtual QCoro::Task<std::optional<EditBoothEntity>> listTicket(Text ticketType);
    virtual QCoro::Task<NetResult<EditBoothEntity>> getListTicket();
    // These three send the server language code of the interface language as "printLanguage".
    virtual QCoro::Task<NetResult<TicketMapV2>> ticketMapV2(bool showLoading);
    virtual QCoro::Task<NetResult<TicketContent>> ticketTemplateMap(Text ticketId, bool showLoading);
    virtual QCoro::Task<NetResult<TicketPreview>> templatePreview(Text ticketId, bool showLoading);
    // templateList: the JSON form of each template element.
    virtual QCoro::Task<NetResult<PlainBaseResult>> updateTicketTemplate(Text ticketId, std::vector<Json> templateList);
    virtual QCoro::Task<NetResult<PlainBaseResult>> resetTicketTemplate(Text ticketId);

    // ---- goods storage -------------------------------------------------------------------------
    virtual QCoro::Task<std::optional<QueryStoreEntity>> queryStoreList();
    virtual QCoro::Task<std::optional<QueryStoreDetailEntity>> queryStoreDetail(Text storeId);
    virtual QCoro::Task<NetResult<PlainBaseResult>> createStore(Text storeName);
    virtual QCoro::Task<NetResult<PlainBaseResult>> modifyStore(Text storeId, Text storeName);
    virtual QCoro::Task<NetResult<PlainBaseResult>> deleteStore(Text storeId);
    // The order operations take the ids and the device as arguments.
    virtual QCoro::Task<std::optional<AccessManagerListStoreOrder>>
    listStoreOrder(Text shopId, Text merchId, Text storeId, Text searchType, Text searchKey, Text timeType,
                   Text startTime, Text endTime, Text orderStatus, qint64 offset, qint64 limit, bool showLoading);
    // Up to 10000 SKUs from offset.
    virtual QCoro::Task<std::optional<AccessManagerListStoreSku>> accessListStoreSku(Text shopId, Text merchId,
                                                                                     Text storeOrderId, qint64 offset);
    virtual QCoro::Task<std::optional<AccessManagerOperateRecord>>
    accessListOperateRecord(Text shopId, Text merchId, Text storeOrderId, qint64 offset, qint64 limit);
    // requestJson: the JSON text of a RequestCreateStoreOrderEntity.
    virtual QCoro::Task<NetResult<PlainBaseResult>> createStoreOrder(QString requestJson);
    // storeSkuList: one JSON object per SKU.
    virtual QCoro::Task<NetResult<PlainBaseResult>> takeOutStoreSku(Text shopId, Text merchId, Text storeOrderId,
                                                                    Text deviceId, Text isPrintTakeoutTicket,
                                                                    Text staffId, std::vector<Json> storeSkuList,
                                                                    Text remark);
    // isPerValidity: "1" never expires (expireTime null), "2" expires at expireTime.
    virtual QCoro::Task<NetResult<PlainBaseResult>> fullRenewalStoreOrder(Text shopId, Text merchId,
                                                                          Text storeOrderId, Text deviceId,
                                                                          Text isPrintStoreTicket,
                                                                          Text isPrintTagStoreTicket,
                                                                          Text isPerValidity, Text expireTime);
    virtual QCoro::Task<NetResult<PlainBaseResult>> cleanupStoreSku(Text shopId, Text merchId, Text storeOrderId,
                                                                    std::vector<Json> storeSkuList, Text remark);
    virtual QCoro::Task<std::optional<QueryStoreSmsConfigEntity>> queryStoreSmsConfig();
    virtual QCoro::Task<NetResult<PlainBaseResult>> modifyStoreSmsConfig(Text smsConfigType, Text smsConfigValue);

    // ---- takeaway platform stores ----------------------------------------------------------------
    // The binding queries, queryJDShopList and bindJDShop send the shop detail's own shop id (empty
    // text without one); the other operations send the login record's. Platform codes
    // ("thirdShopType"): 1 Meituan, 2 Eleme, 7 Douyin, 9 JD.
    virtual QCoro::Task<NetResult<TakeoutInfo>> queryThirdTakeOut(Text urlType);
    virtual QCoro::Task<NetResult<TakeoutInfo>> queryElemeTakeOut();
    virtual QCoro::Task<NetResult<TakeoutInfo>> queryDouYinTakeOut();
    virtual QCoro::Task<NetResult<TakeoutInfo>> queryJDTakeOut();
    virtual QCoro::Task<std::optional<QueryTakeoutShopDetailEntity>> queryTakeoutShopDetail(qint64 thirdShopType);
    // acceptOrderType: 1 automatic, 2 by hand.
    virtual QCoro::Task<bool> modifyAcceptOrderType(qint64 acceptOrderType, qint64 thirdShopType);
    // shopStatus: 1 open, 2 closed.
    virtual QCoro::Task<bool> modifyTakeoutShopStatus(qint64 shopStatus, qint64 thirdShopType);
    // status: "1" on, "0" off.
    virtual QCoro::Task<bool> updateDouYinAcceptStatus(Text status);
    virtual QCoro::Task<bool> elmShopUnbind();
    virtual QCoro::Task<bool> douYinTakeoutUnBind();
    virtual QCoro::Task<bool> jdShopUnbind();
    virtual QCoro::Task<NetResult<PlainBaseResult>> douYinTakeoutAuthBind(Text thirdShopId);
    virtual QCoro::Task<NetResult<JdshopAuthinfo>> queryAuthInfoByJDMerchId(Text jdMerchId);
    virtual QCoro::Task<NetResult<JdShopInfo>> queryJDShopList();
    virtual QCoro::Task<NetResult<JdShopInfo>> queryJDShopById(Text jdShopId);
    virtual QCoro::Task<bool> bindJDShop(Text thirdShopId);

    // ---- members, points and recharge ------------------------------------------------------------
    // "orgNo" is the login record's org number, "1001" without one. The pay-password operations
    // fetch a one-time key and send the password encrypted as the login does; when the key or the
    // encryption fails nothing is posted.
    virtual QCoro::Task<NetResult<DetailMemberEntity>> queryMember(Text memberId);
    virtual QCoro::Task<NetResult<ListSimpleMemberEntity>> listSimpleMember(Text searchParam);
    virtual QCoro::Task<std::optional<ListMemberLevelEntity>> listMemberLevel();
    virtual QCoro::Task<std::optional<GetShopConfigEntity>> getShop();
    // actualAmount, presentAmount, score and growth: whole numbers as texts (amounts in minor units),
    // sent as numbers (null when not whole). payPwd absent leaves "payPwd" out; empty sends "".
    // None, before anything is posted, when the key or the encryption fails.
    virtual QCoro::Task<std::optional<AddMemberEntity>> addMember(Text actualAmount, Text address, Text birthday,
                                                                  Text cardNo, std::optional<qint64> cardType,
                                                                  Text countryDialCode, Text growth, Text levelId,
                                                                  Text name, Text payPwd, Text presentAmount,
                                                                  Text remark, Text score, std::optional<qint64> sex,
                                                                  Text tel);
    // isSetPwd: "1" the member uses a pay password, "0" not. An empty payPwd leaves "payPwd" out.
    // An error, before anything is posted, when the key or the encryption fails.
    virtual QCoro::Task<NetResult<Json>> updateMember(Text address, Text birthday, Text cardNo, Text isSetPwd,
                                                      Text levelId, Text memberId, Text name, Text payPwd,
                                                      Text remark, std::optional<qint64> sex, Text tel);
    virtual QCoro::Task<bool> cancelMember(Text memberId);
    // True when the server accepts the password.
    virtual QCoro::Task<bool> checkMemberPayPwd(Text memberId, Text payPwd);
    // optType: "1" add points, "2" deduct; remark: the reason of the adjustment (null when none).
    virtual QCoro::Task<bool> updateMemberScore(Text memberId, Text optType, Text score, Text remark = std::nullopt);
    // The amount that a number of points pays of the amount still due.
    virtual QCoro::Task<NetResult<CalculateMemberScoreAmt>> calculateMemberScoreAmt(Text memberId, Text remainPayAmt,
                                                                                    Text score);
    // The body is the request record's JSON.
    virtual QCoro::Task<NetResult<MemberScore>> pageMemberScore(MemberScoreRequestEntity scoreRequest);
    // The recharge rules offered at the till; the back office's recharge activities.
    virtual QCoro::Task<NetResult<MemberRechargeRuleEntity>> getMemberRecharge();
    virtual QCoro::Task<std::optional<ManagerListRechargeEntity>> listRecharge();
    virtual QCoro::Task<NetResult<SearchMemberPageEntity>> searchMemberPage(Text cardNo,
                                                                            std::optional<qint64> deleteStatus,
                                                                            Text end, Text name, qint64 pageNum,
                                                                            qint64 pageSize, Text searchParam,
                                                                            Text start, Text tel);
    virtual QCoro::Task<NetResult<PageAllOrderEntity>> pageAllOrder(Text cardNo, Text end, Text memberName,
                                                                    Text memberTel, Text orderId, qint64 pageNum,
                                                                    qint64 pageSize, Text paymentName,
                                                                    Text queryTimeType, Text start,
                                                                    std::optional<qint64> type);
    // "type" goes as a text here.
    virtual QCoro::Task<std::optional<OrderStatisticEntity>>
    orderStatistic(Text end, Text queryTimeType, Text start, Text cardNo = std::nullopt,
                   Text memberName = std::nullopt, Text memberTel = std::nullopt, Text orderId = std::nullopt,
                   Text paymentName = std::nullopt, Text type = std::nullopt);
    virtual QCoro::Task<NetResult<MemberOrderEntity>> getMemberOrder(Text orderId, Text type);
    virtual QCoro::Task<bool> cancelImportMemberOrder(Text orderId);

    // ---- shift handover and reports --------------------------------------------------------------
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

    // ---- marketing activities, coupons and group-buy vouchers ------------------------------------
    virtual QCoro::Task<NetResult<CashierActListEntity>> cashierActList(bool showLoading = true);
    virtual QCoro::Task<std::optional<ListCouponTemplateEntity>> listCouponTemplate();
    // Sends the shop detail's shopName, null without one.
    virtual QCoro::Task<std::optional<ListCouponEntityMember>>
    listCouponEntityByMember(qint64 offset, Text memberMobile, Text memberMobileCountryDialCode);
    // groupPurchaseTypeList: platform code texts.
    virtual QCoro::Task<std::optional<VouchesVerifyMerchStatusList>>
    queryGroupPurchaseStatus(QStringList groupPurchaseTypeList, Text shopId);
    virtual QCoro::Task<NetResult<VouchesVerifyPrepare>> appVouchesVerifyPrepare(Text couponCode, Text source);
    // No couponCodeList sends null.
    virtual QCoro::Task<NetResult<VouchesVerifyConsume>>
    appVouchesVerifyConsume(Text chnOpenId, Text couponCode, std::optional<QStringList> couponCodeList, Text couponId,
                            qint64 couponNum, Text deviceId, Text ksOrderId, Text source);
    virtual QCoro::Task<std::optional<VouchesVerifyRecordList>>
    appVouchesVerifyList(std::optional<QStringList> couponTypes, Text endTime, std::optional<QStringList> optionTypes,
                         qint64 pageNum, qint64 pageSize, Text param, bool showLoading, Text source, Text startTime);

protected:
    NetworkRepository() = default;

private:
    // After an operation that changes what is left to pay on a dine-in order: recompute the
    // amount left to settle of the table holding it, without waiting.
    static void _refreshSettleAmount(const QString &busiOrderId);
    // Step 1 of a login: a key, then both credentials encrypted into the record. False (and
    // nothing changed) when the key request failed or the encryption failed.
    QCoro::Task<bool> _encryptCredentials(LoginRequestEntity &loginRequest);
};

NetworkRepository &networkRepository();
