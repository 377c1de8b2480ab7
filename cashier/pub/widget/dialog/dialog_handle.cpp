/*
 * Routes each handle call to the navigator or the overlay manager by the handle's layer, and runs
 * a dialog's button actions by name. A default handle belongs to neither layer, so it is never
 * open and has no result.
 */
#include "pub/widget/dialog/dialog_handle.h"

#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/dialog/overlay_manager.h"

bool DialogHandle::isOpen() const
{
    switch (_layer) {
    case Layer::route: return AppNavigator::instance().contains(_id);
    case Layer::overlay: return OverlayManager::instance().contains(_id);
    case Layer::none: break;
    }
    return false;
}

bool DialogHandle::close(const QVariant &result) const
{
    switch (_layer) {
    case Layer::route: return AppNavigator::instance().closeDialog(_id, result);
    case Layer::overlay: return OverlayManager::instance().close(_id, result);
    case Layer::none: break;
    }
    return false;
}

QCoro::Task<std::optional<QVariant>> DialogHandle::result() const
{
    switch (_layer) {
    case Layer::route: return AppNavigator::instance().waitForResult(_id);
    case Layer::overlay: return OverlayManager::instance().waitForResult(_id);
    case Layer::none: break;
    }
    // The lambda captures nothing, so its task stays valid after the temporary lambda is gone.
    return []() -> QCoro::Task<std::optional<QVariant>> { co_return std::nullopt; }();
}

DialogActions::DialogActions(QVariantMap texts, QObject *parent)
    : QObject(parent)
    , _texts(std::move(texts))
{
}

void DialogActions::on(const QString &name, DialogAction action, bool once)
{
    // Registering a name again replaces both its action and its once flag.
    _actions.insert(name, Entry{std::move(action), once});
}

bool DialogActions::trigger(const QString &name)
{
    const auto it = _actions.constFind(name);
    if (it == _actions.cend())
        return false;
    if (it->once) {
        if (_closedOnce)
            return false;
        // Set before the action runs, so a nested trigger of any once button is already refused.
        // Buttons without the flag still work.
        _closedOnce = true;
    }
    // A copy: the action may close the dialog, which releases this object later.
    const DialogAction action = it->action;
    action(_handle);
    // True means the name was found and not stopped; an empty action also ends here.
    return true;
}

#include "moc_dialog_handle.cpp"
