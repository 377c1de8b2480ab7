/*
 * Sends the split operations for the stored order id and carries the replies into AaPayProviders.
 * Edits go through _edit, which sets the busy flag, awaits _handle, clears the flag and passes the
 * reply to setData. Cancelling and confirming go through _leave, which stays busy until a
 * registered checkout has been read again and then closes the editor. aaOrderView loads the split
 * the editor starts from. When one of these gets no usable reply it answers false and leaves the
 * stored split as it was.
 */
#include "module/aa_pay/provider/aa_pay_split_optional_notifier.h"

#include "pub/entity/codes/aa_handle_type.h"
#include "pub/entity/codes/split_bill_pay_status.h"
#include "pub/widget/navigation/app_navigator.h"
#include "module/aa_pay/provider/aa_pay_providers.h"
#include "module/after_account/after_account_cashier_logic.h"
#include "module/after_payment_home/table/list_cashier_table_logic.h"
#include "net/repository/dine_in_checkout_api.h"
#include "pub/log/log_work.h"

#include <QPointer>

namespace {
const QString editorRoute = QStringLiteral("/splitGoodsView");

entity::Json textArray(const QStringList &texts)
{
    entity::Json out = entity::Json::array();
    for (const QString &t : texts)
        out.push_back(t.toStdString());
    return out;
}

// No reply and an unreadable one both come out as none, so callers test once; only the unreadable
// one is logged here.
std::optional<ReturnPreviewPostOrderBillEntity> readSplit(const std::optional<entity::Json> &reply)
{
    if (!reply)
        return std::nullopt;
    auto read = ReturnPreviewPostOrderBillEntity::fromJson(*reply);
    if (!read) {
        LogWork::writeLog(QStringLiteral("split bill: unreadable reply"), LogErrorType::logic);
        return std::nullopt;
    }
    return std::move(*read);
}

// The table screen's mark of the checkout's table: split or not.
void markTable(bool split)
{
    if (ListCashierTableLogic::isRegistered())
        ListCashierTableLogic::to()->updateaABillFlag(split ? QStringLiteral("1") : QStringLiteral("0"));
}

AaGoodsLines unassignedOf(const ReturnPreviewPostOrderBillEntity &reply)
{
    if (reply.allocatedBill && reply.allocatedBill->goodsList)
        return AaPayProviders::makeLines(*reply.allocatedBill->goodsList);
    // A reply without goods gives an empty list and not a null one, since null stands for lines
    // not loaded yet.
    return AaPayProviders::makeLines({});
}
} // namespace

AaPaySplitOptionalNotifier &AaPaySplitOptionalNotifier::instance()
{
    static AaPaySplitOptionalNotifier *notifier = new AaPaySplitOptionalNotifier();
    return *notifier;
}

bool AaPaySplitOptionalNotifier::_begin()
{
    // The test and the set have no await between them, so a second tap cannot slip in. Each true
    // answer must be matched by one _end(), or every later operation is ignored.
    if (_busy) {
        LogWork::writeLog(QStringLiteral("split bill: an operation is under way, tap ignored"), LogErrorType::logic);
        return false;
    }
    _busy = true;
    Q_EMIT busyChanged();
    return true;
}

void AaPaySplitOptionalNotifier::_end()
{
    _busy = false;
    Q_EMIT busyChanged();
}

QCoro::Task<std::optional<ReturnPreviewPostOrderBillEntity>>
AaPaySplitOptionalNotifier::_handle(QString handleType, QStringList itemIds, QString billId, QStringList billIds,
                                    bool items, bool bills)
{
    DineInCheckoutApi::HandlePostOrderBillOptions options;
    // The two flags, not the contents of the lists, decide which options are filled: with `items`
    // set, an empty itemIds is still passed as an empty array.
    if (items) {
        options.subBillId = billId;
        options.itemList = textArray(itemIds);
    }
    if (bills)
        options.removebillList = textArray(billIds);
    // A copy, because the provider's id may be replaced while the reply is awaited.
    const QString orderId = AaPayProviders::instance().aaPayBusiOrderId();
    const std::optional<entity::Json> reply =
        co_await DineInCheckoutApi::instance().handlePostOrderBill(orderId, handleType, std::move(options));
    co_return readSplit(reply);
}

QCoro::Task<bool> AaPaySplitOptionalNotifier::_edit(QString handleType, QStringList itemIds, QString billId,
                                                    QStringList billIds, bool items, bool bills)
{
    if (!_begin())
        co_return false;
    const std::optional<ReturnPreviewPostOrderBillEntity> reply =
        co_await _handle(handleType, std::move(itemIds), std::move(billId), std::move(billIds), items, bills);
    // Cleared before the reply is looked at, so a failed operation frees the editor too. Listeners
    // to busyChanged still see the former split at this moment.
    _end();
    if (!reply)
        co_return false;
    if (handleType == AaHandleType::addGoods)
        AaPayProviders::instance().clearList();
    setData(*reply);
    co_return true;
}

QCoro::Task<bool> AaPaySplitOptionalNotifier::addGoodsSplitOrder(QStringList itemIds, QString billId)
{
    return _edit(AaHandleType::addGoods, std::move(itemIds), std::move(billId), {}, true, false);
}

QCoro::Task<bool> AaPaySplitOptionalNotifier::removeGoodsSplitOrder(QStringList itemIds, QString billId)
{
    return _edit(AaHandleType::removeGoods, std::move(itemIds), std::move(billId), {}, true, false);
}

// Both flags keep their default of false, so only the order id and the operation type are filled
// in.
QCoro::Task<bool> AaPaySplitOptionalNotifier::addSplitOrder() { return _edit(AaHandleType::addBill); }

QCoro::Task<bool> AaPaySplitOptionalNotifier::deleteSplitGoods(QStringList billIds)
{
    return _edit(AaHandleType::deleteBills, {}, {}, std::move(billIds), false, true);
}

QCoro::Task<bool> AaPaySplitOptionalNotifier::editSplitOrder() { return _edit(QStringLiteral("8")); }

void AaPaySplitOptionalNotifier::_closeEditor()
{
    AppNavigator &navigator = AppNavigator::instance();
    // Pops only when the editor is the current route; an operation started from another page must
    // not close that page.
    if (navigator.currentRoute() == editorRoute)
        navigator.pop();
}

QCoro::Task<bool> AaPaySplitOptionalNotifier::_leave(QString handleType, bool split)
{
    if (!_begin())
        co_return false;
    const std::optional<ReturnPreviewPostOrderBillEntity> reply = co_await _handle(handleType, {}, {}, {}, false, false);
    if (!reply) {
        _end();
        co_return false;
    }
    // A confirmed split is flagged and marked before the checkout is read again, so preOrderInfo()
    // already runs with the order known as split. A cancelled one is marked only after that
    // reading.
    if (split) {
        AaPayProviders::instance().setAaPayBillFlag(true);
        markTable(true);
    }
    if (AfterAccountCashierLogic::isRegistered()) {
        QPointer<AfterAccountCashierLogic> checkout(AfterAccountCashierLogic::to());
        co_await checkout->preOrderInfo();
    }
    if (!split)
        markTable(false);
    // Held through the reload, so no other operation starts while the checkout is still being
    // read.
    _end();
    _closeEditor();
    co_return true;
}

QCoro::Task<bool> AaPaySplitOptionalNotifier::aaCancelSplit() { return _leave(QStringLiteral("6"), false); }

QCoro::Task<bool> AaPaySplitOptionalNotifier::aaConfirmSplit() { return _leave(QStringLiteral("7"), true); }

void AaPaySplitOptionalNotifier::backSplitOrder()
{
    DineInCheckoutApi::HandlePostOrderBillOptions options;
    options.showLoading = false;
    // Passed to the lambda as parameters, which the coroutine keeps in its own frame. Captures
    // would be gone with the temporary lambda while the request is still under way.
    const QString orderId = AaPayProviders::instance().aaPayBusiOrderId();
    // Sent and forgotten: the editor has already gone and nothing waits for the answer.
    [](QString id, QString type, DineInCheckoutApi::HandlePostOrderBillOptions o) -> QCoro::Task<> {
        (void)co_await DineInCheckoutApi::instance().handlePostOrderBill(id, type, std::move(o));
    }(orderId, QStringLiteral("9"), std::move(options));
}

QCoro::Task<bool> AaPaySplitOptionalNotifier::aaOrderView()
{
    if (!_begin())
        co_return false;
    const QString orderId = AaPayProviders::instance().aaPayBusiOrderId();
    const std::optional<entity::Json> raw = co_await DineInCheckoutApi::instance().previewPostOrderBill(orderId);
    _end();
    const std::optional<ReturnPreviewPostOrderBillEntity> reply = readSplit(raw);
    if (!reply)
        co_return false;
    AaPayProviders &p = AaPayProviders::instance();
    p.setAaPayGoodsLines(unassignedOf(*reply));
    p.clearList();
    const AaBillList bills = AaPayProviders::makeBills(reply->orderBillList.value_or(QList<BillData>()));
    // This emits before the old list is set below, so a listener that asks editorChanged() at this
    // point can still get true.
    p.setOrderBillList(bills);
    // With no bill list the old list is an empty list of its own, so leaving asks first.
    p.setOldOrderBillList(reply->orderBillList ? bills : AaPayProviders::makeBills({}));
    // Moves on only from a paid first bill: paid, paid, unpaid selects index 2. When the first
    // bill is not paid, or all are, the index stays as it was.
    if (!bills->isEmpty() && bills->first().payStatus == SplitBillPayStatus::paid) {
        for (int i = 0; i < bills->size(); ++i)
            if (bills->at(i).payStatus != SplitBillPayStatus::paid) {
                p.setBillSwitchOrder(i);
                break;
            }
    }
    co_return true;
}

void AaPaySplitOptionalNotifier::setData(const ReturnPreviewPostOrderBillEntity &reply)
{
    AaPayProviders &p = AaPayProviders::instance();
    p.setAaPayGoodsLines(unassignedOf(reply));
    // New lines: no row shows the old ticks, so none are kept that the add button would send.
    p.clearList();
    // The old list is left alone, so editorChanged() answers true from here on.
    p.setOrderBillList(AaPayProviders::makeBills(reply.orderBillList.value_or(QList<BillData>())));
    const int n = int(p.orderBillList()->size());
    // Fewer bills can leave the index past the end: index 3 with three bills left becomes 2. An
    // index of none stays none unless there are no bills at all.
    const std::optional<int> i = p.billSwitchOrder();
    if (n == 0)
        p.setBillSwitchOrder(0);
    else if (i && *i > n - 1)
        p.setBillSwitchOrder(n - 1);
}

#include "moc_aa_pay_split_optional_notifier.cpp"
