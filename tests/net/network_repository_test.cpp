/*
 * Calls the repository operations against the fake merchant server and checks what was sent and
 * what came back. For the golden tables, a JSON case becomes an Args, the named operation runs
 * with it, and the requests, overlays, toasts and result are written as text and compared with a
 * stored file. The other tests set literal replies and check the login session, typed records,
 * logging, the settle-amount refresh and download time limits. They share process-wide singletons
 * (hooks, tokens, stored shop and cashier ids), so a case must set what it depends on before its
 * call starts. Calls run as coroutines, ended by Pending::wait(), which turns the event loop.
 */
#include "network_repository_fixture.h"
#include "net/network_repository_records.h"

#include "net/local/local_repository.h"
#include "net/repository/member_api.h"
#include "net/repository/voucher_api.h"
#include "net/repository/device_api.h"
#include "net/repository/dine_in_checkout_api.h"
#include "net/repository/download_api.h"
#include "net/repository/goods_api.h"
#include "net/repository/login_api.h"
#include "net/repository/pay_first_order_api.h"
#include "net/repository/print_api.h"
#include "net/repository/shop_config_api.h"
#include "net/repository/table_order_api.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

#include <set>

using namespace repotest;

namespace {

// Every operation, called with the arguments of a case. Options records are built in a local
// first: g++ 12 destroys an aggregate temporary twice when it sits in a full-expression with
// co_await.
const OperationTable &coreOperations()
{
    // Built on the first call and kept for the whole run, so references and iterators into it stay
    // valid. The key is the operation's name as text and must equal the "op" of its cases; a map
    // keeps one entry per key, so a repeated name would lose a row. The lambdas capture nothing:
    // whatever varies between cases reaches them through `a`.
    static const OperationTable table = {
        // tables and dine-in orders
        AREA_OP(TableOrderApi, queryAllTableNet, queryAllTableNet()),
        AREA_OP(TableOrderApi, querySingleTableNet, querySingleTableNet(a.t("tableId"))),
        AREA_OP(TableOrderApi, openCashierTableV2, openCashierTableV2(a.t("tableId"), a.t("guestNum"), a.t("commissionStaffId"),
                                                       a.t("commissionStaffName"))),
        AREA_OP(TableOrderApi, clearTable, clearTable(a.t("tableId"))),
        AREA_OP(TableOrderApi, closeTable, closeTable(a.t("tableId"), a.t("remark"))),
        AREA_OP(TableOrderApi, changeOrderTable, changeOrderTable(a.t("busiOrderId"), a.t("originTableId"), a.t("targetTableId"))),
        AREA_OP(TableOrderApi, combineOrderTable, combineOrderTable(a.t("deviceId"), a.l("originTableIdList"), a.t("targetTableId"))),
        AREA_OP(TableOrderApi, placeOrder, placeOrder(a.t("busiOrderId"), a.maps("goodsList"), a.t("isPrintGuestOrder"),
                                       a.t("isPrintProductionOrder"), a.t("remark"), a.t("tableId"))),
        AREA_OP(TableOrderApi, modifyGuestNum, modifyGuestNum(a.t("busiOrderId"), a.t("guestNum"))),
        AREA_OP(TableOrderApi, modifyCommissionEmployee,
                modifyCommissionEmployee(a.t("busiOrderId"), a.t("commissionStaffId"), a.t("commissionStaffName"))),
        AREA_OP(TableOrderApi, startAndUrgeGoods, startAndUrgeGoods(a.t("busiOrderId"), a.t("deviceId"), a.l("itemIdList"), a.t("type"))),
        AREA_OP(TableOrderApi, goodsChangeWeight,
                goodsChangeWeight(a.t("busiOrderId"), a.b("isPrintTicket"), a.t("itemId"), a.d("newWeight"))),
        AREA_OP(TableOrderApi, reprintMakeTicket, reprintMakeTicket(a.text("request"))),
        AREA_OP(TableOrderApi, goodsRefund, goodsRefund(a.text("request"))),
        AREA_OP(TableOrderApi, cancelPostOrder, cancelPostOrder(a.t("busiOrderId"), a.t("remark"))),
        // dine-in checkout, payments and split bill
        {"preOrderInfo",
         [](Args &a) -> QCoro::Task<QString> {
             // `a` refers to the Args in the test's loop, which has to live until the coroutine
             // ends; the loop's wait() sees to that. An absent text and a null one both arrive as
             // nullopt, while the two flags become true when the case leaves them out.
             DineInCheckoutApi::PreOrderInfoOptions options{.cancelCoupon = a.t("cancelCoupon"),
                                            .countryDialCode = a.t("countryDialCode"),
                                            .couponEntity = a.j("couponEntity"),
                                            .logoutMember = a.t("logoutMember"),
                                            .showErrorToast = a.b("showErrorToast", true),
                                            .showLoading = a.b("showLoading", true),
                                            .tel = a.t("tel"),
                                            .useMemberFlag = a.t("useMemberFlag")};
             auto result = co_await DineInCheckoutApi::instance().preOrderInfo(a.t("busiOrderId"), a.t("tableId"), options);
             co_return describe(result);
         }},
        AREA_OP(DineInCheckoutApi, queryPayList, queryPayList(a.t("busiOrderId"))),
        AREA_OP(DineInCheckoutApi, operateCashierDiscount, operateCashierDiscount(*a.j("request"))),
        AREA_OP(DineInCheckoutApi, dividedOrderGoods, dividedOrderGoods(a.text("request"))),
        AREA_OP(DineInCheckoutApi, postOrderPay, postOrderPay(a.text("request"), a.b("showLoading", true))),
        AREA_OP(DineInCheckoutApi, queryPayResult, queryPayResult(a.t("busiOrderId"), a.t("orderPayId"), a.t("requestPayId"))),
        AREA_OP(DineInCheckoutApi, revokePostOrderPay, revokePostOrderPay(a.t("orderPayId"))),
        AREA_OP(DineInCheckoutApi, revokePostOrderScanPay, revokePostOrderScanPay(a.t("orderPayId"), a.n("refundAmount"), a.t("refundReason"))),
        {"finishPostOrder",
         [](Args &a) -> QCoro::Task<QString> {
             // The ticket flag has three states here: absent or null gives nullopt, and true and
             // false pass through. The deposit list likewise tells a missing list (nullopt) from
             // an empty one (a vector with no elements).
             DineInCheckoutApi::FinishOptions options{.tessaryDepositList = a.maps("tessaryDepositList"),
                                      .printEarnestRefundTicket = a.ob("printEarnestRefundTicket"),
                                      .refundMethod = a.t("refundMethod")};
             auto result = co_await DineInCheckoutApi::instance().finishPostOrder(a.t("busiOrderId"), a.t("isPrintAccountTicket"),
                                                                                  a.t("electronicInvoice"), options);
             co_return describe(result);
         }},
        AREA_OP(DineInCheckoutApi, printPostOrderPreviewTicket, printPostOrderPreviewTicket(a.t("busiOrderId"), a.t("memberName"), a.t("type"))),
        AREA_OP(DineInCheckoutApi, previewPostOrderBill, previewPostOrderBill(a.t("busiOrderId"))),
        {"handlePostOrderBill",
         [](Args &a) -> QCoro::Task<QString> {
             // The two lists are handed over as raw JSON, so the case decides their exact shape.
             // An absent or null list becomes nullopt, whereas `[]` is passed on as an empty
             // array.
             DineInCheckoutApi::HandlePostOrderBillOptions options{.initBillNum = a.t("initBillNum"),
                                                   .itemList = a.j("itemList"),
                                                   .removebillList = a.j("removebillList"),
                                                   .showLoading = a.b("showLoading", true),
                                                   .subBillId = a.t("subBillId")};
             auto result = co_await DineInCheckoutApi::instance().handlePostOrderBill(a.t("busiOrderId"), a.t("handleType"), options);
             co_return describe(result);
         }},
        AREA_OP(DineInCheckoutApi, printPostOrderBillPreviewTicket,
                printPostOrderBillPreviewTicket(*a.j("billList"), a.t("busiOrderId"), a.b("isPrintMainBill"))),
        // pay-first orders, payments and member recharge
        AREA_OP(PayFirstOrderApi, orderView, orderView(a.text("request"), a.b("showLoading", true))),
        AREA_OP(PayFirstOrderApi, submitOrder, submitOrder(a.text("request"), a.b("showLoading", true))),
        AREA_OP(PayFirstOrderApi, firstPayPay, firstPayPay(a.text("request"), a.b("showLoading", true))),
        AREA_OP(PayFirstOrderApi, queryPayStatus, queryPayStatus(a.t("busiOrderId"), a.t("payId"), a.t("requestPayId"))),
        AREA_OP(PayFirstOrderApi, cancelPayment, cancelPayment(a.n("amount"), a.t("busiOrderId"), a.t("payId"), a.t("refundReason"))),
        AREA_OP(PayFirstOrderApi, closeOrder, closeOrder(a.t("busiOrderId"), a.t("remark"))),
        AREA_OP(PayFirstOrderApi, closePay, closePay(a.t("busiOrderId"), a.t("payId"))),
        AREA_OP(PayFirstOrderApi, finishOrder,
                finishOrder(a.t("busiOrderId"), a.t("isPrintAccountTicket"), a.t("electronicInvoice"), [&a] {
               // The options are filled in a lambda that is called on the spot, because the whole
               // call has to be one macro argument. Its commas do not split that argument, as they
               // lie inside the parentheses of finishOrder.
               PayFirstOrderApi::FinishOrderOptions o;
               o.tessaryDepositList = a.maps("tessaryDepositList");
               o.printEarnestRefundTicket = a.ob("printEarnestRefundTicket");
               o.refundMethod = a.t("refundMethod");
               o.showLoading = a.b("showLoading", true);
               // Read with list(), which keeps nullopt for an absent list; l() would turn it into
               // an empty list, and the case could no longer tell the two apart.
               o.verificationList = a.list("verificationList");
               return o;
           }())),
        AREA_OP(PayFirstOrderApi, listPayList, listPayList(a.t("busiOrderId"))),
        AREA_OP(PayFirstOrderApi, orderDetail, orderDetail(a.t("busiOrderId"))),
        AREA_OP(PayFirstOrderApi, vipRecharge, vipRecharge(a.n("cashierType"), a.n("chargeAmt"), a.t("countryDialCode"),
                                         a.maps("couponList").value_or(std::vector<json>()), a.t("growth"), a.t("payType"),
                                         a.t("paymentName"), a.t("paymentNameId"), a.t("presentAmount"),
                                         a.t("rechargeType"), a.t("ruleId"), a.t("score"), a.t("tel"), a.t("authCode"))),
        // voucher verification
        AREA_OP(VoucherApi, verificationCouponFirstList, verificationCouponFirstList(a.t("tableId"))),
        // printers, print jobs and print flows
        AREA_OP(PrintApi, listPrintDevice, listPrintDevice(a.n("offset"), a.n("limit"), a.t("deviceId"))),
        AREA_OP(PrintApi, addPrinter, addPrinter(a.q("deviceName"), a.q("connectType"), a.q("printType"), a.q("brandType"),
                                       a.q("deviceModel"), a.q("paperWidth"), a.q("deviceSn"), a.l("stallList"), [&a] {
                                      // These fields are assigned only if the case names them, so
                                      // that a case without them shows the record's own defaults.
                                      // has() is also true for a null value: a null "deviceIp"
                                      // becomes an empty string through q(), while a null
                                      // "vertical" makes n() throw.
                                      PrintApi::AddPrinterOptions o;
                                      if (a.has("deviceIp"))
                                          o.deviceIp = a.q("deviceIp");
                                      if (a.has("deviceKey"))
                                          o.deviceKey = a.q("deviceKey");
                                      if (a.has("vertical"))
                                          o.vertical = a.n("vertical");
                                      return o;
                                  }())),
        AREA_OP(PrintApi, updatePrintDevice,
                updatePrintDevice(a.t("deviceName"), a.t("deviceId"), a.t("printType"), a.t("brandType"),
                                  a.t("deviceModel"), a.t("paperWidth"), a.t("deviceSn"), a.t("status"),
                                  a.t("connectStatus"), a.t("connectType"), a.l("stallList"), [&a] {
                                 PrintApi::UpdatePrinterOptions o;
                                 // Unlike in addPrinter, both fields are assigned without asking
                                 // has(): a case that leaves one out sends nullopt, whatever
                                 // default the record has.
                                 o.deviceIp = a.t("deviceIp");
                                 o.deviceKey = a.t("deviceKey");
                                 return o;
                             }())),
        AREA_OP(PrintApi, deletePrintDevice, deletePrintDevice(a.t("deviceId"))),
        AREA_OP(PrintApi, updateCashierToPrint, updateCashierToPrint(a.t("deviceSn"))),
        AREA_OP(PrintApi, printTestTicket, printTestTicket(a.t("deviceName"), a.t("connectType"), a.t("printType"), a.t("brandType"),
                                                 a.t("deviceModel"), a.t("paperWidth"), a.t("deviceKey"), a.t("deviceSn"))),
        AREA_OP(PrintApi, pullPrintContent, pullPrintContent(a.t("flowId"))),
        AREA_OP(PrintApi, updatePrintFlow, updatePrintFlow(a.t("flowId"), a.t("status"))),
        AREA_OP(PrintApi, listPrintFlow, listPrintFlow(a.n("offset"), a.n("limit"), a.t("orderId"), a.t("shortCode"), a.t("tableNo"),
                                             a.t("ticketName"), a.t("ticketType"))),
        AREA_OP(PrintApi, listPrintedFlow, listPrintedFlow(a.t("busiOrderId"))),
        // goods catalogue
        AREA_OP(GoodsApi, queryGoodsSpu, queryGoodsSpu(a.t("spuId"))),
        AREA_OP(GoodsApi, queryGoodsSpuNet, queryGoodsSpuNet(a.t("spuId"))),
        AREA_OP(GoodsApi, getListGoodsSpuNet, getListGoodsSpuNet(a.t("groupId"))),
        AREA_OP(GoodsApi, getGoodsListSpuBySkuOrSpu, getGoodsListSpuBySkuOrSpu(a.list("skuIdList"), a.list("spuIdList"))),
        AREA_OP(GoodsApi, listGoodsNew, listGoodsNew([&a] {
               GoodsApi::ListGoodsNewOptions o;
               o.notReturnPackage = a.t("notReturnPackage");
               o.source = a.t("source");
               // Three outcomes are possible: a case without the key keeps the record's default, a
               // null sets nullopt over it, and a text sets that text. Dropping the has() check
               // would merge the first two.
               if (a.has("isQueryStallRel"))
                   o.isQueryStallRel = a.t("isQueryStallRel");
               return o;
           }())),
        AREA_OP(GoodsApi, listGoodsGroup, listGoodsGroup()),
        AREA_OP(GoodsApi, listGoodsUnit, listGoodsUnit(a.on("unitType"))),
        AREA_OP(GoodsApi, listGoodsTag, listGoodsTag()),
        AREA_OP(GoodsApi, listGoodsBox, listGoodsBox()),
        AREA_OP(GoodsApi, listPackageSet, listPackageSet()),
        AREA_OP(GoodsApi, listAttachGroup, listAttachGroup()),
        AREA_OP(GoodsApi, listGoodsMethodGroup, listGoodsMethodGroup()),
        AREA_OP(GoodsApi, packageGoodsSelectionList, packageGoodsSelectionList(a.list("spuTypeList"))),
        AREA_OP(GoodsApi, queryGoodsDetail, queryGoodsDetail(a.t("spuId"))),
        AREA_OP(GoodsApi, queryGoodsPackage, queryGoodsPackage(a.t("spuId"))),
        // device, version, base data, SMS codes and cloud files
        AREA_OP(DeviceApi, addDevice, addDevice()),
        AREA_OP(DeviceApi, queryDeviceInfo, queryDeviceInfo()),
        {"updateDevice",
         [](Args &a) -> QCoro::Task<QString> {
             // An absent showLoading means false here, while the checkout and order operations
             // above read it as true. A case that wants the overlay has to ask for it.
             DeviceApi::UpdateDeviceOptions options{.takeoutType = a.t("takeoutType"),
                                            .thirdShopType = a.t("thirdShopType"),
                                            .showLoading = a.b("showLoading", false)};
             auto result = co_await DeviceApi::instance().updateDevice(a.t("bindPrintType"), options);
             co_return describe(result);
         }},
        AREA_OP(DeviceApi, versionUpdate, versionUpdate(a.b("showLoading"))),
        AREA_OP(DeviceApi, listAvailableCountries, listAvailableCountries()),
        AREA_OP(DeviceApi, sendSmsCode, sendSmsCode(a.t("mobile"), a.t("countryDialCode"))),
        AREA_OP(DeviceApi, newCreateAliStsToken, newCreateAliStsToken()),
        AREA_OP(DeviceApi, upload, upload(a.filePath)),
        // login, session, staff and notices
        AREA_OP(LoginApi, genKeyAndRandom, genKeyAndRandom()),
        {"login",
         [](Args &a) -> QCoro::Task<QString> {
             // The record is read from the case anew on each call, because login() replaces the
             // password in the record it is given by its encrypted form. A record shared by the
             // success and failure runs would enter the second run already encrypted. The case
             // must hold a non-null "request" that fits the record, since both the dereference and
             // value() count on it.
             LoginRequestEntity request = LoginRequestEntity::fromJson(*a.j("request")).value();
             co_return describe(co_await LoginApi::instance().login(request, a.b("newLogin", true)));
         }},
        {"loginAuth",
         [](Args &a) -> QCoro::Task<QString> {
             // A fresh record per call here too, so the failure run starts from the credentials
             // written in the case and not from what an earlier call left in them.
             LoginRequestEntity request = LoginRequestEntity::fromJson(*a.j("request")).value();
             co_return describe(co_await LoginApi::instance().loginAuth(request));
         }},
        AREA_OP(LoginApi, loginOut, loginOut()),
        AREA_OP(LoginApi, getallStaffList, getallStaffList()),
        AREA_OP(LoginApi, getStaffList, getStaffList()),
        AREA_OP(LoginApi, updatePwd, updatePwd(a.t("newPwd"), a.t("oldPwd"))),
        AREA_OP(LoginApi, messageList, messageList(a.n("limit"), a.n("offset"))),
        AREA_OP(LoginApi, unReadMessageToastList, unReadMessageToastList()),
        AREA_OP(LoginApi, messageRead, messageRead(a.t("messageId"))),
        AREA_OP(LoginApi, messageDetail, messageDetail(a.t("messageId"))),
        // members
        AREA_OP(MemberApi, getMemberConfig, getMemberConfig()),
        // shop configuration
        AREA_OP(ShopConfigApi, shopOrderDetailNet, shopOrderDetailNet()),
        AREA_OP(ShopConfigApi, shopDetailByTableIdNet, shopDetailByTableIdNet(a.t("tableId"))),
        AREA_OP(ShopConfigApi, shopOrderConfig, shopOrderConfig(*a.j("shopBusiConfigRequest"))),
        AREA_OP(ShopConfigApi, getShopPaymentList, getShopPaymentList()),
        AREA_OP(ShopConfigApi, shopRemarkList, shopRemarkList()),
        AREA_OP(ShopConfigApi, shopRemarkAdd, shopRemarkAdd(a.t("remark"), a.t("remarkTypeId"))),
        AREA_OP(ShopConfigApi, querySecondaryScreenConfig, querySecondaryScreenConfig()),
        AREA_OP(ShopConfigApi, queryCallNumberConfig, queryCallNumberConfig(a.t("merchId"), a.t("shopId"), a.b("showLoading"))),
        AREA_OP(ShopConfigApi, queryDefaultCallNumberConfig, queryDefaultCallNumberConfig(a.t("merchId"), a.t("shopId"))),
        AREA_OP(ShopConfigApi, updateCallNumberConfig,
                updateCallNumberConfig(a.t("callNumberFlag"), a.t("callTermTypes"), a.t("callTimes"), a.t("merchId"),
                                       a.t("miniNotifyFlag"), a.t("orderExpireTime"), a.t("orderSources"), a.t("shopId"),
                                       a.t("voiceCallFlag"))),
        AREA_OP(ShopConfigApi, openCredit, openCredit()),
        // downloads
        AREA_OP(DownloadApi, downloadExcelUrl, downloadExcelUrl(a.q("path"), a.downloadPath, *a.j("body"), nullptr, {})),
        AREA_OP(DownloadApi, exportExcelUrl, exportExcelUrl(a.q("path"), a.downloadPath, nullptr, *a.j("body"), {})),
        AREA_OP(DownloadApi, downloadExampleUrl, downloadExampleUrl(a.q("url"), a.downloadPath, nullptr, {})),
    };
    return table;
}

// The initialiser does the work: it runs at start-up and adds the table to the shared list, and
// the bool merely gives it a place to stand. The stem leads to "net/network_repository_cases.json"
// and "net/network_repository_operations.txt". This table needs no prepare step, and its restore
// stays null by default.
const bool kCoreCasesAdded = addCaseTable({"net/network_repository", &coreOperations, nullptr});

// ---- the golden tables -----------------------------------------------------------------------

// Every operation of a table's cases file runs twice against the fake server: once answered with
// success (the requests it sent, the loading overlay and the result are written down) and once
// answered with a server failure (whether the pipeline toasted it and what the caller got).
class GoldenOperationTable : public NetworkRepositoryTest, public ::testing::WithParamInterface<CaseTable> {};

// The text of all cases is gathered in the order of the JSON file and compared once at the end, so
// moving a case changes the golden file too. An ASSERT that fails inside the loop leaves the test
// at once, and the comparison is then not reached.
TEST_P(GoldenOperationTable, SendsAndAnswersAsWritten)
{
    const CaseTable table = GetParam();
    const QString stem = QString::fromLatin1(table.stem);
    // json is the ordered variant, so an object keeps its keys in the order of the file, and
    // dump() below writes them in that order and not sorted. Text that is not valid JSON makes
    // parse() throw.
    const json cases = json::parse(GoldenFile::read(stem + QStringLiteral("_cases.json")).toStdString());
    ASSERT_TRUE(cases.is_array());
    // The folder and its content are removed when this object goes out of scope, so it is declared
    // outside the loop: the upload source and the download target are used by every case.
    QTemporaryDir files;
    const QString uploadFile = files.filePath(QStringLiteral("goods.xlsx"));
    {
        // The inner block closes the file before any case runs. Destroying the QFile flushes it,
        // so an upload reads all 11 bytes of "sheet-bytes" and not an empty file still held in a
        // buffer.
        QFile f(uploadFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("sheet-bytes");
    }
    // The key request gets a reply of its own, because the default success envelope carries no
    // public key and the login operations stop without one.
    keyReply();

    const OperationTable &operations = table.operations();
    // Names of the operations that had a case; after the loop it is held against the table to find
    // operations without one.
    std::set<std::string> covered;
    QString out;
    for (const json &c : cases) {
        const std::string name = c.at("op").get<std::string>();
        const auto found = operations.find(name);
        ASSERT_NE(found, operations.end()) << "no operation " << name;
        covered.insert(name);
        SCOPED_TRACE(name);
        // A case without "args" gets an empty object, so has() answers false for each key and the
        // optional readers return nullopt. The same Args object serves both runs of the case.
        Args args(c.value("args", json::object()));
        args.filePath = uploadFile;
        args.downloadPath = files.filePath(QStringLiteral("download.bin"));
        // Setting the field is enough: the loginResponse hook installed by answerAsFixture() reads
        // hasLogin and orgNo at the moment it is asked. Both are assigned for every case, so a
        // "noLogin" or "orgNo" does not carry over to the next one.
        hasLogin = !c.value("noLogin", false);
        orgNo = c.contains("orgNo") ? std::optional<QString>(QString::fromStdString(c["orgNo"].get<std::string>()))
                                    : std::nullopt;
        const bool newMqtt = c.value("newMqtt", false);
        // The flag is captured by value, since the hook stays installed after this pass of the
        // loop has ended and its locals are gone.
        RepositoryHooks::instance().isNewMqttInstance = [newMqtt] { return newMqtt; };
        // The save is a coroutine and has to finish before the operation starts. The id is written
        // again for every case, so "noCashier", which saves nullopt, affects its own case alone.
        QCoro::waitFor(LocalRepository::instance().saveCashierId(
            c.value("noCashier", false) ? std::nullopt : std::optional<QString>(QStringLiteral("C1"))));
        if (c.contains("token"))
            TokenManager::instance().setLogin(QString::fromStdString(c["token"].get<std::string>()),
                                              QStringLiteral("Asia/Shanghai"));
        // Comes after the general flags, so a table can override what they have just set, and
        // before anything is recorded.
        if (table.prepare)
            table.prepare(c, *this);

        // Heads the case in the golden file with its name and arguments. For example, the op
        // "clearTable" with a tableId of "T1" gives `clearTable {"tableId":"T1"}`, followed by the
        // note, if there is one, after a "#".
        out += QString::fromStdString(name + " " + c.value("args", json::object()).dump());
        if (c.contains("note"))
            out += QStringLiteral("    # ") + QString::fromStdString(c["note"].get<std::string>());
        out += QLatin1Char('\n');

        // Success.
        server.setDefaultReply(FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok")));
        // The records are emptied after all preparation, so what follows belongs to this call.
        // Requests and paths must be emptied together, because they are matched by index below.
        server.clearRequests();
        paths.clear();
        ui.toasts.clear();
        ui.shownDismissible.clear();
        ownToasts.toasts.clear();
        // The operation starts at once and wait() turns the event loop until it ends, for at most
        // ten seconds; after that it records a failure and throws. The returned reference points
        // into the temporary Pending, so the text is copied into `ok`.
        const QString ok = start(found->second(args)).wait();
        const auto requests = server.requests();
        // The path is written as the pipeline received it, so a doubled or leading slash still
        // shows; the server's own view stands in if the recorder holds fewer entries. The pairing
        // by index relies on requests reaching the server in the order in which the interceptors
        // saw them.
        for (int i = 0; i < requests.size(); ++i) {
            const CapturedRequest &r = requests[i];
            out += QStringLiteral("  ") + QString::fromLatin1(r.method) + QLatin1Char(' ')
                   + (i < paths.size() ? paths[i] : r.path) + QLatin1Char('\n');
            const QByteArray type = r.header("Content-Type");
            // The common type is left out and others are named. Cutting at the first ";" removes
            // parameters: "multipart/form-data; boundary=x" is written as "multipart/form-data",
            // so the changing boundary stays out of the golden file.
            if (type != "application/json")
                out += QStringLiteral("    content-type: ") + QString::fromLatin1(type.split(';').first()) + QLatin1Char('\n');
            if (r.hasHeader("accept-encoding") && r.header("accept-encoding") == "*")
                out += QStringLiteral("    accept-encoding: *\n");
            // The body goes through readableBody(), which shows encrypted credentials as
            // "rsa(...)" around their plain text and gives the boundary a fixed word. An empty
            // body is written as "(none)", which keeps it apart from an empty JSON object.
            out += QStringLiteral("    body ") + (r.body.isEmpty() ? QStringLiteral("(none)") : readableBody(r)) + QLatin1Char('\n');
        }
        QStringList overlays;
        // One word per overlay shown, in order. A call that showed a dismissible and then a fixed
        // overlay gives "dismissible,not-dismissible", and a call that showed neither gives
        // "none".
        for (bool dismissible : ui.shownDismissible)
            overlays << (dismissible ? QStringLiteral("dismissible") : QStringLiteral("not-dismissible"));
        out += QStringLiteral("  loading: ") + (overlays.isEmpty() ? QStringLiteral("none") : overlays.join(QLatin1Char(',')))
               + QLatin1Char('\n');
        out += QStringLiteral("  on success: ") + ok + QLatin1Char('\n');

        // Failure.
        server.setDefaultReply(c.value("failStatus", 0) ? FakeReply::withStatus(c["failStatus"].get<int>())
                                                        : FakeReply::envelope(QStringLiteral("E999"), QStringLiteral("boom")));
        // With "failKey" the key request is refused as well, so a login fails before its own
        // request. Without it the key reply stays good, and the failure meets the login request
        // itself.
        if (c.value("failKey", false))
            server.setReply(QStringLiteral("shop/userLogin/v1/genKeyAndRandom"),
                            FakeReply::envelope(QStringLiteral("E998"), QStringLiteral("no key")));
        // Only what the failure line reports is emptied: toasts and the request count. The paths
        // and overlays of this run are not written down, and both are cleared before the next
        // success run.
        ui.toasts.clear();
        ownToasts.toasts.clear();
        server.clearRequests();
        const QString failed = start(found->second(args)).wait();
        // A typical line reads "on failure: error E999 after 1 request(s), pipeline toast yes, own
        // toast no". The request count shows whether an operation went on or tried again after the
        // refusal. Own toasts are quoted one by one, so two messages do not read as one.
        out += QStringLiteral("  on failure: ") + failed + QStringLiteral(" after ") + QString::number(server.requestCount())
               + QStringLiteral(" request(s), pipeline toast ") + yesNo(!ui.toasts.isEmpty())
               + QStringLiteral(", own toast ")
               + (ownToasts.toasts.empty() ? QStringLiteral("no") : QLatin1Char('"') + ownToasts.messages().join(QStringLiteral("\", \"")) + QLatin1Char('"'))
               + QLatin1Char('\n');
        // A case can leave a token behind, through its "token" entry or through a successful
        // login. Without this, the requests of the next case would carry it, and the output would
        // depend on the order of the cases.
        TokenManager::instance().setLogin(QString(), QString());
        if (table.restore)
            table.restore(*this);
        // Puts the good key back after a "failKey" case, or after a prepare step that changed it.
        keyReply();
    }
    // Compared once with the complete text, so a single run shows the differences of all cases and
    // not just the first.
    EXPECT_TRUE(GoldenFile::compare(stem + QStringLiteral("_operations.txt"), out));
    // Guards the other direction: find() above catches a case without an operation, and this
    // catches an operation without a case. Adding a row to a table therefore requires a case for
    // it.
    for (const auto &[name, call] : operations)
        EXPECT_TRUE(covered.contains(name)) << "no case for " << name;
}

// gtest evaluates the parameter list when it is initialised, after the static initialisers have
// run. Tables added by other test files are thus included, whatever the order in which those files
// were initialised.
INSTANTIATE_TEST_SUITE_P(Repository, GoldenOperationTable, ::testing::ValuesIn(caseTables()),
                         [](const ::testing::TestParamInfo<CaseTable> &info) {
                             std::string name = info.param.stem;
                             // Keeps what follows the last slash: "net/network_repository" becomes
                             // "network_repository". Without a slash rfind() gives npos, and npos
                             // + 1 wraps to 0, so the whole stem stays. Two stems with the same
                             // last part would produce the same test name, which gtest does not
                             // accept.
                             name = name.substr(name.rfind('/') + 1);
                             // gtest allows only letters, digits and underscores in a parameter
                             // name, so other characters are replaced. The cast matters because
                             // isalnum() is undefined for a negative char.
                             for (char &ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// ---- login -------------------------------------------------------------------------------------

struct SessionRecorder {
    // Copies made at the moment the hook was called, so later changes to the caller's record do
    // not show in them. The same holds for `remembered`.
    std::vector<LoginResponseEntity> saved;
    std::vector<LoginRequestEntity> remembered;
    int usbReports = 0;

    // The hooks hold `this`, so the recorder must not move and must outlive the calls made through
    // them. The fixture's TearDown takes them out again with RepositoryHooks::reset().
    void install()
    {
        auto &hooks = RepositoryHooks::instance();
        hooks.saveLoginInfo = [this](const LoginResponseEntity &r) { saved.push_back(r); };
        hooks.addUserInfo = [this](const LoginRequestEntity &r) { remembered.push_back(r); };
        hooks.reportUSBPrinterInfo = [this] { ++usbReports; };
        // A fixed choice of country, which a successful login is expected to write to the stored
        // settings under "selectCountry"; the failed login checks that nothing is written there.
        hooks.selectedCountry = [] {
            CountryVoList country;
            country.countryCode = QStringLiteral("CN");
            country.countryDialCode = QStringLiteral("86");
            return std::optional<CountryVoList>(country);
        };
    }
};

// The form in which the password typed in LoginKeepsTheSession is expected inside the encrypted
// field, ahead of the one-time random text.
const QString kPasswordDigest = QStringLiteral("8D90520CB77D8CD0C28E34CDF7C61015B995F0F8075350313F035FC0A908778D");

// Follows one login from the key request to the state it leaves behind, and then makes another
// call to see that this state is used.
TEST_F(NetworkRepositoryTest, LoginKeepsTheSession)
{
    SessionRecorder session;
    session.install();
    // The loginResponse hook now answers nullopt, as it would before anyone has logged in, so the
    // login cannot lean on an earlier record.
    hasLogin = false;
    // A random text other than keyReply()'s default shows that the value in the encrypted fields
    // comes from this very reply.
    keyReply(QStringLiteral("R7"));
    server.setReply(QStringLiteral("shop/userLogin/v1/login"),
                    FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                        json{{"accessToken", "tok-9"}, {"timeZone", "Asia/Tokyo"},
                                             {"merchId", "M9"}, {"shopId", "S9"}, {"userId", "U9"}}));
    LoginRequestEntity request(QStringLiteral("1"));
    request.loginName = QStringLiteral("alice");
    request.loginPwd = QStringLiteral("123456");
    request.shopId = QStringLiteral("S9");
    // Replaces the id set by SetUp, which names shop S1, with one for the shop typed here, so the
    // deviceSn check below can tell the two apart. The object is shared by the whole process;
    // SetUp sets the usual id again for the next test.
    DeviceInfoUtil::instance().deviceId = QStringLiteral("Windows_S9_ffeeddccbbaa99887766554433221100");

    auto pending = start(LoginApi::instance().login(request));
    // wait() returns a reference into the state that `pending` holds. The named variable keeps
    // that state alive; called on a temporary, the reference would dangle after this statement.
    const auto &record = pending.wait();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->accessToken, QStringLiteral("tok-9"));

    // The request: both credentials under the one-time key; the device id of the typed shop.
    const auto sent = server.requestsTo(QStringLiteral("shop/userLogin/v1/login"));
    ASSERT_EQ(sent.size(), 1);
    const json body = json::parse(sent[0].body.toStdString());
    // The field decrypts to the digest followed directly by the random text, so it ends in "R7".
    EXPECT_EQ(keyPair().decrypt(QString::fromStdString(body["loginPwd"].get<std::string>())), kPasswordDigest + QStringLiteral("R7"));
    // No code was set on the request, so the plain text is the empty code followed by the random
    // text, which leaves just "R7". The field is sent even then.
    EXPECT_EQ(keyPair().decrypt(QString::fromStdString(body["encryptedCode"].get<std::string>())), QStringLiteral("R7"));
    EXPECT_EQ(body["deviceSn"], "Windows_S9_ffeeddccbbaa99887766554433221100");

    // What the session leaves behind.
    EXPECT_EQ(TokenManager::instance().accessToken, QStringLiteral("tok-9"));
    EXPECT_EQ(TokenManager::instance().timeZone, QStringLiteral("Asia/Tokyo"));
    // An ASSERT and not an EXPECT, since the next line reads the first element.
    ASSERT_EQ(session.saved.size(), 1u);
    EXPECT_EQ(session.saved[0].merchId, QStringLiteral("M9"));
    ASSERT_EQ(session.remembered.size(), 1u);
    // login() encrypts inside the caller's record, and what is remembered must equal that changed
    // record. The line after this one is needed with it: if nothing had been encrypted, the two
    // would still be equal.
    EXPECT_EQ(session.remembered[0].loginPwd, request.loginPwd) << "the remembered user keeps the encrypted password";
    EXPECT_NE(request.loginPwd, QStringLiteral("123456"));
    EXPECT_EQ(LocalRepository::instance().readShopId(), QStringLiteral("S9"));
    const auto country = SpManager::getObject(QStringLiteral("selectCountry"));
    ASSERT_TRUE(country.has_value());
    EXPECT_EQ((*country)["countryCode"], "CN");
    EXPECT_EQ((*country)["countryDialCode"], "86");
    EXPECT_EQ(session.usbReports, 1);
    EXPECT_TRUE(ownToasts.toasts.empty());

    // A later call carries the new token.
    server.setDefaultReply(FakeReply::envelope(QStringLiteral("00")));
    // The default reply answers this call, as no reply was set for its path. The login's token is
    // expected twice, in the header and as the whole of the JSON body.
    ASSERT_TRUE(start(LoginApi::instance().loginOut()).wait());
    EXPECT_EQ(server.lastRequest().header("accessToken"), "tok-9");
    EXPECT_EQ(server.lastRequest().bodyText(), QStringLiteral(R"({"accessToken":"tok-9"})"));
}

TEST_F(NetworkRepositoryTest, FailedLoginKeepsTheShopIdAndTheEncryptedRecordOnly)
{
    // All hooks are installed although none should be called: the empty lists and the zero count
    // below are the proof that a refused login does not reach them.
    SessionRecorder session;
    session.install();
    keyReply();
    server.setReply(QStringLiteral("shop/userLogin/v1/login"),
                    FakeReply::envelope(QStringLiteral("UCUL0001"), QStringLiteral("密码错误")));
    LoginRequestEntity request(QStringLiteral("1"));
    request.loginPwd = QStringLiteral("secret");
    request.shopId = QStringLiteral("S5");

    auto pending = start(LoginApi::instance().login(request));
    EXPECT_FALSE(pending.wait().has_value());
    // The shop id is stored although the server refused the login, unlike the token, the country
    // and the session record.
    EXPECT_EQ(LocalRepository::instance().readShopId(), QStringLiteral("S5"));
    EXPECT_NE(request.loginPwd, QStringLiteral("secret"));
    EXPECT_TRUE(session.saved.empty());
    EXPECT_TRUE(session.remembered.empty());
    EXPECT_EQ(session.usbReports, 0);
    EXPECT_TRUE(TokenManager::instance().accessToken.isEmpty());
    EXPECT_FALSE(SpManager::getObject(QStringLiteral("selectCountry")).has_value());
    // The message is expected once in each place: the pipeline shows it through the UI hooks, and
    // the login shows it through the toast presenter. Comparing the complete lists also rules out
    // repeats.
    EXPECT_EQ(ui.toasts, QStringList{QStringLiteral("密码错误")});
    EXPECT_EQ(ownToasts.messages(), QStringList{QStringLiteral("密码错误")});
}

// A login that fails on the server's certificate says so: the text that the logs leave out (it
// names the certificate) is still what the cashier reads.
TEST_F(NetworkRepositoryTest, AnUntrustedCertificateFailsTheLoginWithItsMessage)
{
    class CertificateText final : public QTranslator {
    public:
        // A QTranslator that has loaded no file calls itself empty; this one has its text in code,
        // so it says otherwise.
        bool isEmpty() const override { return false; }
        QString translate(const char *, const char *source, const char *, int) const override
        {
            // For any other key the result is a null string, which lets Qt go on to the next
            // translator and, in the end, to the source text itself.
            return qstrcmp(source, "certificate_error") == 0 ? QStringLiteral("证书校验失败") : QString();
        }
    } chinese;
    QCoreApplication::installTranslator(&chinese);
    // A second server, whose certificate does not lead back to the CA that SetUp trusts. It has a
    // good reply ready, so a failure of the login must come from the certificate and not from an
    // answer.
    FakeMerchantServer untrusted;
    ASSERT_TRUE(untrusted.listen(FakeMerchantServer::Scheme::Https, FakeMerchantServer::Trust::Untrusted));
    untrusted.setDefaultReply(FakeReply::envelope(QStringLiteral("00")));
    // The clients are made anew for the untrusted server.
    ApiClientManager::_resetForTests();
    // Set after the old clients are gone, so the new ones start with this address. The address is
    // shared by the whole process; SetUp sets it anew for the next test.
    Apis::setBaseUrl(untrusted.baseUrl());
    LoginRequestEntity request(QStringLiteral("1"));
    request.loginPwd = QStringLiteral("secret");
    request.shopId = QStringLiteral("S5");

    EXPECT_FALSE(start(LoginApi::instance().login(request)).wait().has_value());
    EXPECT_EQ(ownToasts.messages(), QStringList{QStringLiteral("证书校验失败")});
    // The connection fails during the handshake, so not even the key request arrives, let alone a
    // password.
    EXPECT_EQ(untrusted.requestCount(), 0);
    QCoreApplication::removeTranslator(&chinese);
}

// A key the client cannot use must not turn into a login carrying an error text as the password.
TEST_F(NetworkRepositoryTest, UnusableKeyStopsTheLoginBeforeAnythingIsSent)
{
    // `key` is the payload of the key reply; the reply's code is a success in all cases, so the
    // login has to notice the bad content by itself.
    struct Case {
        const char *name;
        json key;
    };
    const std::vector<Case> cases = {
        {"not a key", json{{"publicKey", "bm90IGEga2V5"}, {"randomNum", "R1"}}},
        {"no random text", json{{"publicKey", keyPair().publicKeyBase64().toStdString()}}},
        {"no key", json{{"randomNum", "R1"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        ownToasts.toasts.clear();
        server.setReply(QStringLiteral("shop/userLogin/v1/genKeyAndRandom"),
                        FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), c.key));
        // Both calls below get the same record, so loginAuth() also shows whether login() left it
        // as it was.
        LoginRequestEntity request(QStringLiteral("1"));
        request.loginPwd = QStringLiteral("secret");
        request.encryptedCode = QStringLiteral("1234");
        EXPECT_FALSE(start(LoginApi::instance().login(request)).wait().has_value());
        EXPECT_FALSE(start(LoginApi::instance().loginAuth(request)).wait().has_value());
        // One key request from login() and one from loginAuth(). A higher count would mean that a
        // login went out with a key that could not be used.
        EXPECT_EQ(server.requestCount(), 2) << "only the two key requests";
        // The record changes only once encryption has worked. Here it keeps what was typed,
        // whereas a login refused by the server leaves the encrypted text in it.
        EXPECT_EQ(request.loginPwd, QStringLiteral("secret")) << "the record keeps no error text";
        EXPECT_EQ(request.encryptedCode, QStringLiteral("1234"));
        // One toast per call, so two for the pair. The text is the message key itself, as this
        // test installs no translator for it.
        EXPECT_EQ(ownToasts.messages(), QStringList(2, QStringLiteral("login_encrypt_failed")));
    }
}

// ---- typed replies -------------------------------------------------------------------------------

// The operations whose replies have their own records hand the caller that record, read from the
// server's reply; a reply that does not fit it fails with the server's code when that is a failure.
TEST_F(NetworkRepositoryTest, TypedRepliesCarryTheirRecords)
{
    struct Case {
        const char *name;
        const char *path;
        json payload;
        // Started twice per case, once for each reply. The lambda is a coroutine that reaches
        // `text` and `failed` through its captures, and those stay in the closure and are not
        // copied into the coroutine. The closure must therefore outlive the call, which it does by
        // sitting in `cases`.
        std::function<QCoro::Task<QString>()> call; // what the caller reads from the record
    };
    const auto text = [](const std::optional<QString> &value) { return value.value_or(QStringLiteral("<none>")); };
    // Covers both ways of having nothing to show: the call succeeded without the expected record,
    // or it failed with a code. It is generic because the operations return different result
    // types.
    const auto failed = [](const auto &result) {
        return result ? QStringLiteral("no record") : QStringLiteral("error ") + result.error().retCode;
    };
    const std::vector<Case> cases = {
        {"placeOrder", "shop/tessaryBusi/v1/placeOrder",
         json{{"busiOrderId", "B1"}, {"errSkuList", json::array({json{{"skuId", "K1"}}, json{{"skuId", "K2"}}})}},
         [&]() -> QCoro::Task<QString> {
             auto r = co_await TableOrderApi::instance().placeOrder(QStringLiteral("B1"), std::nullopt, QStringLiteral("1"),
                                                                    QStringLiteral("1"), std::nullopt, QStringLiteral("T1"));
             // There are two layers to check: the outer result says whether the call worked, the
             // inner optional whether a record came with it. The two entries of errSkuList are
             // read back through changedSkuIds(), which gives "B1 K1,K2".
             co_return r && r->has_value() ? text((*r)->busiOrderId) + QLatin1Char(' ')
                                                 + (*r)->changedSkuIds().join(QLatin1Char(','))
                                           : failed(r);
         }},
        {"finishPostOrder", "shop/tessaryBusi/v1/finishPostOrder", json{{"detail", {{"payStatus", "2"}}}},
         [&]() -> QCoro::Task<QString> {
             auto r = co_await DineInCheckoutApi::instance().finishPostOrder(QStringLiteral("B1"), QStringLiteral("1"), QStringLiteral("0"));
             co_return r && r->has_value() && (*r)->detail ? text((*r)->detail->payStatus) : failed(r);
         }},
        {"firstPayPay", "shop/tessaryBusi/v1/firstPayPay",
         json{{"detail", {{"payId", "P2"}, {"payAmount", 1800}, {"payStatus", "1"}}}},
         [&]() -> QCoro::Task<QString> {
             auto r = co_await PayFirstOrderApi::instance().firstPayPay(QStringLiteral(R"({"busiOrderId":"B2"})"));
             // An amount that is missing would show as -1, which differs from the 1800 in the
             // payload and from a true zero.
             co_return r && r->has_value() && (*r)->detail
                 ? text((*r)->detail->payId) + QLatin1Char(' ') + QString::number((*r)->detail->payAmount.value_or(-1))
                 : failed(r);
         }},
        {"orderView", "shop/tessaryBusi/v1/orderView",
         json{{"detail",
               {{"seqId", 17},
                {"orderRealAmt", 1200},
                {"goodsList", json::array({json{{"skuId", "K1"},
                                                {"num", 2},
                                                {"passThroughFiled", R"({"verificationRecordId":"VR1"})"},
                                                {"statisticGoods", {{"allOriginalPriceSum", 1300},
                                                                    {"allDiscountPriceTotalSum", 100},
                                                                    {"allShowPriceSum", 1200}}}}})}}}},
         [&]() -> QCoro::Task<QString> {
             auto r = co_await PayFirstOrderApi::instance().orderView(QStringLiteral(R"({"goodsInfo":[]})"), false);
             // Returns early because the lines below dereference the detail and take the first
             // goods line; the payload supplies exactly one.
             if (!r || !r->has_value() || !(*r)->detail)
                 co_return failed(r);
             const ReturnGoodsCalculateDetail &detail = *(*r)->detail;
             const GoodsInfo &line = detail.goodsList->first();
             // Expected as "17 1200 VR1 1200". "VR1" stands in the payload only inside the JSON
             // text of passThroughFiled, so finding it on the line proves that this nested text
             // was read. The last number is what getShowPrice() makes of the statistics: 1200 for
             // the whole line, not per piece.
             co_return QString::number(detail.seqId.value_or(-1)) + QLatin1Char(' ')
                 + QString::number(detail.orderRealAmt.value_or(-1)) + QLatin1Char(' ') + text(line.verificationRecordId)
                 + QLatin1Char(' ') + QString::number(line.getShowPrice());
         }},
        {"queryPayStatus", "shop/tessaryBusi/v1/queryPayStatus", json{{"detail", {{"payStatus", "2"}, {"amount", 1800}}}},
         [&]() -> QCoro::Task<QString> {
             auto r = co_await PayFirstOrderApi::instance().queryPayStatus(QStringLiteral("B2"), QStringLiteral("P2"), QStringLiteral("RQ2"));
             co_return r && r->has_value() && (*r)->detail ? text((*r)->detail->payStatus) : failed(r);
         }},
        {"cancelPayment", "shop/tessaryBusi/v1/refundV2", json{{"detail", {{"payStatus", "5"}}}},
         [&]() -> QCoro::Task<QString> {
             // The refund reason is left to its default. The request goes to the path "refundV2",
             // so the reply is set there and not under the operation's name.
             auto r = co_await PayFirstOrderApi::instance().cancelPayment(1800, QStringLiteral("B2"), QStringLiteral("P2"));
             co_return r && r->has_value() && (*r)->detail ? text((*r)->detail->payStatus) : failed(r);
         }},
        {"finishOrder", "shop/tessaryBusi/v1/finishOrder", json{{"detail", {{"orderStatus", "3"}}}},
         [&]() -> QCoro::Task<QString> {
             PayFirstOrderApi::FinishOrderOptions options;
             auto r = co_await PayFirstOrderApi::instance().finishOrder(QStringLiteral("B2"), QStringLiteral("1"), QStringLiteral("0"),
                                                                        options);
             co_return r && r->has_value() && (*r)->detail ? text((*r)->detail->orderStatus) : failed(r);
         }},
        {"listPayList", "shop/tessaryBusi/v1/listPayList",
         json{{"rows", json::array({json{{"orderPayId", "OP1"}, {"payAmount", 500}},
                                    json{{"orderPayId", "OP2"}, {"payAmount", -200}}})}},
         [&]() -> QCoro::Task<QString> {
             auto r = co_await PayFirstOrderApi::instance().listPayList(QStringLiteral("B2"));
             // Ids are collected in the server's order, and the row with the negative amount is
             // kept like the other one, giving "OP1,OP2". A record without rows would give an
             // empty text and not an error.
             QStringList ids;
             if (r && r->has_value() && (*r)->rows)
                 for (const PayRowsInfo &row : *(*r)->rows)
                     ids << text(row.orderPayId);
             co_return r && r->has_value() ? ids.join(QLatin1Char(',')) : failed(r);
         }},
        {"orderDetail", "shop/tessaryBusi/v1/orderDetail",
         json{{"detail", {{"orderNo", "N7"}, {"totalAmt", 2500}, {"payStatus", "2"}}}},
         [&]() -> QCoro::Task<QString> {
             auto r = co_await PayFirstOrderApi::instance().orderDetail(QStringLiteral("B2"));
             co_return r && r->has_value() && (*r)->detail
                 ? text((*r)->detail->orderNo) + QLatin1Char(' ') + QString::number((*r)->detail->totalAmt.value_or(-1))
                 : failed(r);
         }},
        {"listPrintFlow", "shop/busiConfig/v1/listPrintFlow",
         json{{"total", 1}, {"rows", json::array({json{{"flowId", "F1"}, {"status", "3"}, {"printNum", 2}}})}},
         [&]() -> QCoro::Task<QString> {
             auto r = co_await PrintApi::instance().listPrintFlow(0, 20, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                                                  std::nullopt);
             // The check for an empty list must come before first(), which requires an element.
             co_return r && r->has_value() && (*r)->rows && !(*r)->rows->isEmpty()
                 ? text((*r)->rows->first().flowId) + QLatin1Char(' ') + text((*r)->rows->first().status)
                 : failed(r);
         }},
        {"listPrintedFlow", "shop/busiConfig/v1/listPrintedFlow",
         json{{"rows", json::array({json{{"ticketName", "Kitchen"}, {"ticketType", "2"}}})}},
         [&]() -> QCoro::Task<QString> {
             auto r = co_await PrintApi::instance().listPrintedFlow(QStringLiteral("B1"));
             // This operation returns a plain optional and no error, so the caller cannot learn a
             // code; whatever goes wrong reads as "null".
             co_return r && r->rows && !r->rows->isEmpty() ? text(r->rows->first().ticketType) : QStringLiteral("null");
         }},
        {"verificationCouponFirstList", "shop/tessaryBusi/v1/verificationCouponFirstList",
         json{{"rows", json::array({json{{"verificationRecordId", "VR1"}, {"tableId", "T1"}, {"num", 2}}})}},
         [&]() -> QCoro::Task<QString> {
             auto r = co_await VoucherApi::instance().verificationCouponFirstList(QStringLiteral("T1"));
             co_return r && r->rows && !r->rows->isEmpty()
                 ? text(r->rows->first().verificationRecordId) + QLatin1Char(' ')
                       + QString::number(r->rows->first().num.value_or(-1))
                 : QStringLiteral("null");
         }},
    };
    // Kept apart from the cases and looked up by name with at(), so a case added without an
    // expected text throws and is not passed over.
    const std::map<std::string, QString> expected = {
        {"placeOrder", QStringLiteral("B1 K1,K2")},  {"finishPostOrder", QStringLiteral("2")},
        {"orderView", QStringLiteral("17 1200 VR1 1200")},
        {"firstPayPay", QStringLiteral("P2 1800")},  {"queryPayStatus", QStringLiteral("2")},
        {"cancelPayment", QStringLiteral("5")},      {"finishOrder", QStringLiteral("3")},
        {"listPayList", QStringLiteral("OP1,OP2")},  {"orderDetail", QStringLiteral("N7 2500")},
        {"listPrintFlow", QStringLiteral("F1 3")},   {"listPrintedFlow", QStringLiteral("2")},
        {"verificationCouponFirstList", QStringLiteral("VR1 2")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QString::fromLatin1(c.path);
        server.setReply(path, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), c.payload));
        EXPECT_EQ(start(c.call()).wait(), expected.at(c.name));

        // A failure reply whose payload does not fit the record still reports the server's code.
        json misfit = c.payload;
        // Puts a string where the record expects an object or an array. The "detail" entry is
        // chosen if the payload has one, otherwise "rows"; for placeOrder, which has neither, the
        // assignment adds a "rows" entry.
        misfit[misfit.contains("detail") ? "detail" : "rows"] = "not a record";
        server.setReply(path, FakeReply::envelope(QStringLiteral("E42"), QStringLiteral("no"), misfit));
        // These two return a plain optional, so their failure shows as "null". The others must
        // report "E42", the server's own code, and not an error about the shape of the payload.
        const bool optionalForm = c.name == std::string("listPrintedFlow")
                                  || c.name == std::string("verificationCouponFirstList");
        EXPECT_EQ(start(c.call()).wait(), optionalForm ? QStringLiteral("null") : QStringLiteral("error E42"));
    }
}

// A payment body holds the customer's payment code: it is sent, but no log line carries it, whether
// the server takes the payment or refuses it.
TEST_F(NetworkRepositoryTest, NoLogLineCarriesAFirstPayBody)
{
    // The payment code and the two ids are distinctive texts, so finding one of them in a log line
    // can only mean that part of this body was written there.
    const RequestFirstPay request({.amount = 1800,
                                   .busiOrderId = QStringLiteral("BO-LOG"),
                                   .cashierType = QStringLiteral("2"),
                                   .countryDialCode = QStringLiteral("86"),
                                   .payType = std::nullopt,
                                   .paymentName = QStringLiteral("scan"),
                                   .paymentNameId = QStringLiteral("PM-2"),
                                   .requestPayId = QStringLiteral("RQ-LOG"),
                                   .tel = QString(),
                                   .authCode = QStringLiteral("134567890123456789")});
    const QString body = requestFirstPayToJson(request);
    for (const bool accepted : {true, false}) {
        SCOPED_TRACE(accepted ? "paid" : "refused");
        // Made anew for each round and before the call, so it holds the lines of this payment
        // alone, and a failure names the right round.
        LogCapture capture;
        server.setReply(QStringLiteral("shop/tessaryBusi/v1/firstPayPay"),
                        accepted ? FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                       json{{"detail", {{"payStatus", "2"}}}})
                                 : FakeReply::envelope(QStringLiteral("E77"), QStringLiteral("refused")));
        auto result = start(PayFirstOrderApi::instance().firstPayPay(body)).wait();
        EXPECT_EQ(result.has_value(), accepted);
        // Shows that the complete body, with the code in it, did go out; its absence from the log
        // is then a matter of logging and not of sending.
        EXPECT_EQ(server.lastRequest().bodyText(), body);
        for (const QString &line : capture.lines()) {
            // Looks for three separate values, so a line that leaves out the code but still prints
            // the rest of the body fails as well.
            EXPECT_FALSE(line.contains(QStringLiteral("134567890123456789"))) << line.toStdString();
            EXPECT_FALSE(line.contains(QStringLiteral("BO-LOG"))) << line.toStdString();
            EXPECT_FALSE(line.contains(QStringLiteral("RQ-LOG"))) << line.toStdString();
        }
    }
}

// ---- settle-amount refresh -----------------------------------------------------------------------

TEST_F(NetworkRepositoryTest, SettleAmountRefreshOfTheTableScreen)
{
    struct Case {
        // Selects the branch below. "goodsRefundWithoutOrder" and "goodsRefundUnreadable" are
        // goodsRefund with other bodies.
        const char *op;
        bool succeed;
        bool dinner;
        bool tableScreen;
        // The order ids expected to reach singleTableCalculateSettleAmount, in order; an empty
        // list means that no refresh may happen.
        QStringList refreshed;
    };
    const QStringList b1{QStringLiteral("B1")};
    // The refresh needs dinner mode and a registered table screen together. The payment list and
    // the cashier discount then ask for it even when the server refuses, while a goods refund does
    // so only on success and only if its body names an order. placeOrder stands for the operations
    // that do not ask for it.
    const std::vector<Case> cases = {
        {"queryPayList", true, true, true, b1},
        {"queryPayList", false, true, true, b1},
        {"queryPayList", true, false, true, {}},
        {"queryPayList", true, true, false, {}},
        {"operateCashierDiscount", true, true, true, b1},
        {"operateCashierDiscount", false, true, true, b1},
        {"operateCashierDiscount", true, false, true, {}},
        {"goodsRefund", true, true, true, b1},
        {"goodsRefund", false, true, true, {}},
        {"goodsRefund", true, true, false, {}},
        {"goodsRefundWithoutOrder", true, true, true, {}},
        // The order id is read through the request record: a body it refuses names no order.
        {"goodsRefundUnreadable", true, true, true, {}},
        {"placeOrder", true, true, true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.op) + (c.succeed ? " ok" : " failed") + (c.dinner ? " dinner" : " fast food")
                     + (c.tableScreen ? " table screen" : ""));
        QStringList refreshed;
        auto &hooks = RepositoryHooks::instance();
        // These hooks refer to locals of this pass, so they are set again on every pass before the
        // call starts.
        hooks.isDinnerMode = [&c] { return c.dinner; };
        hooks.tableScreenRegistered = [&c] { return c.tableScreen; };
        hooks.singleTableCalculateSettleAmount = [&refreshed](const QString &id) { refreshed << id; };
        server.setDefaultReply(c.succeed ? FakeReply::envelope(QStringLiteral("00"))
                                         : FakeReply::envelope(QStringLiteral("E1"), QStringLiteral("no")));
        // Turned into a std::string so that == compares the characters and not the addresses of
        // two literals.
        const std::string op = c.op;
        if (op == "queryPayList")
            start(DineInCheckoutApi::instance().queryPayList(QStringLiteral("B1"))).wait();
        else if (op == "operateCashierDiscount")
            start(DineInCheckoutApi::instance().operateCashierDiscount(json{{"source", "2"}, {"busiOrderId", "B1"}})).wait();
        else if (op == "goodsRefund")
            start(TableOrderApi::instance().goodsRefund(QStringLiteral(R"({"busiOrderId":"B1","goodsList":[]})"))).wait();
        else if (op == "goodsRefundUnreadable")
            start(TableOrderApi::instance().goodsRefund(QStringLiteral(R"({"busiOrderId":"B1","goodsList":{"itemId":"I1"}})"))).wait();
        else if (op == "goodsRefundWithoutOrder")
            start(TableOrderApi::instance().goodsRefund(QStringLiteral(R"({"busiOrderId":"","goodsList":[]})"))).wait();
        else
            start(TableOrderApi::instance().placeOrder(QStringLiteral("B1"), std::nullopt, QStringLiteral("1"), QStringLiteral("1"),
                                                       std::nullopt, QStringLiteral("T1")))
                .wait();
        // Compares the whole list, so a refresh made twice for the same order fails just as a
        // missing one does.
        EXPECT_EQ(refreshed, c.refreshed);
    }
}

// ---- downloads -----------------------------------------------------------------------------------

TEST_F(NetworkRepositoryTest, ExportWaitsThirtySecondsForDataWhereOtherDownloadsWaitTen)
{
    QTemporaryDir dir;
    // The server takes the requests but does not answer, so it is the limit on waiting for data
    // that has to end both calls.
    server.setDefaultReply(FakeReply::hang());
    auto exported = start(DownloadApi::instance().exportExcelUrl(QStringLiteral("order/orderSale/v1/exportCreditListList"),
                                                                 dir.filePath(QStringLiteral("credit.xlsx")), nullptr,
                                                                 json{{"shopId", "S1"}}, {}));
    auto downloaded = start(DownloadApi::instance().downloadExcelUrl(QStringLiteral("shop/tessaryBusi/v1/exportSpuStatistics"),
                                                                     dir.filePath(QStringLiteral("spu.xlsx")), json{{"shopId", "S1"}},
                                                                     nullptr, {}));
    // Waits in real time until both requests have arrived. The clock may move only after that,
    // otherwise the time would pass while a call is still connecting and the limit on data would
    // not be what is measured.
    ASSERT_TRUE(until([&] { return server.requestCount() == 2; }));
    // At 10000 ms the ordinary download has reached its limit and the export has not. Waiting for
    // the first also turns the event loop, which gives the export the chance to end too early and
    // be caught.
    clock.advance(10000);
    EXPECT_FALSE(downloaded.wait().has_value());
    EXPECT_FALSE(exported.done());
    // 10000 + 19999 = 29999 ms, one short of the export's limit. The last millisecond brings it to
    // 30000, so the two checks fix the limit exactly.
    clock.advance(19999);
    EXPECT_FALSE(exported.done());
    clock.advance(1);
    EXPECT_FALSE(exported.wait().has_value());
}

} // namespace
