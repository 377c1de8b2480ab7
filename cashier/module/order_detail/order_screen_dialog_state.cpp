/*
 * Keeps a working selection of order sources and payment names for a filter dialog. The
 * constructor copies the current selection from the shared OrderDetailMainLogic, the two change
 * methods edit the copies, and confirm writes them back. The rows for the view are built afresh on
 * each read by matching the controller's choices against the copies, so one changed signal is
 * enough to refresh ticks and lists together.
 */
#include "module/order_detail/order_screen_dialog_state.h"

#include "module/order_detail/order_detail_main_logic.h"
#include "pub/entity/codes/order_source_type.h"

#include <QVariantMap>

namespace {
QString sourceCode(OrderSourceType type) { return QString(OrderSourceTypes::value(type)); }
} // namespace

OrderScreenDialogState::OrderScreenDialogState(QObject *parent)
    : QObject(parent)
    , _logic(OrderDetailMainLogic::to())
{
    // Without a controller the lists stay empty, the choices are empty too and confirm does
    // nothing.
    if (!_logic)
        return;
    _sourceList = _logic->orderSourceIds();
    _paymentNameList = _logic->paymentNames();
    // These ids are what choosing "all" later copies into the selection.
    for (const SelectedItemInfo &item : _logic->orderSourceList())
        _sourceValues << item.areaId.value_or(QString());
}

QVariantList OrderScreenDialogState::sourceChoices() const
{
    QVariantList out;
    if (!_logic)
        return out;
    for (const SelectedItemInfo &item : _logic->orderSourceList()) {
        const QString id = item.areaId.value_or(QString());
        out << QVariantMap{{QStringLiteral("id"), id},
                           {QStringLiteral("name"), item.name.value_or(QString())},
                           {QStringLiteral("selected"), _sourceList.contains(id)}};
    }
    return out;
}

QVariantList OrderScreenDialogState::paymentChoices() const
{
    QVariantList out;
    if (!_logic)
        return out;
    for (const SelectedItemInfo &item : _logic->paymentItems) {
        const QString name = item.name.value_or(QString());
        // The tick is matched by name, not by id, so two methods with the same name show the same
        // tick.
        out << QVariantMap{{QStringLiteral("id"), item.areaId.value_or(QString())},
                           {QStringLiteral("name"), name},
                           {QStringLiteral("selected"), _paymentNameList.contains(name)}};
    }
    return out;
}

void OrderScreenDialogState::changeSelectedSourceList(const QString &value)
{
    const QString all = sourceCode(OrderSourceType::all);
    if (value == all) {
        // The "all" entry works as a switch: if it is already chosen everything is cleared,
        // otherwise the full list replaces whatever was picked.
        if (_sourceList.contains(all))
            _sourceList.clear();
        else
            _sourceList = _sourceValues;
    } else {
        // Example: with "0", "1", "2" and "3" chosen, tapping "2" leaves "0", "1" and "3"; the
        // three channels are no longer complete, so "0" goes as well and "1" and "3" remain.
        if (_sourceList.contains(value))
            _sourceList.removeAll(value);
        else
            _sourceList << value;
        // The three ordering channels together are every source; "a" takes no part in this.
        const bool every = _sourceList.contains(sourceCode(OrderSourceType::cashier))
                           && _sourceList.contains(sourceCode(OrderSourceType::cashierMini))
                           && _sourceList.contains(sourceCode(OrderSourceType::dinnerScan));
        // "0" is added only when absent, which keeps it from being listed twice.
        if (every && !_sourceList.contains(all))
            _sourceList << all;
        else if (!every)
            _sourceList.removeAll(all);
    }
    Q_EMIT changed();
}

void OrderScreenDialogState::changeSelectedPaymentNameList(const QString &name)
{
    if (_paymentNameList.contains(name))
        _paymentNameList.removeAll(name);
    else
        _paymentNameList << name;
    Q_EMIT changed();
}

void OrderScreenDialogState::confirm()
{
    // Payment names go first and sources second. Both are string lists, so swapping them would
    // still compile.
    if (_logic)
        _logic->setSourceAndPaymentName(_paymentNameList, _sourceList);
}

#include "moc_order_screen_dialog_state.cpp"
