#pragma once

#include "net/error_entity.h"

#include <QObject>
#include <QQmlEngine>

#include <memory>
#include <optional>

// The faces of a server list: its loading skeleton, the content, an error face, an empty face.
enum class StateType { loading, loaded, error, empty };
enum class NetStateType { loading, loaded, error, empty };

struct RepositoryState {
    StateType state = StateType::loading;
    ErrorType errorType = ErrorType::serverError;
    // The server's own words for a refusal, shown on the error face; empty: the face's own hint.
    QString errorMessage;
};

struct NetRepositoryState {
    NetStateType state = NetStateType::loading;
    ErrorType errorType = ErrorType::serverError;
};

// The state of one page's server list, held by the page's controller and watched by its
// NetStateView (found by the tag the page registered it under). "loaded" arrives 500 ms after it
// is posted, and is not cancelled by a later post.
class NetStateViewLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // StateType and ErrorType as numbers, for the view.
    Q_PROPERTY(int state READ stateValue NOTIFY stateChanged)
    Q_PROPERTY(int errorType READ errorTypeValue NOTIFY stateChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged)
public:
    static constexpr int loadedDelayMs = 500;
    explicit NetStateViewLogic(QObject *parent = nullptr);

    RepositoryState repositoryState() const { return _state; }
    int stateValue() const { return int(_state.state); }
    int errorTypeValue() const { return int(_state.errorType); }
    QString errorMessage() const { return _state.errorMessage; }

    Q_INVOKABLE void postRepositoryLoadingState();
    Q_INVOKABLE void postRepositoryEmptyState();
    void postRepositoryErrorState(ErrorType errorType);
    // A failed server call: its kind, and for a refusal of the server its message.
    void postRepositoryErrorState(const ErrorEntity &error);
    Q_INVOKABLE void postRepositoryErrorState(int errorType);
    Q_INVOKABLE void postRepositoryLoadedState();

    // Every change is a new record, so every post is seen as a change.
    int changes() const { return _changes; }

Q_SIGNALS:
    void stateChanged();

private:
    void _updateState(StateType state, ErrorType errorType = ErrorType::serverError);
    RepositoryState _state;
    int _changes = 0;
};

// The notifier flavour: no state until the first post; "loaded" arrives 300 ms after it is posted,
// unless the notifier has been disposed by then. It has no error post.
class NetStateViewNotifier : public QObject {
    Q_OBJECT
public:
    static constexpr int loadedDelayMs = 300;
    explicit NetStateViewNotifier(QObject *parent = nullptr);

    const std::optional<NetRepositoryState> &state() const { return _state; }
    void postRepositoryLoadingState();
    void postRepositoryEmptyState();
    void postRepositoryLoadedState();

    // The one notifier while any view watches it; a fresh one (no state) after the last let go.
    static std::shared_ptr<NetStateViewNotifier> netStateViewNotifierProvider();
    // The shared notifier if one is alive.
    static std::shared_ptr<NetStateViewNotifier> current();

Q_SIGNALS:
    void stateChanged();

private:
    void _set(NetStateType state);
    std::optional<NetRepositoryState> _state;
};

// A view's watch on netStateViewNotifierProvider: holds the notifier while the view lives.
class NetStateViewNotifierWatch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasState READ hasState NOTIFY stateChanged)
    Q_PROPERTY(int state READ stateValue NOTIFY stateChanged)
public:
    explicit NetStateViewNotifierWatch(QObject *parent = nullptr);
    bool hasState() const { return _notifier->state().has_value(); }
    int stateValue() const { return hasState() ? int(_notifier->state()->state) : -1; }
    Q_INVOKABLE void postRepositoryLoadedState() { _notifier->postRepositoryLoadedState(); }

Q_SIGNALS:
    void stateChanged();

private:
    std::shared_ptr<NetStateViewNotifier> _notifier;
};
