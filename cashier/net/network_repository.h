#pragma once

#include "net/api_client_manager.h"
#include "net/error_entity.h"
#include "net/repository/order_finish_options.h"
#include <QString>
#include <QStringList>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <vector>

// The records of the replies and arguments, declared only: a unit that calls an operation includes
// the records it reads, so that this header does not parse some hundred record headers into each.
struct AddDeviceEntity;
struct CallFoodPickUpConfig;
struct CallFoodPickUpDefaultConfig;
struct CreateGoodsEntity;
struct DevicesInfo;
struct GoodsSpuEntity;
struct KeyAndRandom;
struct ListAttachGroupEntity;
struct ListAvailableCountriesEntity;
struct ListCashierTableEntity;
struct ListGoodsBoxEntity;
struct ListGoodsGroupEntity;
struct ListGoodsInfo;
class GoodsCatalogue;
struct ListGoodsMethodGroupEntity;
struct ListGoodsSpu;
struct ListGoodsSpuBySkuOrSpu;
struct ListGoodsTagEntity;
struct ListGoodsUnitEntity;
struct ListPackageSetEntity;
struct ListPrintDevice;
struct ListPrintFlow;
struct ListPrintedFlow;
struct LoginRequestEntity;
struct LoginResponseEntity;
struct NewCreateAliStsTokenEntity;
struct OrderDetailEntity;
struct PackageGoodsSelectionList;
struct PaymentEntity;
struct PlaceOrderResult;
struct PullPrintContentModel;
struct QueryGoodsDetailEntity;
struct QueryGoodsPackageEntity;
struct QueryPayListEntity;
struct QueryPayStatusEntity;
struct QuerySecondaryScreenConfig;
struct RemarkListEntity;
struct ReturnGoodsCalculateEntity;
struct ShopOrderDetail;
struct ShopPaymentList;
struct SingleTableInfo;
struct StaffListEntity;
struct StaffPermissionAuthResultModel;
struct UniversalStringReturnEntity;
struct UpdateVersionData;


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

protected:
    NetworkRepository() = default;

private:
    // Step 1 of a login: a key, then both credentials encrypted into the record. False (and
    // nothing changed) when the key request failed or the encryption failed.
    QCoro::Task<bool> _encryptCredentials(LoginRequestEntity &loginRequest);
};

NetworkRepository &networkRepository();
