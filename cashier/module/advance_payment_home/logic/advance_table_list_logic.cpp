/*
 * Lets the cashier put a table and a short order code on an order, either the pay-first cart's or
 * a quick meal's. The isFromQuickMeal flag picks the target: false goes straight to the cart and
 * bill controllers, true goes through the callbacks in QuickMealOrderCodeHooks, where one that is
 * not set is reported and passed over. The table dialog keeps a choice of its own and hands it
 * over in determine; the code dialog does the same in confirm. Leaving through skip calls the
 * target's setSkip and hands over no table or code.
 */
#include "module/advance_payment_home/logic/advance_table_list_logic.h"

#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "intl/messages.h"
#include "module/advance_payment_home/logic/advance_bill_logic.h"
#include "module/advance_payment_home/logic/advance_shopping_trolley_logic.h"
#include "net/network_repository.h"
#include "pub/log/unset_seam_log.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/dialog/dialogs_qml.h"
#include "utils/app_clock.h"

namespace {

void closeDialogOf(QQuickItem *item, const QVariant &result)
{
    const DialogHandle handle = DialogsQml::handleOf(item);
    if (handle.isValid())
        handle.close(result);
}

bool quickMealHook(bool set, const char *name)
{
    if (!set)
        UnsetSeamLog::once(QStringLiteral("QuickMealOrderCodeHooks.") + QString::fromLatin1(name));
    return set;
}

void setSkipFor(bool isFromQuickMeal)
{
    if (!isFromQuickMeal) {
        if (AdvanceBillLogic *bill = AdvanceBillLogic::to())
            bill->setSkip();
        return;
    }
    QuickMealOrderCodeHooks &hooks = QuickMealOrderCodeHooks::instance();
    if (quickMealHook(bool(hooks.setSkip), "setSkip"))
        hooks.setSkip();
}

} // namespace

QuickMealOrderCodeHooks &QuickMealOrderCodeHooks::instance()
{
    static QuickMealOrderCodeHooks hooks;
    return hooks;
}

// ---- the table choice ---------------------------------------------------------------------------

AdvanceTableListLogic::AdvanceTableListLogic(QObject *parent)
    : QObject(parent)
{
}

void AdvanceTableListLogic::registerType()
{
    // The static's initialiser runs once per process, so calling registerType again does not
    // register a second factory.
    static const bool once = [] {
        ControllerRegistry::registerFactory(QString::fromLatin1(typeName), [] { return new AdvanceTableListLogic(); });
        return true;
    }();
    (void)once;
}

AdvanceTableListLogic *AdvanceTableListLogic::to() { return findPageController<AdvanceTableListLogic>(); }

QStringList AdvanceTableListLogic::areaNames() const
{
    QStringList names;
    for (const TableGroup &g : groups)
        names << g.areaName.value_or(QString());
    return names;
}

QVariantList AdvanceTableListLogic::tables() const
{
    QVariantList out;
    // Area 0 is the default even while no groups are loaded, so this range test is what gives an
    // empty table list before the first reply.
    if (area < 0 || area >= groups.size())
        return out;
    for (const TableInfo &t : groups.at(area).tableCodeList.value_or(QList<TableInfo>())) {
        // The match is by tableId, not by position, so a table chosen in one area also shows as
        // selected in the combined group.
        const bool selected = chosen && chosen->tableId == t.tableId;
        out << QVariantMap{{QStringLiteral("tableId"), t.tableId.value_or(QString())},
                           {QStringLiteral("codeDesc"), t.codeDesc.value_or(QString())},
                           {QStringLiteral("selected"), selected}};
    }
    return out;
}

void AdvanceTableListLogic::reset()
{
    chosen.reset();
    area = 0;
    Q_EMIT changed();
}

QCoro::Task<bool> AdvanceTableListLogic::refreshApi()
{
    QPointer<AdvanceTableListLogic> self(this);
    reset();
    const auto reply = co_await NetworkRepository::instance().queryAllTableNet();
    // The controller may be destroyed while the request runs; its groups must not be touched then.
    if (!self)
        co_return false;
    // The old groups go before the reply is checked, so a failed load leaves an empty list instead
    // of the tables of the load before.
    groups.clear();
    if (!reply || !*reply || !(*reply)->rows) {
        Q_EMIT changed();
        co_return false;
    }
    groups = *(*reply)->rows;
    QList<TableInfo> all;
    for (const TableGroup &g : groups)
        all << g.tableCodeList.value_or(QList<TableInfo>());
    // Puts a group with the tables of all areas in front. With server areas A (2 tables) and B (3
    // tables), index 0 holds 5 tables, A moves to index 1 and B to 2, which is why the default
    // area 0 shows everything.
    groups.prepend(TableGroup(Messages::text(QStringLiteral("all")), all));
    Q_EMIT changed();
    co_return true;
}

void AdvanceTableListLogic::start(bool isFromQuickMeal)
{
    // The load forgets the old choice at once and then waits for the server; the order's table is
    // chosen right away, so a table the cashier taps while the list loads is not undone by the load.
    refreshApi();
    if (isFromQuickMeal) {
        QuickMealOrderCodeHooks &hooks = QuickMealOrderCodeHooks::instance();
        if (quickMealHook(bool(hooks.tableInfo), "tableInfo"))
            chosen = hooks.tableInfo();
    } else if (const AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find()) {
        chosen = cart->tableInfo;
    }
    Q_EMIT changed();
}

void AdvanceTableListLogic::selectArea(int index)
{
    if (index < 0 || index >= groups.size())
        return;
    area = index;
    Q_EMIT changed();
}

void AdvanceTableListLogic::tapTable(int index)
{
    if (area < 0 || area >= groups.size())
        return;
    const QList<TableInfo> list = groups.at(area).tableCodeList.value_or(QList<TableInfo>());
    if (index < 0 || index >= list.size())
        return;
    // A second tap on the chosen table takes the choice back, so determine can also hand over an
    // empty table.
    if (chosen && chosen->tableId == list.at(index).tableId)
        chosen.reset();
    else
        chosen = list.at(index);
    Q_EMIT changed();
}

void AdvanceTableListLogic::determine(QQuickItem *dialog, bool isFromQuickMeal)
{
    determineTask(QPointer<QQuickItem>(dialog), isFromQuickMeal);
}

QCoro::Task<> AdvanceTableListLogic::determineTask(QPointer<QQuickItem> dialog, bool isFromQuickMeal)
{
    QPointer<AdvanceTableListLogic> self(this);
    // The choice is copied first because it must outlast the waits below, during which a tap or a
    // reload may change chosen.
    const std::optional<TableInfo> table = chosen;
    if (isFromQuickMeal) {
        QuickMealOrderCodeHooks &hooks = QuickMealOrderCodeHooks::instance();
        if (quickMealHook(bool(hooks.updateTableId), "updateTableId")) {
            // The hook is copied into this task so that the callable stays alive until its
            // coroutine has finished, even if the hook is replaced meanwhile.
            const auto update = hooks.updateTableId;
            co_await update(table);
        }
    } else if (AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find()) {
        co_await cart->setTableId(table);
    }
    if (self)
        reset();
    // The delay and the close run even if the controller is gone; the dialog has its own guard
    // because it may be destroyed during the sleep.
    co_await AppClock::sleep(closeDelayMs);
    if (dialog)
        closeDialogOf(dialog, true);
}

void AdvanceTableListLogic::skip(QQuickItem *dialog, bool isFromQuickMeal)
{
    reset();
    setSkipFor(isFromQuickMeal);
    closeDialogOf(dialog, true);
}

// ---- the short-code dialog ---------------------------------------------------------------------------

OrderShortCodeState::OrderShortCodeState(QObject *parent)
    : QObject(parent)
    , _code(_hint())
{
}

// The hint text doubles as the empty state of the code: the field starts with it, backspace
// returns to it and confirm turns it into no code.
QString OrderShortCodeState::_hint() { return Messages::text(QStringLiteral("orderNumberHint")); }

void OrderShortCodeState::start(QQuickItem *dialog, bool isFromQuickMeal)
{
    _dialog = dialog;
    _quickMeal = isFromQuickMeal;
    _way = UserInfoManager::instance().cashierOrderWay;
    std::optional<QString> stored;
    if (isFromQuickMeal) {
        QuickMealOrderCodeHooks &hooks = QuickMealOrderCodeHooks::instance();
        if (quickMealHook(bool(hooks.dishesCode), "dishesCode"))
            stored = hooks.dishesCode();
    } else if (const AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find()) {
        stored = cart->dishCode;
        connect(cart, &AdvanceShoppingTrolleyLogic::updated, this, &OrderShortCodeState::changed);
    }
    if (stored && !stored->isEmpty())
        _code = *stored;
    Q_EMIT changed();
}

QString OrderShortCodeState::headerText() const { return AdvanceShoppingTrolleyLogic::getCashierWayHitStr(); }

bool OrderShortCodeState::_isNumber() const
{
    bool ok = false;
    _code.toDouble(&ok);
    return ok && _code != _hint();
}

void OrderShortCodeState::pressKey(const QString &key)
{
    if (key.isEmpty())
        return;
    // With "12" entered, key 3 gives "123"; with the hint showing, key 3 replaces the whole text
    // and gives "3".
    _code = _isNumber() ? _code + key : key;
    // A key that would make the plate code longer than it may be is cut back to the limit.
    if (_code.size() > maxLength)
        _code.truncate(maxLength);
    Q_EMIT changed();
}

void OrderShortCodeState::backspace()
{
    // A lone "5" is chopped to an empty text and then becomes the hint again; the hint itself is
    // not shortened.
    if (_isNumber())
        _code.chop(1);
    if (_code.isEmpty())
        _code = _hint();
    Q_EMIT changed();
}

void OrderShortCodeState::selectTab(int tab)
{
    _tab = tab == 1 ? 1 : 0;
    Q_EMIT changed();
}

void OrderShortCodeState::confirm()
{
    // The hint must not reach the order as if it were a code, so deleting a stored code and
    // confirming hands over nullopt.
    const std::optional<QString> code = !_code.isEmpty() && _code != _hint() ? std::optional<QString>(_code) : std::nullopt;
    if (_quickMeal) {
        QuickMealOrderCodeHooks &hooks = QuickMealOrderCodeHooks::instance();
        if (quickMealHook(bool(hooks.updateDishesCode), "updateDishesCode"))
            hooks.updateDishesCode(code);
    } else if (AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find()) {
        cart->setDishCode(code);
    }
    _close();
}

void OrderShortCodeState::skip()
{
    setSkipFor(_quickMeal);
    _close();
}

void OrderShortCodeState::_close()
{
    if (_dialog)
        closeDialogOf(_dialog, true);
}

SeamEntries QuickMealOrderCodeHooks::entries() const
{
    // The strings must equal those quickMealHook builds, prefix plus hook name, or an entry and a
    // report about the same hook would no longer match.
    return {{QStringLiteral("QuickMealOrderCodeHooks.dishesCode"), bool(dishesCode)},
            {QStringLiteral("QuickMealOrderCodeHooks.updateDishesCode"), bool(updateDishesCode)},
            {QStringLiteral("QuickMealOrderCodeHooks.tableInfo"), bool(tableInfo)},
            {QStringLiteral("QuickMealOrderCodeHooks.updateTableId"), bool(updateTableId)},
            {QStringLiteral("QuickMealOrderCodeHooks.setSkip"), bool(setSkip)}};
}

#include "moc_advance_table_list_logic.cpp"
