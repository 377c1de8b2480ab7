/*
 * Feeds the bill bar from the split-bill state and writes a tap back to it as the new current
 * index. Nothing about the bills is stored: the signals of the split state and of the checkout end
 * in changed, and items and selectedIndex are then read again.
 */
#include "module/aa_pay/view/bill_switcher_state.h"

#include "intl/messages.h"
#include "module/aa_pay/provider/aa_pay_providers.h"
#include "module/after_account/after_account_cashier_logic.h"
#include "module/after_account/after_account_shopping_trolley_logic.h"
#include "pub/entity/codes/split_bill_pay_status.h"

#include <algorithm>

BillSwitcherState::BillSwitcherState(QObject *parent) : QObject(parent)
{
    connect(&AaPayProviders::instance(), &AaPayProviders::billModelListChanged, this, [this] {
        _watchCheckout();
        Q_EMIT changed();
    });
    connect(&AaPayProviders::instance(), &AaPayProviders::billSwitchBarIndexChanged, this, &BillSwitcherState::changed);
    _watchCheckout();
}

// Runs again on each bill list change, because the checkout may be registered later than this bar.
// The early return prevents a second connection; when the checkout is destroyed the QPointer turns
// null and the next one is picked up.
void BillSwitcherState::_watchCheckout()
{
    if (_checkout || !AfterAccountCashierLogic::isRegistered())
        return;
    _checkout = AfterAccountCashierLogic::to();
    connect(_checkout, &AfterAccountCashierLogic::updated, this, &BillSwitcherState::changed);
}

bool BillSwitcherState::isPaid(const BillData &bill)
{
    if (bill.payStatus != SplitBillPayStatus::paid)
        return false;
    // Without the checkout no payment is known: the bill's own total decides.
    const qint64 remain = AfterAccountCashierLogic::isRegistered() ? AfterAccountCashierLogic::to()->billRemainMoney(bill)
                                                                   : bill.totalAmount.value_or(0);
    return remain == 0;
}

int BillSwitcherState::selectedIndex() const
{
    // A negative index, as for an order without bills, becomes 0.
    return std::max(AaPayProviders::instance().shownBillIndex(), 0);
}

QVariantList BillSwitcherState::items() const
{
    QVariantList out;
    for (const BillData &bill : AaPayProviders::instance().billModelList())
        out << QVariantMap{{QStringLiteral("name"), AaPayProviders::billLabel(bill.billName)},
                           {QStringLiteral("paid"), isPaid(bill)}};
    return out;
}

void BillSwitcherState::tap(int index)
{
    if (index < 0 || index >= AaPayProviders::instance().billModelList().size())
        return;
    // The cart has one selected position for all bills, so it is reset before the switch; views
    // that redraw on the index change then already read position 0.
    if (AfterAccountShoppingTrolleyLogic::isRegistered())
        AfterAccountShoppingTrolleyLogic::to()->setSelectPos(0);
    AaPayProviders::instance().setBillSwitchBarIndex(index);
}

#include "moc_bill_switcher_state.cpp"
