/*
 * Holds the editing state of the three call-number settings dialogs until the user confirms. The
 * two choice dialogs flip entries in their own list copy and rebuild the tiles from it after a
 * tap; the timeout dialog edits a digit string. On confirmation each looks up the settings page
 * controller and hands over its result, and does nothing with it when there is no such page.
 */
#include "module/call_food_pick_up/call_food_pick_up_setup_dialog_logic.h"

#include "intl/messages.h"
#include "module/call_food_pick_up/call_food_pick_up_setup_main_logic.h"
#include "utils/app_toast.h"

#include <QVariantMap>

namespace {

QVariantMap tile(const QString &title, bool chosen)
{
    return {{QStringLiteral("title"), title}, {QStringLiteral("chosen"), chosen}};
}

// An index outside the list is ignored. An unset select counts as false, so the first flip makes
// it true and the next one false.
template <class Entry> void flip(QList<Entry> &items, int index)
{
    if (index < 0 || index >= items.size())
        return;
    items[index].select = !items[index].select.value_or(false);
}

// Empty when the entry's key has no translation key, which callers use to recognise a source
// without a display name.
QString orderSourceName(const OrderSourcesEnum &entry)
{
    const QString key = CallFoodPickUpSetupOrderSourceType::getTranslationKey(entry.key.value_or(QString()));
    return key.isEmpty() ? QString() : Messages::text(key);
}

} // namespace

CallFoodPickUpSetupTerminalLogic::CallFoodPickUpSetupTerminalLogic(QList<CallTermTypesEnum> items, QObject *parent)
    : CallFoodPickUpSetupChoiceLogic(parent)
    , _items(std::move(items))
{
}

QVariantList CallFoodPickUpSetupTerminalLogic::items() const
{
    QVariantList out;
    for (const CallTermTypesEnum &entry : _items)
        out << tile(entry.value.value_or(QString()), entry.select.value_or(false));
    return out;
}

void CallFoodPickUpSetupTerminalLogic::terminalItemClicked(int index)
{
    flip(_items, index);
    Q_EMIT itemsChanged();
}

void CallFoodPickUpSetupTerminalLogic::confirmButtonClick()
{
    QStringList names;
    for (const CallTermTypesEnum &entry : _items)
        if (entry.select.value_or(false))
            names << entry.value.value_or(QString());
    // The whole list goes over, unselected entries included; only the joined names are limited to
    // the chosen ones.
    if (CallFoodPickUpSetupMainLogic *page = CallFoodPickUpSetupMainLogic::to())
        page->applyTerminals(_items, CallFoodPickUpSetupOrderSourceType::joinNames(names));
}

CallFoodPickUpSetupOrderSourceLogic::CallFoodPickUpSetupOrderSourceLogic(QList<OrderSourcesEnum> items, QObject *parent)
    : CallFoodPickUpSetupChoiceLogic(parent)
    , _items(std::move(items))
{
}

QVariantList CallFoodPickUpSetupOrderSourceLogic::items() const
{
    QVariantList out;
    // Sources without a name still get a tile, with a blank title, so that a tile's position stays
    // equal to its index in _items, which sourceItemClicked relies on.
    for (const OrderSourcesEnum &entry : _items)
        out << tile(orderSourceName(entry), entry.select.value_or(false));
    return out;
}

void CallFoodPickUpSetupOrderSourceLogic::sourceItemClicked(int index)
{
    flip(_items, index);
    Q_EMIT itemsChanged();
}

void CallFoodPickUpSetupOrderSourceLogic::confirmButtonClick()
{
    QStringList names;
    for (const OrderSourcesEnum &entry : _items) {
        const QString name = orderSourceName(entry);
        // A chosen source without a name is left out of the joined text but keeps its selection in
        // the list handed over.
        if (entry.select.value_or(false) && !name.isEmpty())
            names << name;
    }
    if (CallFoodPickUpSetupMainLogic *page = CallFoodPickUpSetupMainLogic::to())
        page->applyOrderSources(_items, CallFoodPickUpSetupOrderSourceType::joinNames(names));
}

CallFoodPickUpSetupTimeoutLogic::CallFoodPickUpSetupTimeoutLogic(QObject *parent)
    : QObject(parent)
{
}

void CallFoodPickUpSetupTimeoutLogic::onInit()
{
    if (CallFoodPickUpSetupMainLogic *page = CallFoodPickUpSetupMainLogic::to())
        _set(page->timeoutDesc());
}

void CallFoodPickUpSetupTimeoutLogic::_set(const QString &text)
{
    // Unchanged text emits no signal, so clearing an empty field causes no view update.
    if (text == _inputText)
        return;
    _inputText = text;
    Q_EMIT inputTextChanged();
}

void CallFoodPickUpSetupTimeoutLogic::timeoutNumberInput(const QString &digit)
{
    // With three characters held, further keys are dropped silently: "12" accepts "0" and becomes
    // "120", after which a "5" changes nothing.
    if (_inputText.size() >= maxDigits)
        return;
    _set(_inputText + digit);
}

void CallFoodPickUpSetupTimeoutLogic::timeoutNumberBackSpace()
{
    if (!_inputText.isEmpty())
        _set(_inputText.chopped(1));
}

void CallFoodPickUpSetupTimeoutLogic::timeoutNumberClear() { _set(QString()); }

bool CallFoodPickUpSetupTimeoutLogic::confirmButtonClick()
{
    // toLongLong gives 0 for empty or unparsable text as well as for "0" and "000", so one test
    // refuses them all. "005" parses to 5 and is handed over as typed. The return value tells the
    // caller whether the input was accepted; closeDialog is not called here.
    if (_inputText.toLongLong() == 0) {
        AppToast::showToastCenter(Messages::text("call_food_pick_up_setup_timeout_not_empty"));
        return false;
    }
    if (CallFoodPickUpSetupMainLogic *page = CallFoodPickUpSetupMainLogic::to())
        page->changeTimeoutDesc(_inputText);
    return true;
}

#include "moc_call_food_pick_up_setup_dialog_logic.cpp"
