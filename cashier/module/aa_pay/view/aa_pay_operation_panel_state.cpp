/*
 * Forwards the operation taps of a split order to the checkout's panel logic once its own payment
 * checks let them through. Gift, return, table change and cancel stop at refusedForPaidBills,
 * which looks at the whole order, while the discount is held back only by payments on the current
 * bill. Reopening the editor asks for staff permission, checks the payments, empties the editor
 * state and then pushes the page. The checks read the split-bill state and the checkout at the
 * moment of the tap; nothing is cached here.
 */
#include "module/aa_pay/view/aa_pay_operation_panel_state.h"

#include "pub/widget/navigation/app_navigator.h"
#include "intl/messages.h"
#include "module/aa_pay/provider/aa_pay_providers.h"
#include "module/aa_pay/provider/aa_pay_split_optional_notifier.h"
#include "module/after_account/after_account_cashier_logic.h"
#include "module/after_account/after_account_operation_panel_logic.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "utils/app_toast.h"

#include <QPointer>

namespace {
// Null while no panel logic is registered; the tap handlers then do nothing.
AccountOperationPanelLogic *panelLogic()
{
    return AccountOperationPanelLogic::isRegistered() ? AccountOperationPanelLogic::to() : nullptr;
}
// Made outside the coroutine: g++ 12 cannot keep a string literal's static data in its frame.
QString updateBillTitle() { return Messages::text(QStringLiteral("account_authorization_updateBill")); }
void panelOpenEditor() { AppNavigator::instance().push(QStringLiteral("/splitGoodsView")); }
} // namespace

AaPayOperationPanelState::AaPayOperationPanelState(QObject *parent) : QObject(parent)
{
    AaPayProviders &split = AaPayProviders::instance();
    connect(&split, &AaPayProviders::billModelListChanged, this, &AaPayOperationPanelState::changed);
    connect(&split, &AaPayProviders::billSwitchBarIndexChanged, this, &AaPayOperationPanelState::changed);
    if (AfterAccountCashierLogic::isRegistered())
        connect(AfterAccountCashierLogic::to(), &AfterAccountCashierLogic::updated, this, &AaPayOperationPanelState::changed);
}

// Needs a filled payList, so an entry that merely exists for the bill does not count as paid here.
bool AaPayOperationPanelState::billIsPay(const BillData *bill)
{
    if (!bill || !AfterAccountCashierLogic::isRegistered())
        return false;
    for (const BillPayList &entry : AfterAccountCashierLogic::to()->billPayList)
        if (entry.billId == bill->billId && entry.payList && !entry.payList->isEmpty())
            return true;
    return false;
}

// Looks at the presence of entries, not at their payList: one entry for any bill refuses the
// operation for the whole order. The toast is part of the answer, so call this on a tap and not
// from a property that is read on redraw.
bool AaPayOperationPanelState::refusedForPaidBills()
{
    if (!AfterAccountCashierLogic::isRegistered() || AfterAccountCashierLogic::to()->billPayList.isEmpty())
        return false;
    AppToast::showToastCenter(
        Messages::text(QStringLiteral("aa_bill_paid_not_operation"), {AfterAccountCashierLogic::to()->getHasPayBillList()}));
    return true;
}

// An index outside the list gives a null bill, which billIsPay answers with false, so the discount
// stays enabled when there is no current bill.
bool AaPayOperationPanelState::discountEnabled() const
{
    const AaPayProviders &split = AaPayProviders::instance();
    const QList<BillData> &bills = split.billModelList();
    const int index = split.billSwitchBarIndex();
    const BillData *current = index >= 0 && index < bills.size() ? &bills.at(index) : nullptr;
    return !billIsPay(current);
}

void AaPayOperationPanelState::giftTapped()
{
    if (!refusedForPaidBills())
        if (AccountOperationPanelLogic *p = panelLogic())
            p->giftTapped();
}

void AaPayOperationPanelState::returnTapped()
{
    if (!refusedForPaidBills())
        if (AccountOperationPanelLogic *p = panelLogic())
            p->returnTapped();
}

void AaPayOperationPanelState::tableChangeTapped()
{
    if (!refusedForPaidBills())
        if (AccountOperationPanelLogic *p = panelLogic())
            p->tableChangeTapped();
}

void AaPayOperationPanelState::cancelOrderTapped()
{
    if (!refusedForPaidBills())
        if (AccountOperationPanelLogic *p = panelLogic())
            p->cancelOrderTapped();
}

void AaPayOperationPanelState::discountTapped()
{
    if (!discountEnabled())
        return;
    if (AccountOperationPanelLogic *p = panelLogic())
        p->discountTapped();
}

void AaPayOperationPanelState::editSplitTapped() { editSplitTask(); }

QCoro::Task<> AaPayOperationPanelState::editSplitTask()
{
    QPointer<AaPayOperationPanelState> self(this);
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(
        updateBillTitle(), StaffPermissionType::updateBill);
    // The payments are checked after the permission answer, because a bill may be paid while the
    // staff dialog is waiting.
    if (!allowed || refusedForPaidBills())
        co_return;
    AaPayProviders &split = AaPayProviders::instance();
    // Null lines make the editor report its goods as not loaded, so the previous split does not
    // show. The bill list is set to an empty list, since the editor dereferences it without a null
    // check.
    split.setAaPayGoodsLines(nullptr);
    split.setOrderBillList(AaPayProviders::makeBills({}));
    (void)co_await AaPaySplitOptionalNotifier::instance().editSplitOrder();
    // The editor opens whether or not editSplitOrder succeeded; its start() runs aaOrderView
    // again.
    panelOpenEditor();
}

#include "moc_aa_pay_operation_panel_state.cpp"
