/*
 * Reads and changes go through a guarded pointer to the checkout, so once the checkout is
 * destroyed the getters fall back to empty or subclass values and the setters do nothing. Setting
 * a checkout forwards its update signal as this object's own, and that signal drives the redraw.
 * The static revoke flows take the checkout pointer and the entry by value, so they need nothing
 * from the view that started them.
 */
#include "module/after_account/checkout_bill_detail_state.h"

#include "intl/messages.h"
#include "module/after_account/after_account_cashier_logic.h"
#include "pub/widget/dialog/dialog_handle.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"

namespace {

// Made outside the coroutines: g++ 12 cannot keep a string literal's static data in a coroutine
// frame.
QString wipeOff() { return QStringLiteral("0"); }

} // namespace

CheckoutBillDetailState::CheckoutBillDetailState(QObject *parent) : BillDetailState(parent) {}

QString CheckoutBillDetailState::totalRefusal() const { return _checkout ? _checkout->totalRefusal() : QString(); }

QObject *CheckoutBillDetailState::checkout() const { return _checkout; }

void CheckoutBillDetailState::setCheckout(QObject *checkout)
{
    // An object of another class casts to null and is handled like having no checkout.
    AfterAccountCashierLogic *logic = qobject_cast<AfterAccountCashierLogic *>(checkout);
    if (logic == _checkout)
        return;
    // Without this the former checkout would go on triggering redraws of a view that no longer
    // shows it.
    QObject::disconnect(_updates);
    _checkout = logic;
    if (logic)
        _updates = connect(logic, &AfterAccountCashierLogic::updated, this, &CheckoutBillDetailState::changed);
    Q_EMIT changed();
}

QString CheckoutBillDetailState::busiOrderId() const
{
    const std::shared_ptr<TableInfo> table = _checkout && _checkout->trolleyLogic ? _checkout->trolleyLogic->table() : nullptr;
    return table ? table->busiOrderId.value_or(QString()) : QString();
}

bool CheckoutBillDetailState::discountsLocked() const
{
    if (!_checkout || !_checkout->hasVoucherPayment())
        return false;
    AppToast::showToastCenter(text("cannotChangeDiscountToast"));
    return true;
}

// An unknown discount kind or a checkout that is already gone ends the flow without any message.
QCoro::Task<> CheckoutBillDetailState::revokeByKind(QPointer<AfterAccountCashierLogic> checkout, DiscountInfo entry)
{
    const std::optional<RevokeType> kind = CommonUtils::revokeType(entry.discountType.value_or(QString()));
    if (!checkout || !kind)
        co_return;
    switch (*kind) {
    case RevokeType::singleGoodsDiscount:
        co_await checkout->revokeGoodsDiscount(entry.uniqueId.value_or(QString()));
        break;
    case RevokeType::wholeOrderDiscount:
        co_await checkout->setDiscountTask(std::nullopt);
        break;
    case RevokeType::marketActivity:
        co_await checkout->revokeActId(true);
        break;
    case RevokeType::handZero:
        // The link is shown for a wipe: it reverts it, as the checkout's own list does.
        co_await checkout->operateManualWipe(wipeOff(), 0);
        break;
    case RevokeType::coupon:
        break;
    }
}

QCoro::Task<> CheckoutBillDetailState::askScanRevoke(QPointer<AfterAccountCashierLogic> checkout, PayRowsInfo row)
{
    // The row is copied and the checkout guarded because the answer may come after the view or the
    // checkout has closed.
    std::function<void(DialogHandle &, QString)> confirm = [checkout, row](DialogHandle &handle, QString reason) {
        if (checkout)
            checkout->revokePostOrderScanPay(row, std::move(reason), handle);
    };
    co_await askScanPayRevoke(row, std::move(confirm));
}

BillDetailState::Figures CheckoutBillDetailState::billFigures() const
{
    // The subclass fills the figures first and the checkout's three values then overwrite them, so
    // a subclass cannot change the fold, the receipt switch or the money due.
    Figures figures = shownBillFigures();
    if (_checkout) {
        figures.discountsOpen = _checkout->isOpen;
        figures.printOn = _checkout->canPrintAccountTicket();
        figures.remain = _checkout->unpaidAmount();
    }
    return figures;
}

void CheckoutBillDetailState::setBillDiscountsOpen(bool open)
{
    if (_checkout)
        _checkout->setOpen(open);
}

void CheckoutBillDetailState::setBillPrint(bool on)
{
    if (_checkout)
        _checkout->changePrintAccountTicket(on);
}

#include "moc_checkout_bill_detail_state.cpp"
