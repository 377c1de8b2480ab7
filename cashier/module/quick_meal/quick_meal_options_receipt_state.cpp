/*
 * Turns the shared held-order list into display data for the panel and carries out its delete,
 * retrieve and close actions. The list and the selected index sit in one notifier, which the panel
 * and the delete dialog's adapter both read and change, so a change made through either one
 * reaches the panel by the notifier's signal. Retrieving runs in a fixed order: a non-empty cart
 * is put aside, the chosen order goes into the cart, and its entry is then removed.
 */
#include "module/quick_meal/quick_meal_options_receipt_state.h"

#include "pub/provider/currency_symbol.h"
#include "module/options/options_line_session.h"
#include "module/quick_meal/quick_meal_operation_panel_utils.h"
#include "module/quick_meal/quick_meal_providers.h"
#include "pub/ext/int_formating.h"
#include "pub/log/log_work.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "utils/app_clock.h"

#include <QPointer>

namespace {

QuickMealReceiptTakeOrderListNotifier &qmHeld() { return QuickMealReceiptTakeOrderListNotifier::instance(); }

QString qmHeldSymbol()
{
    const QString symbol = CurrencySymbol::instance().symbol();
    return symbol.isEmpty() ? CurrencySymbol::defaultSymbol : symbol;
}

// The amount is formatted only when present, after the currency symbol.
QString qmHeldMoney(std::optional<qint64> fen) { return qmHeldSymbol() + (fen ? IntFormating::currencyFormatWithDef(fen) : QString()); }

} // namespace

// ---- the delete confirmation's view of the held orders ----------------------------------------------

QuickMealHeldOrderList &QuickMealHeldOrderList::instance()
{
    static QuickMealHeldOrderList list;
    return list;
}

int QuickMealHeldOrderList::count() const { return qmHeld().count(); }
int QuickMealHeldOrderList::selectedIndex() const { return qmHeld().selectIndex(); }

void QuickMealHeldOrderList::deleteAt(int index)
{
    // An index outside 0 to count - 1 is ignored. The order is copied out first, so the delete
    // call does not receive a reference into the list it changes.
    if (index >= 0 && index < qmHeld().count()) {
        const TakeOrderList held = qmHeld().list().at(index);
        qmHeld().deleteReceiptTakeOrderList(held);
    }
}

void QuickMealHeldOrderList::setSelectedIndex(int index) { qmHeld().setSelectIndex(index); }

void QuickMealHeldOrderList::closePanel()
{
    OverlayManager::instance().closeByTag(QString::fromLatin1(QuickMealOptionsReceiptContainerState::tag));
}

// ---- the panel --------------------------------------------------------------------------------------

QuickMealOptionsReceiptContainerState::QuickMealOptionsReceiptContainerState(QObject *parent) : QObject(parent)
{
    // One signal serves all four properties, so a change of list, selection or currency symbol
    // makes QML read them all again.
    connect(&qmHeld(), &QuickMealNotifier::changed, this, &QuickMealOptionsReceiptContainerState::changed);
    connect(&CurrencySymbol::instance(), &CurrencySymbol::symbolChanged, this, &QuickMealOptionsReceiptContainerState::changed);
}

int QuickMealOptionsReceiptContainerState::selectedIndex() const { return qmHeld().selectIndex(); }
bool QuickMealOptionsReceiptContainerState::hasOrders() const { return qmHeld().count() > 0; }

QVariantList QuickMealOptionsReceiptContainerState::cards() const
{
    QVariantList out;
    const QList<TakeOrderList> &orders = qmHeld().list();
    for (qsizetype i = 0; i < orders.size(); ++i) {
        const TakeOrderList &order = orders.at(i);
        // The total is optional: without one the card shows the currency symbol alone, whereas a
        // line without an amount in lines() shows empty text.
        const std::optional<qint64> total = order.allStatisticGoods.allRealPriceSum;
        // Positions count from 1 while the selection counts from 0, so with selectIndex 0 the card
        // marked selected reads "1".
        out << QVariantMap{{QStringLiteral("position"), QString::number(i + 1)},
                           {QStringLiteral("total"), qmHeldMoney(total)},
                           {QStringLiteral("time"), order.holdTime},
                           {QStringLiteral("selected"), i == qmHeld().selectIndex()}};
    }
    return out;
}

QVariantList QuickMealOptionsReceiptContainerState::lines() const
{
    QVariantList out;
    const int at = qmHeld().selectIndex();
    // Covers an empty list too: index 0 with count 0 gives no lines.
    if (at < 0 || at >= qmHeld().count())
        return out;
    for (const GoodsInfo &line : qmHeld().list().at(at).goodsList) {
        // A line held before any calculation has no totals: it shows no amount.
        const std::optional<qint64> amount = line.statisticGoods ? line.statisticGoods->allRealPriceSum : std::nullopt;
        out << QVariantMap{{QStringLiteral("name"), optionsNameOf(line)},
                           {QStringLiteral("num"), QString::number(line.num.value_or(0))},
                           {QStringLiteral("amount"), amount ? qmHeldMoney(amount) : QString()}};
    }
    return out;
}

void QuickMealOptionsReceiptContainerState::selectCard(int index) { qmHeld().setSelectIndex(index); }

void QuickMealOptionsReceiptContainerState::bottomButtonArea() { OverlayManager::instance().closeAllAttached(); }

void QuickMealOptionsReceiptContainerState::close() { OverlayManager::instance().closeByTag(QString::fromLatin1(tag)); }

QCoro::Task<> QuickMealOptionsReceiptContainerState::deleteTask()
{
    co_await DialogUtils::showDeleteOrderDialog(qmHeld().selectIndex(), &QuickMealHeldOrderList::instance());
}

QCoro::Task<> QuickMealOptionsReceiptContainerState::retrieveTask()
{
    // The panel can be destroyed while the task is suspended; the QPointer then becomes null,
    // which is checked below.
    QPointer<QuickMealOptionsReceiptContainerState> self(this);
    // An empty cart is skipped, so no order without lines is put aside.
    if (QuickMealCartState::instance().goodsCount() > 0)
        co_await QuickMealOperationPanelUtils::depositReceiptTask();
    const int at = qmHeld().selectIndex();
    // Without a valid selection the task ends here: the panels stay open, and a cart already put
    // aside stays held.
    if (at < 0 || at >= qmHeld().count())
        co_return;
    // A copy, because the list may change during the wait and the same order is needed afterwards
    // for the removal.
    const TakeOrderList held = qmHeld().list().at(at);
    co_await QuickMealOperationPanelUtils::receiptGoodsInfo(held);
    if (!self) {
        LogWork::writeLog(QStringLiteral("QuickMealOptionsReceiptContainer: the view is gone, the held-order list is left as it "
                                         "is: the panel closed while the order came back"),
                          LogErrorType::exceptionError);
    } else {
        qmHeld().deleteReceiptTakeOrderList(held);
        // Removal shifts the later entries, so the selection returns to the first card.
        qmHeld().setSelectIndex(0);
    }
    // The timer is bound to the overlay manager and the lambda captures nothing, so it works even
    // when this panel is gone.
    AppClock::singleShot(closeDelayMs, &OverlayManager::instance(), [] { OverlayManager::instance().closeAllAttached(); });
}

#include "moc_quick_meal_options_receipt_state.cpp"
