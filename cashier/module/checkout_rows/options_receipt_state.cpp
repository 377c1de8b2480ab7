/*
 * Turns the held orders of TakeOrderLogic into rows for QML and passes the panel's taps back to
 * it. Each changed signal of the logic runs _redraw, which copies the selected position and emits
 * this object's own changed, so that QML reads the cards and lines anew. cancel and close go to
 * the counter port instead, asked for at each call because it may be absent.
 */
#include "module/checkout_rows/options_receipt_state.h"

#include "pub/provider/currency_symbol.h"
#include "module/options/options_line_session.h"
#include "module/take_order/take_order_logic.h"
#include "pub/ext/int_formating.h"
#include "pub/widget/dialog/dialog_utils.h"

namespace {
QString heldMoneyText(std::optional<qint64> fen)
{
    return CurrencySymbol::instance().symbol() + IntFormating::currencyFormatWithDef(fen);
}
} // namespace

OptionsReceiptContainerState::OptionsReceiptContainerState(QObject *parent)
    : QObject(parent), _takeOrderLogic(TakeOrderLogic::to())
{
    if (_takeOrderLogic)
        connect(_takeOrderLogic.data(), &TakeOrderLogic::changed, this, &OptionsReceiptContainerState::_redraw);
    // Takes over the position that was selected before the panel existed; the signal only tells of
    // later moves.
    _redraw();
}

void OptionsReceiptContainerState::_redraw()
{
    _selectedIndex = _takeOrderLogic ? _takeOrderLogic->selectPos() : 0;
    Q_EMIT changed();
}

bool OptionsReceiptContainerState::hasOrders() const { return _takeOrderLogic && _takeOrderLogic->count() > 0; }

QVariantList OptionsReceiptContainerState::cards() const
{
    QVariantList out;
    if (!_takeOrderLogic)
        return out;
    const QList<TakeOrderList> &orders = _takeOrderLogic->takeOrderList();
    for (qsizetype i = 0; i < orders.size(); ++i) {
        const TakeOrderList &order = orders.at(i);
        // Positions count from 1 on the card but from 0 in _selectedIndex: the order at i = 2
        // shows "3".
        out << QVariantMap{{QStringLiteral("position"), QString::number(i + 1)},
                           {QStringLiteral("total"), heldMoneyText(order.allStatisticGoods.allRealPriceSum)},
                           {QStringLiteral("time"), order.holdTime},
                           {QStringLiteral("selected"), i == _selectedIndex}};
    }
    return out;
}

QVariantList OptionsReceiptContainerState::lines() const
{
    QVariantList out;
    // The copied index may not fit the list: with two held orders, -1 or 2 gives no lines, where
    // at() would fail.
    if (!_takeOrderLogic || _selectedIndex < 0 || _selectedIndex >= _takeOrderLogic->count())
        return out;
    for (const GoodsInfo &line : _takeOrderLogic->takeOrderList().at(_selectedIndex).goodsList) {
        // A line held before any calculation has no totals: it shows no amount.
        const std::optional<qint64> amount = line.statisticGoods ? line.statisticGoods->allRealPriceSum : std::nullopt;
        out << QVariantMap{{QStringLiteral("name"), optionsNameOf(line)},
                           {QStringLiteral("num"), QString::number(line.num.value_or(0))},
                           {QStringLiteral("amount"), amount ? heldMoneyText(amount) : QString()}};
    }
    return out;
}

void OptionsReceiptContainerState::selectCard(int index)
{
    // _selectedIndex is not written here; it follows when the logic emits changed.
    if (_takeOrderLogic)
        _takeOrderLogic->setSelectPos(index);
}

void OptionsReceiptContainerState::cancel()
{
    if (PayFirstHeldOrderPort *counter = TakeOrderLogic::counter())
        counter->closeOptions();
}

void OptionsReceiptContainerState::close()
{
    if (PayFirstHeldOrderPort *counter = TakeOrderLogic::counter())
        counter->closeHeldOrderPanel();
}

void OptionsReceiptContainerState::deleteOrder() { DialogUtils::showDeleteOrderDialog(_selectedIndex); }

void OptionsReceiptContainerState::retrieve()
{
    if (!_takeOrderLogic)
        return;
    // retrieveOrder takes no index, so the position shown by this panel is written back first.
    _takeOrderLogic->setSelectPos(_selectedIndex);
    _takeOrderLogic->retrieveOrder();
}

#include "moc_options_receipt_state.cpp"
