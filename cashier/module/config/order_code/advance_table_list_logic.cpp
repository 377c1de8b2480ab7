#include "module/config/order_code/advance_table_list_logic.h"

#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "intl/messages.h"
#include "module/config/order_code/order_code_cart.h"
#include "net/repository/table_order_api.h"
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

void setSkipFor(bool isFromQuickMeal)
{
    if (OrderCodeCart *cart = OrderCodeCart::of(isFromQuickMeal))
        cart->setSkip();
}

} // namespace

QString orderWayHint(const QString &way)
{
    if (way == OrderWay::numberPlate)
        return Messages::text("orderNumberHint");
    if (way == OrderWay::table)
        return Messages::text("please_select_table_no");
    if (way == OrderWay::plateOrTable || way == OrderWay::none)
        return Messages::text("please_select_table_plate");
    return QString();
}

// ---- the table choice ---------------------------------------------------------------------------

AdvanceTableListLogic::AdvanceTableListLogic(QObject *parent)
    : QObject(parent)
{
}

void AdvanceTableListLogic::registerType()
{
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
    if (area < 0 || area >= groups.size())
        return out;
    for (const TableInfo &t : groups.at(area).tableCodeList.value_or(QList<TableInfo>())) {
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
    const auto reply = co_await TableOrderApi::instance().queryAllTableNet();
    if (!self)
        co_return false;
    groups.clear();
    if (!reply || !*reply || !(*reply)->rows) {
        Q_EMIT changed();
        co_return false;
    }
    groups = *(*reply)->rows;
    QList<TableInfo> all;
    for (const TableGroup &g : groups)
        all << g.tableCodeList.value_or(QList<TableInfo>());
    groups.prepend(TableGroup(Messages::text(QStringLiteral("all")), all));
    Q_EMIT changed();
    co_return true;
}

void AdvanceTableListLogic::start(bool isFromQuickMeal)
{
    // The load forgets the old choice at once and then waits for the server; the order's table is
    // chosen right away, so a table the cashier taps while the list loads is not undone by the load.
    refreshApi();
    if (const OrderCodeCart *cart = OrderCodeCart::of(isFromQuickMeal))
        chosen = cart->tableInfo();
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
    const std::optional<TableInfo> table = chosen;
    if (OrderCodeCart *cart = OrderCodeCart::of(isFromQuickMeal))
        co_await cart->updateTableId(table);
    if (self)
        reset();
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

QString OrderShortCodeState::_hint() { return Messages::text(QStringLiteral("orderNumberHint")); }

void OrderShortCodeState::start(QQuickItem *dialog, bool isFromQuickMeal)
{
    _dialog = dialog;
    _quickMeal = isFromQuickMeal;
    _way = UserInfoManager::instance().cashierOrderWay;
    std::optional<QString> stored;
    if (OrderCodeCart *cart = OrderCodeCart::of(isFromQuickMeal)) {
        stored = cart->dishesCode();
        cart->watch(this, [this] { Q_EMIT changed(); });
    }
    if (stored && !stored->isEmpty())
        _code = *stored;
    Q_EMIT changed();
}

QString OrderShortCodeState::headerText() const { return orderWayHint(UserInfoManager::instance().cashierOrderWay); }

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
    _code = _isNumber() ? _code + key : key;
    // A key that would make the plate code longer than it may be is cut back to the limit.
    if (_code.size() > maxLength)
        _code.truncate(maxLength);
    Q_EMIT changed();
}

void OrderShortCodeState::backspace()
{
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
    const std::optional<QString> code = !_code.isEmpty() && _code != _hint() ? std::optional<QString>(_code) : std::nullopt;
    if (OrderCodeCart *cart = OrderCodeCart::of(_quickMeal))
        cart->updateDishesCode(code);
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

#include "moc_advance_table_list_logic.cpp"
