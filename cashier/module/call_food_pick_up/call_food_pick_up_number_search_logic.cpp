/*
 * Collects the keypad's characters, passes them to the screen's list after a pause in typing, and
 * calls the typed number on request. Edits go through _setInput, which restarts the shared timer,
 * and then _announce, which refreshes the view. onInit has to run before typing can trigger a
 * search, because it creates that timer; onClose removes it. One class serves both keypads, with
 * _history deciding which list _list returns.
 */
#include "module/call_food_pick_up/call_food_pick_up_number_search_logic.h"

#include "intl/messages.h"
#include "module/call_food_pick_up/call_food_pick_up_history_order_list_view_logic.h"
#include "module/call_food_pick_up/call_food_pick_up_list_view_logic.h"
#include "pub/res/theme.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"

#include <QPointer>

CallFoodPickUpNumberSearchLogic::CallFoodPickUpNumberSearchLogic(const CallFoodPickUpListSet &set, QObject *parent)
    : CallFoodPickUpNumberSearchLogic(set, false, parent)
{
}

CallFoodPickUpNumberSearchLogic::CallFoodPickUpNumberSearchLogic(const CallFoodPickUpListSet &set, bool history,
                                                                 QObject *parent)
    : QObject(parent)
    , _set(set)
    , _history(history)
{
}

// onClose clears the timer pointer, so it does no harm if it already ran before destruction.
CallFoodPickUpNumberSearchLogic::~CallFoodPickUpNumberSearchLogic() { onClose(); }

void CallFoodPickUpNumberSearchLogic::registerType()
{
    ControllerRegistry::registerOnce<CallFoodPickUpNumberSearchLogic, ControllerRegistry::Start::withOnInit>();
    ControllerRegistry::registerOnce<CallFoodPickUpHistoryOrderNumberSearchLogic, ControllerRegistry::Start::withOnInit>();
}

CallFoodPickUpNumberSearchLogic *CallFoodPickUpNumberSearchLogic::to() { return findPageController<CallFoodPickUpNumberSearchLogic>(); }

CallFoodPickUpHistoryOrderNumberSearchLogic *CallFoodPickUpHistoryOrderNumberSearchLogic::to()
{
    // The factories must be registered before the lookup by name, which may have to make the
    // controller.
    CallFoodPickUpNumberSearchLogic::registerType();
    return qobject_cast<CallFoodPickUpHistoryOrderNumberSearchLogic *>(
        findOrRegisterPageController(QString::fromLatin1(typeName)));
}

// Looked up on each use and not cached, because the list may be absent or replaced between two
// calls.
CallFoodPickUpListViewLogic *CallFoodPickUpNumberSearchLogic::_list() const
{
    if (_history)
        return _set.history();
    return _set.list();
}

QColor CallFoodPickUpNumberSearchLogic::callButtonColor() const
{
    return _inputNumber.isEmpty() ? Theme::borderMedium() : Theme::accent();
}

bool CallFoodPickUpNumberSearchLogic::searchPending() const { return _searchWorker && _searchWorker->isActive(); }

void CallFoodPickUpNumberSearchLogic::onInit()
{
    // Cleared directly and not through _setInput, so starting the keypad schedules no search.
    _inputNumber.clear();
    _workerTask();
}

void CallFoodPickUpNumberSearchLogic::_workerTask()
{
    if (_searchWorker)
        return;
    _searchWorker = new AppTimer(this);
    _searchWorker->setSingleShot(true);
    _searchWorker->setInterval(searchDelayMs);
    // The text is read when the timer fires, not when it starts: "1", "2", "3" typed 100 ms apart
    // give one search for "123", 300 ms after the last key. A cleared field searches with an empty
    // text.
    connect(_searchWorker, &AppTimer::timeout, this, [this] {
        if (CallFoodPickUpListViewLogic *list = _list())
            list->searchCallNumber(_inputNumber);
    });
}

void CallFoodPickUpNumberSearchLogic::onClose()
{
    if (!_searchWorker)
        return;
    _searchWorker->stop();
    delete _searchWorker;
    _searchWorker = nullptr;
}

void CallFoodPickUpNumberSearchLogic::_announce()
{
    Q_EMIT searchNumberChanged();
    Q_EMIT searchButtonChanged();
    Q_EMIT searchClearChanged();
}

// Each change restarts the wait; setting the text it holds is no change.
void CallFoodPickUpNumberSearchLogic::_setInput(const QString &text)
{
    if (text == _inputNumber)
        return;
    _inputNumber = text;
    if (_searchWorker)
        _searchWorker->start();
}

void CallFoodPickUpNumberSearchLogic::numberInput(const QString &key)
{
    // A key may hold several characters and is taken whole or not at all: "1234" plus "00" makes 6
    // and fits, while "12345" plus "00" would make 7, so the toast shows and "12345" stays.
    if (_inputNumber.size() + key.size() > maxInputLength) {
        AppToast::showToastCenter(Messages::text("call_food_pick_up_number_search_input_warn"));
        return;
    }
    _setInput(_inputNumber + key);
    _announce();
}

void CallFoodPickUpNumberSearchLogic::numberBackSpace()
{
    if (!_inputNumber.isEmpty())
        _setInput(_inputNumber.chopped(1));
    // Announced even when the field was already empty; the timer is not restarted in that case.
    _announce();
}

void CallFoodPickUpNumberSearchLogic::clearInputNumber()
{
    if (_inputNumber.isEmpty())
        return;
    _setInput(QString());
    _announce();
}

QCoro::Task<> CallFoodPickUpNumberSearchLogic::callSearchNumber()
{
    if (_inputNumber.isEmpty())
        co_return;
    CallFoodPickUpListViewLogic *list = _list();
    if (!list)
        co_return;
    // Both objects may be destroyed during the await, and the user may go on typing, hence the two
    // guards and the copy of the input.
    QPointer<CallFoodPickUpNumberSearchLogic> self(this);
    QPointer<CallFoodPickUpListViewLogic> listAlive(list);
    const QString input = _inputNumber;
    const bool called = co_await list->callSearchNumber(input);
    if (!called || !listAlive || !self)
        co_return;
    // The list is refetched only after a successful call, and is looked up anew because the
    // screen's set may answer differently by now.
    if (CallFoodPickUpListViewLogic *current = _list())
        co_await current->fetchListCallNumber(false);
}

#include "moc_call_food_pick_up_number_search_logic.cpp"
