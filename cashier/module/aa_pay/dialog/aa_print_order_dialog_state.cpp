/*
 * Keeps the ticks as bill ids rather than positions, and reads the bill list afresh from
 * AaPayProviders whenever tiles are built or ticks change. Changes end in changed(), on which QML
 * reads the tiles and both flags again. print() sends the ticked ids, and printAndClose() wraps it
 * for QML.
 */
#include "module/aa_pay/dialog/aa_print_order_dialog_state.h"

#include "intl/messages.h"
#include "module/aa_pay/provider/aa_pay_providers.h"
#include "module/after_account/after_account_shopping_trolley_logic.h"
#include "module/cart_dialogs/cart_dialog_support.h"
#include "net/repository/dine_in_checkout_api.h"

#include <QPointer>
#include <QQuickItem>

AaPrintOrderDialogState::AaPrintOrderDialogState(QObject *parent) : QObject(parent)
{
    // The tiles follow the bill list; a choice of a bill that went stays in the selection.
    connect(&AaPayProviders::instance(), &AaPayProviders::billModelListChanged, this, &AaPrintOrderDialogState::changed);
    // _allSelected starts as false, so this first toggle ticks every bill.
    selectAllBill();
}

QVariantList AaPrintOrderDialogState::getListItem() const
{
    QVariantList out;
    for (const BillData &bill : AaPayProviders::instance().billModelList())
        out << QVariantMap{{QStringLiteral("label"), AaPayProviders::billLabel(bill.billName)},
                           {QStringLiteral("selected"), _selected.contains(bill.billId.value_or(QString()))}};
    return out;
}

void AaPrintOrderDialogState::selectAllBill()
{
    // The flag decides, not the ticks: with two of three bills ticked it is false, so the call
    // ticks all three, and the next call clears them.
    if (_allSelected) {
        _allSelected = false;
        _selected.clear();
    } else {
        _allSelected = true;
        _selected.clear();
        for (const BillData &bill : AaPayProviders::instance().billModelList())
            _selected << bill.billId.value_or(QString());
    }
    Q_EMIT changed();
}

void AaPrintOrderDialogState::toggleBill(int index)
{
    const QList<BillData> &bills = AaPayProviders::instance().billModelList();
    if (index < 0 || index >= bills.size())
        return;
    const QString id = bills.at(index).billId.value_or(QString());
    if (_selected.contains(id)) {
        _selected.removeOne(id);
        _allSelected = false;
    } else {
        _selected << id;
        // Ticking the last of three bills by hand gives 3 == 3, so the next selectAllBill()
        // clears.
        if (_selected.size() == bills.size())
            _allSelected = true;
    }
    Q_EMIT changed();
}

void AaPrintOrderDialogState::toggleWholeOrder()
{
    _wholeOrder = !_wholeOrder;
    Q_EMIT changed();
}

QCoro::Task<bool> AaPrintOrderDialogState::print()
{
    entity::Json bills = entity::Json::array();
    for (const QString &id : _selected)
        bills.push_back(id.toStdString());
    // to() is reached only once the logic is registered; otherwise the order id goes out empty.
    const QString orderId = AfterAccountShoppingTrolleyLogic::isRegistered()
                                ? AfterAccountShoppingTrolleyLogic::to()->busiOrderId.value_or(QString())
                                : QString();
    co_return co_await DineInCheckoutApi::instance().printPostOrderBillPreviewTicket(bills, orderId, _wholeOrder);
}

void AaPrintOrderDialogState::printAndClose(QQuickItem *view)
{
    // The pointers are parameters, not captures: a coroutine copies its parameters into its frame,
    // while captures would end with this temporary lambda at the first suspension.
    [](QPointer<AaPrintOrderDialogState> self, QPointer<QQuickItem> item) -> QCoro::Task<> {
        if (!self)
            co_return;
        const bool printed = co_await self->print();
        // The view may be destroyed during the wait, hence the check on item; after a failed print
        // the dialog stays open with its ticks.
        if (printed && item)
            cart_dialogs::closeDialogOf(item, QVariant());
    }(QPointer<AaPrintOrderDialogState>(this), QPointer<QQuickItem>(view));
}

#include "moc_aa_print_order_dialog_state.cpp"
