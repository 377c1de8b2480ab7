#pragma once

#include "pub/log/log_error_type.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QCoro/QCoroTask>
#include <QQmlEngine>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <optional>

// One entry of the navigator's stack: a named route (a full-screen page) or a dialog.
struct NavEntry {
    int id = 0;
    QString name; // empty for dialogs
    QUrl source;
    QVariantMap arguments; // route arguments, or the dialog's initial properties
    bool dialog = false;
    bool pending = false; // the page has not landed: the placeholder page shows the name
    QString transition;
    // How a dialog is drawn by the root view (kind, barrier, card; see AppNavigator::showDialog).
    QVariantMap presentation;
    // The page built before the route came on the stack (see AppNavigator::prepare); none: the
    // root view builds it from `source`.
    QPointer<QQuickItem> page;
};

// Holds the result of one entry for the coroutine that waits for it.
class NavResultSlot : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    bool finished = false;
    std::optional<QVariant> result;
Q_SIGNALS:
    void done();
};

// Told of every change of the navigator's stack, in the order of the changes.
class NavigatorObserver {
public:
    virtual ~NavigatorObserver() = default;
    virtual void didPush(const NavEntry &route, const NavEntry *previous) = 0;
    virtual void didPop(const NavEntry &route, const NavEntry *previous) = 0;
    virtual void didRemove(const NavEntry &route, const NavEntry *previous) = 0;
    virtual void didReplace(const NavEntry *newRoute, const NavEntry *oldRoute) = 0;
};

// Writes the route changes to the log (type routeInfo). Unnamed entries (dialogs) write nothing,
// except a replace, which always writes.
class AppNavigatorObserver : public NavigatorObserver {
public:
    using Sink = std::function<void(const QString &, LogErrorType)>;
    // The default sink is LogWork::writeLog.
    explicit AppNavigatorObserver(Sink sink = {});
    void didPush(const NavEntry &route, const NavEntry *previous) override;
    void didPop(const NavEntry &route, const NavEntry *previous) override;
    void didRemove(const NavEntry &route, const NavEntry *previous) override;
    void didReplace(const NavEntry *newRoute, const NavEntry *oldRoute) override;

private:
    Sink _sink;
};

// The navigator: the ordered stack of routes and dialogs that the root view draws (a list model,
// bottom first). Routes are opened by name from the route table; entering a route runs its
// binding, removing it releases what the binding put. Every entry has an id of its own: closing
// a dialog closes that one, never "whatever is on top". An entry removed with a result hands it to
// whoever waits for it.
class AppNavigator : public QAbstractListModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(Navigator)
    QML_SINGLETON
    Q_PROPERTY(QString currentRoute READ currentRoute NOTIFY stackChanged)
    Q_PROPERTY(int depth READ depth NOTIFY stackChanged)
    Q_PROPERTY(QVariantMap arguments READ arguments NOTIFY stackChanged)
public:
    enum Role {
        EntryIdRole = Qt::UserRole + 1,
        NameRole,
        SourceRole,
        ArgumentsRole,
        DialogRole,
        PendingRole,
        TransitionRole,
        IsTopRole,
        IsTopPageRole,
        PresentationRole,
        PageRole,
    };

    static AppNavigator &instance();
    static AppNavigator *create(QQmlEngine *, QJSEngine *);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The observers are told in the order they were added. The navigator does not own them.
    void addObserver(NavigatorObserver *observer);
    void removeObserver(NavigatorObserver *observer);
    // Run once, before the first route: the app-wide controllers.
    void setInitialBinding(std::function<void()> binding) { _initialBinding = std::move(binding); }

    // Starts the stack with the initial route (runs the initial binding first). Does nothing when
    // the stack is not empty.
    Q_INVOKABLE void start(const QString &initialRoute = QStringLiteral("/"));

    // Pushes the named route; returns its entry id.
    Q_INVOKABLE int push(const QString &name, const QVariantMap &arguments = {});
    // Pushes a page that has no route of its own: the view <type>.qml of a feature module (the
    // lost-route page when there is none). The entry is named by the type; no binding runs.
    Q_INVOKABLE int pushView(const QString &type, const QVariantMap &arguments = {});
    // Pushes and waits until that route leaves the stack; the result it was popped with, if any.
    QCoro::Task<std::optional<QVariant>> pushForResult(QString name, QVariantMap arguments = {});
    // Removes the top entry (route or dialog), handing `result` to whoever waits for it. The last
    // page is never popped.
    Q_INVOKABLE bool pop(const QVariant &result = QVariant());
    // Replaces the top entry by the named route.
    Q_INVOKABLE int replace(const QString &name, const QVariantMap &arguments = {});
    // A route made ready while the top entry still shows: its controllers are made now and its
    // page may be built meanwhile (setPreparedPage), so that replacePrepared() shows it without
    // building it. Returns the entry id the route keeps.
    int prepare(const QString &name, const QVariantMap &arguments = {});
    // The page built for a prepared route, sized as it will show; the navigator holds it until the
    // route is shown (or dropped). Replaces an earlier one. With a `stage` (an item of the window
    // the page will show in) the page waits there, not drawn and taking no input, so that the
    // window makes what it draws it with ahead of its first frame.
    void setPreparedPage(int entryId, QQuickItem *page, QQuickItem *stage = nullptr);
    bool isPrepared(int entryId) const { return _prepared.contains(entryId); }
    QList<int> preparedRoutes() const { return _prepared.keys(); }
    QQuickItem *preparedPage(int entryId) const { return _prepared.value(entryId).page.data(); }
    // Replaces the top entry by the prepared route; -1 when no route was prepared under that id.
    int replacePrepared(int entryId);
    // A prepared route that will not be shown: its controllers and its page go.
    void dropPrepared(int entryId);
    // The root view hands a prepared page to the entry that shows it: the page is drawn in `host`,
    // takes input and goes with it.
    Q_INVOKABLE void adoptPage(QQuickItem *page, QQuickItem *host);
    // Pushes the named route and removes every other entry.
    Q_INVOKABLE int replaceAll(const QString &name, const QVariantMap &arguments = {});
    // Removes the entry with that id wherever it is in the stack.
    Q_INVOKABLE bool remove(int entryId, const QVariant &result = QVariant());

    // Opens a dialog view with its initial properties above everything; returns its id.
    Q_INVOKABLE int showDialog(const QUrl &source, const QVariantMap &properties = {});
    // The same with the way the root view draws it ("kind": "dialog" or "sheet", "barrierDismissible",
    // "barrierColor", "card", ...) and an optional route name (logged like a page's name).
    int showDialog(const QUrl &source, const QVariantMap &properties, const QVariantMap &presentation,
                   const QString &name = QString());
    Q_INVOKABLE bool closeDialog(int dialogId, const QVariant &result = QVariant());
    // Waits until the entry leaves the stack; its result, none when it had none or is unknown.
    QCoro::Task<std::optional<QVariant>> waitForResult(int entryId);

    QString currentRoute() const;
    int depth() const { return int(_stack.size()); }
    QVariantMap arguments() const;
    Q_INVOKABLE QVariantMap argumentsOf(int entryId) const;
    Q_INVOKABLE bool contains(int entryId) const;
    // The id of the top entry; 0 for an empty stack.
    int topEntryId() const { return _stack.isEmpty() ? 0 : _stack.last().id; }
    // The stack position that something drawn over the entry (an overlay opened while the entry
    // was on top) lies just above: the entry's own, but never below the top page, so that pages
    // coming and going leave it in sight while a dialog opened after it covers it. For an entry
    // no longer on the stack, or 0, the top.
    Q_INVOKABLE int levelAbove(int entryId) const;
    // Names of the stack, bottom first (dialogs as empty texts).
    QStringList names() const;
    const QList<NavEntry> &stack() const { return _stack; }

Q_SIGNALS:
    void stackChanged();
    // An entry left the stack.
    void entryFinished(int entryId, const QVariant &result, bool hasResult);

private:
    NavEntry makeRoute(const QString &name, const QVariantMap &arguments, int id = 0);
    NavEntry makeView(const QString &type, const QVariantMap &arguments, int id = 0);
    int pushEntry(const NavEntry &e);
    int replaceEntry(const NavEntry &e);
    int replaceAllEntry(const NavEntry &e);
    // A change asked for while the views still handle an earlier row change (a dialog built for a
    // new row that opens the request spinner as it starts, a page closing another as it goes)
    // waits until that notification is over, then runs in order: the root view's Repeater loses
    // track of rows that change under it, and its dialogs then never leave the screen.
    bool deferWhileNotifying(std::function<void()> change);
    // The same for a change that makes an entry: its id is handed out at once.
    int deferPush(std::function<void(int id)> change);
    void runDeferred();
    struct Notifying;
    struct Operation;
    void enter(const NavEntry &entry);
    void removeAt(int row, const QVariant &result, bool hasResult);
    void refreshTopRoles();
    const NavEntry *topPage() const;
    int rowOf(int entryId) const;

    QList<NavEntry> _stack;
    QHash<int, QList<QPointer<NavResultSlot>>> _waiters;
    QList<NavigatorObserver *> _observers;
    std::function<void()> _initialBinding;
    bool _initialBindingDone = false;
    int _nextId = 1;
    int _notifying = 0;
    int _operations = 0;
    bool _runningDeferred = false;
    QList<std::function<void()>> _deferred;
    // Routes made ready and not on the stack yet, by entry id.
    QHash<int, NavEntry> _prepared;
    // Ids handed out for entries whose push waits in _deferred.
    QSet<int> _pendingIds;

    // Made only through instance(): QML uses the same object.
    AppNavigator() = default;
};
