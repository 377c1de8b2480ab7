/*
 * Turns the keystrokes, Enter presses and focus events of a search field into searches, cart
 * additions and focus requests. Typed text goes from handleTextChanged through the _debounce pause
 * to _search, which updates the shared SearchStateNotifier; its stateChanged comes back through
 * _onQueryChanged, which empties the field when the search was cleared elsewhere. Both submit
 * paths meet in _submit, which adds the first match after the permission check. _refocus delays a
 * requested focus and _restore looks for a lost one; neither asks for focus while the box is
 * hidden.
 */
#include "module/product_search/is_dishes_logic.h"

#include "intl/messages.h"
#include "module/product_search/search_state_notifier.h"
#include "module/scanner/blind_scan_manager.h"
#include "module/scanner/global_scan_manager.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/manager/shop_manager.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/virtual_keyboard/keyboard_providers.h"
#include "utils/app_clock.h"

IsDishesLogic::IsDishesLogic(QObject *parent)
    : QObject(parent)
    , _debounce(std::make_unique<AppTimer>())
    , _refocus(std::make_unique<AppTimer>())
{
    _debounce->setSingleShot(true);
    _debounce->setInterval(debounceMs);
    QObject::connect(_debounce.get(), &AppTimer::timeout, this, [this] { _search(); });
    _refocus->setSingleShot(true);
    _refocus->setInterval(refocusMs);
    SearchStateNotifier &search = SearchStateNotifier::searchStateProvider();
    search.watch();
    // Taken before the connection, so the first change is compared with the query that was already
    // there.
    _lastQuery = search.queryName();
    QObject::connect(&search, &SearchStateNotifier::stateChanged, this, [this] { _onQueryChanged(); });
}

IsDishesLogic::~IsDishesLogic()
{
    GlobalScanManager::instance().unregisterCallback(this);
    SearchStateNotifier::searchStateProvider().unwatch();
}

QObject *IsDishesLogic::searchState() const { return &SearchStateNotifier::searchStateProvider(); }

void IsDishesLogic::setShown(bool shown)
{
    if (_shown == shown)
        return;
    _shown = shown;
    if (!shown) {
        // A search still waiting in the pause is dropped; showing the box again restarts none of
        // the three timers.
        _debounce->stop();
        _refocus->stop();
        _restore.reset();
    }
    Q_EMIT shownChanged();
}

void IsDishesLogic::start()
{
    // The box only needs the scan to pass through; its callback ignores the code.
    GlobalScanManager::instance().registerCallback(this, [](const QString &) {});
    requestFocus(false);
    SearchStateNotifier &search = SearchStateNotifier::searchStateProvider();
    if (!search.queryName().isEmpty() || search.count() > 0) {
        search.clear();
        Q_EMIT clearFieldRequested();
    }
}

void IsDishesLogic::handleTextChanged(const QString &text)
{
    // A view that reports the emptied field back after clearFieldRequested ends here, because
    // _searchText is already empty: no further search starts.
    if (text == _searchText)
        return;
    _searchText = text;
    Q_EMIT searchTextChanged();
    _debounce->start();
}

void IsDishesLogic::_search()
{
    if (!_shown)
        return;
    SearchStateNotifier &search = SearchStateNotifier::searchStateProvider();
    if (_searchText.isEmpty()) {
        search.clear();
        return;
    }
    // A scan arrives as fast keystrokes: the scanner dispatch handles codes.
    if (BlindScanRecognizer::recognize(_searchText) != BlindScanType::none)
        return;
    search.updateSpuList(_searchText);
}

void IsDishesLogic::_onQueryChanged()
{
    const QString query = SearchStateNotifier::searchStateProvider().queryName();
    // "tea" followed by an empty query counts as emptied; empty followed by empty does not,
    // although clear() emits stateChanged each time. When _search itself did the clearing,
    // _searchText is already empty and the field is left alone.
    const bool emptied = !_lastQuery.isEmpty() && query.isEmpty();
    _lastQuery = query;
    // Another part cleared the search (a result added from a panel): the field follows.
    if (emptied && !_searchText.isEmpty()) {
        _searchText.clear();
        _debounce->stop();
        Q_EMIT searchTextChanged();
        Q_EMIT clearFieldRequested();
    }
}

void IsDishesLogic::handleSubmit() { _submit(false); }

void IsDishesLogic::handleKeyboardConfirm() { _submit(true); }

QCoro::Task<> IsDishesLogic::_submit(bool fromKeyboard)
{
    // The permission question may outlast the box, so the pointer is checked after each wait,
    // before a member is touched.
    QPointer<IsDishesLogic> self(this);
    // Enter uses the results of the box's last build; the keyboard reads them when it is pressed,
    // which here is the same moment.
    const bool granted = co_await StaffPermissionHelper::staffPermissionQuery(
        Messages::text(QStringLiteral("account_authorization_orderAddGoods")), StaffPermissionType::orderAddGoods);
    if (!self || !granted)
        co_return;
    SearchStateNotifier &search = SearchStateNotifier::searchStateProvider();
    // Read after the wait: the list counts as it is now, not as it was at the key press.
    if (search.state().spuList.isEmpty())
        co_return;
    const SpuList first = *search.state().spuList.first();
    // On success addGood clears the shared search, so with a non-empty query _onQueryChanged has
    // already emptied _searchText when this returns.
    const bool added = co_await search.addGood(first);
    if (!self || !added)
        co_return;
    if (!fromKeyboard) {
        clearInput();
        co_return;
    }
    // The keyboard path asks for the focus at once and brings the keyboard back, where clearInput
    // would wait refocusMs.
    _searchText.clear();
    Q_EMIT searchTextChanged();
    Q_EMIT clearFieldRequested();
    Q_EMIT focusRequested();
    KeyboardProviders::instance().visibility()->show();
}

void IsDishesLogic::clearInput()
{
    if (!_searchText.isEmpty()) {
        // The emptied text goes through the search pause like a typed one: it clears the search.
        _searchText.clear();
        Q_EMIT searchTextChanged();
        _debounce->start();
    }
    Q_EMIT clearFieldRequested();
    requestFocus(true);
}

void IsDishesLogic::requestFocus(bool cancelRestoreTimer)
{
    // The old handler goes first: otherwise each request would add one, and a single timeout would
    // emit focusRequested several times. The new handler carries the latest cancelRestoreTimer.
    QObject::disconnect(_refocus.get(), &AppTimer::timeout, this, nullptr);
    QObject::connect(_refocus.get(), &AppTimer::timeout, this, [this, cancelRestoreTimer] {
        if (!_shown)
            return;
        if (cancelRestoreTimer)
            _restore.reset();
        Q_EMIT focusRequested();
    });
    _refocus->start();
}

void IsDishesLogic::onFocusChange(bool fieldHasFocus)
{
    _fieldHasFocus = fieldHasFocus;
    if (fieldHasFocus)
        _otherFocusedLast = false;
    // Replacing the timer drops the previous one, so the 500 ms count from the latest focus
    // change. Unlike the other two timers it is not set to single shot.
    _restore = std::make_unique<AppTimer>();
    _restore->setInterval(focusKeepMs);
    QObject::connect(_restore.get(), &AppTimer::timeout, this, [this] { _restoreTick(); });
    _restore->start();
}

void IsDishesLogic::_restoreTick()
{
    if (!_shown || isDialogOpen() || _otherFocusedLast)
        return;
    if (!_fieldHasFocus)
        Q_EMIT focusRequested();
}

bool IsDishesLogic::restoreTimerActive() const { return _restore && _restore->isActive(); }

bool IsDishesLogic::_isNavigatorDialogOpen()
{
    for (const NavEntry &e : AppNavigator::instance().stack())
        if (e.dialog)
            return true;
    return false;
}

bool IsDishesLogic::isDialogOpen() const
{
    if (_isNavigatorDialogOpen())
        return true;
    if (OverlayManager::instance().count() > 0)
        return true;
    const ShopManager &shop = shopManager();
    const QString route = AppNavigator::instance().currentRoute();
    // For an advance-pay shop "/home" passes this test, while any other route counts as an open
    // dialog, which keeps _restoreTick from pulling the focus back.
    if (shop.isAdvancePayShop() && route != QLatin1String("/home"))
        return true;
    if (shop.isMixedPayShopFast() && route != QLatin1String("/quickMealMain"))
        return true;
    if ((shop.isAfterPayShop() || shop.isMixedPayShopDinner()) && route != QLatin1String("/afterOrderMeal"))
        return true;
    return _shown && _isNavigatorDialogOpen();
}

void IsDishesLogic::didChangeMetrics(qreal bottomInset)
{
    UseSystemKeyboardNotifier *system = KeyboardProviders::instance().useSystemKeyboard();
    // Only the step from a positive inset to 0 acts: with insets 300, 120, 0, 0 the call can
    // happen at the first 0 alone, since _lastBottomInset is 0 by the second.
    if (_lastBottomInset > 0 && bottomInset == 0 && system->state())
        system->setUseSystemKeyboard();
    _lastBottomInset = bottomInset;
}

#include "moc_is_dishes_logic.cpp"
