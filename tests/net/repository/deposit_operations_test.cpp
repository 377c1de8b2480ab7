#include "net/network_repository_fixture.h"
#include "net/network_repository_records.h"
#include "net/repository/deposit_api.h"

using namespace repotest;

namespace {

// The orders whose table the deposit binding asked to recompute, in the case that runs.
QStringList &depositRefreshedOrders()
{
    static QStringList orders;
    return orders;
}

// "dinner": the shop sells dine-in; "tableScreen": the table screen's controller is registered.
void depositPrepare(const json &testCase, NetworkRepositoryTest &)
{
    auto &hooks = RepositoryHooks::instance();
    const bool dinner = testCase.value("dinner", false);
    const bool tableScreen = testCase.value("tableScreen", false);
    hooks.isDinnerMode = [dinner] { return dinner; };
    hooks.tableScreenRegistered = [tableScreen] { return tableScreen; };
    hooks.singleTableCalculateSettleAmount = [](const QString &id) { depositRefreshedOrders() << id; };
}

void depositRestore(NetworkRepositoryTest &)
{
    auto &hooks = RepositoryHooks::instance();
    hooks.isDinnerMode = nullptr;
    hooks.tableScreenRegistered = nullptr;
    hooks.singleTableCalculateSettleAmount = nullptr;
}

// The result, and which tables were asked to recompute the amount left to settle.
template <class Result>
QCoro::Task<QString> depositBinding(QCoro::Task<Result> call)
{
    depositRefreshedOrders().clear();
    const Result ok = co_await std::move(call);
    const QStringList refreshed = depositRefreshedOrders();
    co_return describe(ok) + QStringLiteral(", settle-amount refresh ")
        + (refreshed.isEmpty() ? QStringLiteral("none") : refreshed.join(QLatin1Char(',')));
}

const OperationTable &depositOperations()
{
    static const OperationTable table = {
        AREA_OP(DepositApi, placeDepositOrder,
                placeDepositOrder(a.n("amount"), a.t("authCode"), a.t("busiOrderId"), a.t("cashierType"),
                                  a.t("customerName"), a.t("customerPhoneCountryDialCode"), a.t("customerPhoneNo"),
                                  a.t("paperVoucherNo"), a.t("payType"), a.t("paymentName"), a.t("paymentNameId"),
                                  a.t("remark"), a.t("requestPayId"), a.t("type"))),
        AREA_OP(DepositApi, queryDepositOrderPayStatus, queryDepositOrderPayStatus(a.t("depositId"), a.t("payId"), a.t("requestPayId"))),
        AREA_OP(DepositApi, closeDepositOrder, closeDepositOrder(a.t("depositId"), a.t("payId"))),
        AREA_OP(DepositApi, listDeposit, listDeposit(a.t("createUser"), a.t("endTime"), a.n("limit"), a.n("offset"), a.t("queryParam"),
                                         a.t("startTime"), a.t("status"))),
        AREA_OP(DepositApi, queryDepositDetail, queryDepositDetail(a.t("depositId"))),
        AREA_OP(DepositApi, refundDeposit, refundDeposit(a.t("depositId"), a.t("refundAll"), a.on("refundAmount"), a.t("refundReason"),
                                             a.t("refundType"))),
        AREA_OP(DepositApi, transferDeposit, transferDeposit(a.t("depositId"))),
        AREA_OP(DepositApi, queryDepositListInPay, queryDepositListInPay(a.t("searchParam"))),
        {"orderBindDeposit",
         [](Args &a) -> QCoro::Task<QString> {
             co_return co_await depositBinding(DepositApi::instance().orderBindDeposit(a.t("busiOrderId"), a.t("depositId")));
         }},
        {"orderUnBindDeposit",
         [](Args &a) -> QCoro::Task<QString> {
             co_return co_await depositBinding(DepositApi::instance().orderUnBindDeposit(a.t("busiOrderId"), a.t("depositId")));
         }},
    };
    return table;
}

const bool kDepositCasesAdded =
    addCaseTable({"net/repository/deposit", &depositOperations, &depositPrepare, &depositRestore});

} // namespace
