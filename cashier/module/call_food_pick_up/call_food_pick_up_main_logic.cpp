/*
 * Switches a call-number screen between its current list and its history, and fetches the list
 * that is to be shown. Page and pop-up run the same code over _set: a pop-up builds its own
 * OwnListSet, the page borrows the shared page set, and the getters and changeSelectIndex go
 * through that pointer. The tab bar must move the tab controller before it reports a tap, because
 * the history branch first undoes that move and repeats it only once permission is granted.
 */
#include "module/call_food_pick_up/call_food_pick_up_main_logic.h"

#include "intl/messages.h"
#include "module/call_food_pick_up/call_food_pick_up_history_order_list_view_logic.h"
#include "module/call_food_pick_up/call_food_pick_up_list_view_logic.h"
#include "module/call_food_pick_up/call_food_pick_up_number_search_logic.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "utils/key_board_utils.h"

void CallFoodPickUpTabController::animateTo(int index)
{
    // Selecting the current tab again returns before _previousIndex is written, so after a real
    // move it still names the other tab: from 0, animateTo(1) twice leaves index 1 and previous 0.
    if (index < 0 || index >= length() || index == _index)
        return;
    _previousIndex = _index;
    _index = index;
    Q_EMIT indexChanged();
}

// The pop-up's four controllers beside its main one: each made on first use, as a child of the
// main controller, and deleted with the set, before the main controller's own end.
class CallFoodPickUpMainLogic::OwnListSet final : public CallFoodPickUpListSet {
public:
    explicit OwnListSet(QObject *owner)
        : _owner(owner)
    {
    }
    // Runs while the main controller's members are destroyed, before its QObject base deletes
    // children. The QPointers of the base's children are then already dealt with, so nothing is
    // deleted twice; a controller that was never made is a null pointer, which delete ignores.
    ~OwnListSet() override
    {
        // The keypads go first, since their timers look up the lists through this set.
        delete _search;
        delete _historySearch;
        delete _list;
        delete _history;
    }
    OwnListSet(const OwnListSet &) = delete;
    OwnListSet &operator=(const OwnListSet &) = delete;

    CallFoodPickUpListViewLogic *list() const override { return made(_list); }
    CallFoodPickUpNumberSearchLogic *search() const override { return made(_search); }
    CallFoodPickUpHistoryOrderListViewLogic *history() const override { return made(_history); }
    CallFoodPickUpNumberSearchLogic *historySearch() const override { return made(_historySearch); }

private:
    template <class T> T *made(QPointer<T> &slot) const
    {
        // The slot is filled before onInit, so a lookup through the set during onInit finds this
        // instance instead of making a second one. Explicit C++ ownership keeps the QML engine
        // from collecting an object that QML reads through a property.
        if (!slot) {
            slot = new T(*this, _owner);
            QQmlEngine::setObjectOwnership(slot.data(), QQmlEngine::CppOwnership);
            slot->onInit();
        }
        return slot.data();
    }

    QObject *_owner;
    mutable QPointer<CallFoodPickUpListViewLogic> _list;
    mutable QPointer<CallFoodPickUpNumberSearchLogic> _search;
    mutable QPointer<CallFoodPickUpHistoryOrderListViewLogic> _history;
    mutable QPointer<CallFoodPickUpHistoryOrderNumberSearchLogic> _historySearch;
};

// _own must be initialised before _set, which points into it when the screen is a pop-up.
CallFoodPickUpMainLogic::CallFoodPickUpMainLogic(Screen screen, QObject *parent)
    : QObject(parent)
    , _own(screen == Screen::popUp ? std::make_unique<OwnListSet>(this) : nullptr)
    , _set(_own ? static_cast<const CallFoodPickUpListSet *>(_own.get()) : &CallFoodPickUpListSet::page())
{
}

// Defined here because unique_ptr needs the complete OwnListSet to delete it.
CallFoodPickUpMainLogic::~CallFoodPickUpMainLogic() = default;

void CallFoodPickUpMainLogic::registerType() { ControllerRegistry::registerOnce<CallFoodPickUpMainLogic>(); }

CallFoodPickUpMainLogic *CallFoodPickUpMainLogic::to() { return findPageController<CallFoodPickUpMainLogic>(); }

QString CallFoodPickUpMainLogic::shopLogo() const { return UserInfoManager::instance().getShopLogo(); }

CallFoodPickUpListViewLogic *CallFoodPickUpMainLogic::listLogic() const { return _set->list(); }

CallFoodPickUpNumberSearchLogic *CallFoodPickUpMainLogic::searchLogic() const { return _set->search(); }

CallFoodPickUpHistoryOrderListViewLogic *CallFoodPickUpMainLogic::historyListLogic() const { return _set->history(); }

CallFoodPickUpNumberSearchLogic *CallFoodPickUpMainLogic::historySearchLogic() const { return _set->historySearch(); }

CallFoodPickUpTabController *CallFoodPickUpMainLogic::getTabController()
{
    if (!_tabController)
        _tabController = new CallFoodPickUpTabController(this);
    return _tabController;
}

QCoro::Task<> CallFoodPickUpMainLogic::changeSelectIndex(int index)
{
    CallFoodPickUpTabController *tabs = getTabController();
    if (index == 0) {
        // The set may have no current list to offer; the tab then stays selected without a fetch.
        if (CallFoodPickUpListViewLogic *list = _set->list())
            co_await list->fetchListCallNumber(true);
        co_return;
    }
    if (index != 1)
        co_return;
    // The history stays hidden until the gate has answered.
    tabs->animateTo(tabs->previousIndex());
    // The controller can be destroyed while the gate is waiting, so no member may be touched after
    // the await until self is checked.
    QPointer<CallFoodPickUpMainLogic> self(this);
    const QString title = Messages::text("account_authorization_callNumHistoryOrderRecord");
    const bool granted =
        co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::callNumHistoryOrderRecord);
    if (!granted || !self)
        co_return;
    // Coming from tab 0, the selection runs 1 (the bar), 0 (undone above), 1 (here); a refusal
    // leaves it at 0.
    getTabController()->animateTo(1);
    if (CallFoodPickUpHistoryOrderListViewLogic *history = _set->history())
        co_await history->fetchListCallNumber(true);
}

void CallFoodPickUpMainLogic::leave() { AppNavigator::instance().pop(); }

void CallFoodPickUpMainLogic::closeKeyBoard() { KeyBoardUtils::closeKeyBoard(); }

void CallFoodPickUpMainLogic::closeDialog()
{
    if (onCloseDialog) {
        onCloseDialog();
        return;
    }
    Q_EMIT closeRequested();
}

#include "moc_call_food_pick_up_main_logic.cpp"
