#include "pub/widget/state_view/net_state_view_logic.h"

#include "pub/widget/navigation/controller_registry.h"
#include "utils/app_clock.h"

NetStateViewLogic::NetStateViewLogic(QObject *parent)
    : QObject(parent)
{
}

void NetStateViewLogic::_updateState(StateType state, ErrorType errorType)
{
    _state = RepositoryState{state, errorType, QString()};
    ++_changes;
    Q_EMIT stateChanged();
}

void NetStateViewLogic::postRepositoryLoadingState() { _updateState(StateType::loading); }

void NetStateViewLogic::postRepositoryEmptyState() { _updateState(StateType::empty); }

void NetStateViewLogic::postRepositoryErrorState(ErrorType errorType) { _updateState(StateType::error, errorType); }

void NetStateViewLogic::postRepositoryErrorState(const ErrorEntity &error)
{
    _state = RepositoryState{StateType::error, error.errorType,
                             error.errorType == ErrorType::serverError ? error.toastText() : QString()};
    ++_changes;
    Q_EMIT stateChanged();
}

void NetStateViewLogic::postRepositoryErrorState(int errorType)
{
    // Kinds beyond the known three keep their number: the view shows its unknown-error face.
    _state = RepositoryState{StateType::error, ErrorType(errorType), QString()};
    ++_changes;
    Q_EMIT stateChanged();
}

void NetStateViewLogic::postRepositoryLoadedState()
{
    AppClock::singleShot(loadedDelayMs, this, [this] { _updateState(StateType::loaded); });
}

namespace {
std::weak_ptr<NetStateViewNotifier> &sharedNotifier()
{
    static std::weak_ptr<NetStateViewNotifier> notifier;
    return notifier;
}
} // namespace

NetStateViewNotifier::NetStateViewNotifier(QObject *parent)
    : QObject(parent)
{
}

void NetStateViewNotifier::_set(NetStateType state)
{
    _state = NetRepositoryState{state, ErrorType::serverError};
    Q_EMIT stateChanged();
}

void NetStateViewNotifier::postRepositoryLoadingState() { _set(NetStateType::loading); }

void NetStateViewNotifier::postRepositoryEmptyState() { _set(NetStateType::empty); }

void NetStateViewNotifier::postRepositoryLoadedState()
{
    // A notifier disposed before the delay ends drops the post (the timer dies with it).
    AppClock::singleShot(loadedDelayMs, this, [this] { _set(NetStateType::loaded); });
}

std::shared_ptr<NetStateViewNotifier> NetStateViewNotifier::netStateViewNotifierProvider()
{
    if (auto alive = sharedNotifier().lock())
        return alive;
    auto made = std::make_shared<NetStateViewNotifier>();
    sharedNotifier() = made;
    return made;
}

std::shared_ptr<NetStateViewNotifier> NetStateViewNotifier::current() { return sharedNotifier().lock(); }

NetStateViewNotifierWatch::NetStateViewNotifierWatch(QObject *parent)
    : QObject(parent)
    , _notifier(NetStateViewNotifier::netStateViewNotifierProvider())
{
    connect(_notifier.get(), &NetStateViewNotifier::stateChanged, this, &NetStateViewNotifierWatch::stateChanged);
}

namespace {
// Pages put their list's state under their own tag; the registry makes it on their behalf.
const bool registered = [] {
    ControllerRegistry::registerFactory(QStringLiteral("NetStateViewLogic"), [] { return new NetStateViewLogic(); });
    return true;
}();
} // namespace

#include "moc_net_state_view_logic.cpp"
