#include "module/call_food_pick_up/call_food_pick_up_number_search_logic.h"

#include "intl/messages.h"
#include "module/call_food_pick_up/call_food_pick_up_list_view_logic.h"
#include "pub/res/theme.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"

#include <QPointer>

CallFoodPickUpNumberSearchLogic::CallFoodPickUpNumberSearchLogic(QObject *parent)
    : QObject(parent)
{
}

CallFoodPickUpNumberSearchLogic::~CallFoodPickUpNumberSearchLogic() { onClose(); }

void CallFoodPickUpNumberSearchLogic::registerType()
{
    static const bool done = [] {
        ControllerRegistry::registerFactory(QString::fromLatin1(typeName), [] {
            auto *logic = new CallFoodPickUpNumberSearchLogic();
            logic->onInit();
            return logic;
        });
        return true;
    }();
    Q_UNUSED(done)
}

CallFoodPickUpNumberSearchLogic *CallFoodPickUpNumberSearchLogic::to()
{
    return findPageController<CallFoodPickUpNumberSearchLogic>();
}

QColor CallFoodPickUpNumberSearchLogic::callButtonColor() const
{
    return _inputNumber.isEmpty() ? Theme::borderMedium() : Theme::brandBlue();
}

bool CallFoodPickUpNumberSearchLogic::searchPending() const { return _searchWorker && _searchWorker->isActive(); }

void CallFoodPickUpNumberSearchLogic::onInit()
{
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
    connect(_searchWorker, &AppTimer::timeout, this, [this] {
        if (CallFoodPickUpListViewLogic *list = CallFoodPickUpListViewLogic::to())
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
    CallFoodPickUpListViewLogic *list = CallFoodPickUpListViewLogic::to();
    if (!list)
        co_return;
    QPointer<CallFoodPickUpListViewLogic> listAlive(list);
    const QString input = _inputNumber;
    const bool called = co_await list->callSearchNumber(input);
    if (!called || !listAlive)
        co_return;
    if (CallFoodPickUpListViewLogic *current = CallFoodPickUpListViewLogic::to())
        co_await current->fetchListCallNumber(false);
}
