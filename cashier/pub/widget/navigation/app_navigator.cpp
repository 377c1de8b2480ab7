/*
 * Holds the pages and dialogs of the program as one list model, bottom to top, which the views
 * draw. Public calls build an entry and hand it to a row-changing method, which creates its
 * controllers, changes the rows, tells the observers and refreshes the top roles. A change asked
 * for while the views handle a row notification is queued and runs when the outermost operation
 * ends; a queued push already returns its id. removeAt is the one way out of the stack: it frees
 * what belongs to the entry and answers those waiting for its result.
 */
#include "pub/widget/navigation/app_navigator.h"

#include "pub/widget/navigation/controller_registry.h"
#include "pub/log/log_work.h"
#include "pub/widget/navigation/routers.h"

#include <QCoro/QCoroSignal>

AppNavigatorObserver::AppNavigatorObserver(Sink sink)
    : _sink(sink ? std::move(sink) : Sink([](const QString &text, LogErrorType type) { LogWork::writeLog(text, type); }))
{
}

void AppNavigatorObserver::didPush(const NavEntry &route, const NavEntry *)
{
    if (!route.name.isEmpty())
        _sink(QStringLiteral("didPush: ") + route.name, LogErrorType::routeInfo);
}

void AppNavigatorObserver::didPop(const NavEntry &route, const NavEntry *)
{
    if (!route.name.isEmpty())
        _sink(QStringLiteral("didPop: ") + route.name, LogErrorType::routeInfo);
}

void AppNavigatorObserver::didRemove(const NavEntry &route, const NavEntry *)
{
    if (!route.name.isEmpty())
        _sink(QStringLiteral("didRemove: ") + route.name, LogErrorType::routeInfo);
}

void AppNavigatorObserver::didReplace(const NavEntry *newRoute, const NavEntry *oldRoute)
{
    // Either side may be null and is then written as "null"; unlike the other events, a
    // replacement is logged without looking for an empty name.
    _sink(QStringLiteral("didReplace: newRoute ") + (newRoute ? newRoute->name : QStringLiteral("null"))
              + QStringLiteral(" oldRoute ") + (oldRoute ? oldRoute->name : QStringLiteral("null")),
          LogErrorType::routeInfo);
}

AppNavigator &AppNavigator::instance()
{
    static AppNavigator *navigator = new AppNavigator();
    return *navigator;
}

AppNavigator *AppNavigator::create(QQmlEngine *, QJSEngine *)
{
    AppNavigator *n = &instance();
    // The navigator is shared with the C++ code, so the QML engine must not take ownership of it.
    QQmlEngine::setObjectOwnership(n, QQmlEngine::CppOwnership);
    return n;
}

// A flat list: a valid parent is a row, and rows have no children.
int AppNavigator::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(_stack.size()); }

QVariant AppNavigator::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= _stack.size())
        return {};
    const NavEntry &e = _stack.at(index.row());
    switch (role) {
    case EntryIdRole: return e.id;
    case NameRole: return e.name;
    case SourceRole: return e.source;
    case ArgumentsRole: return e.arguments;
    case DialogRole: return e.dialog;
    case PendingRole: return e.pending;
    case TransitionRole: return e.transition;
    case IsTopRole: return index.row() == _stack.size() - 1;
    // Compares addresses, which works because e and topPage both refer to elements inside _stack.
    case IsTopPageRole: return topPage() == &e;
    case PresentationRole: return e.presentation;
    case PageRole: return QVariant::fromValue(static_cast<QObject *>(e.page.data()));
    default: return {};
    }
}

QHash<int, QByteArray> AppNavigator::roleNames() const
{
    return {{EntryIdRole, "entryId"},       {NameRole, "name"},       {SourceRole, "source"},
            {ArgumentsRole, "arguments"},   {DialogRole, "dialog"},   {PendingRole, "pending"},
            {TransitionRole, "transition"}, {IsTopRole, "isTop"},     {IsTopPageRole, "isTopPage"},
            {PresentationRole, "presentation"}, {PageRole, "page"}};
}

void AppNavigator::addObserver(NavigatorObserver *observer)
{
    // A second registration is ignored, so an observer hears each event once. The list holds bare
    // pointers: an observer has to be removed before it is destroyed.
    if (observer && !_observers.contains(observer))
        _observers << observer;
}

void AppNavigator::removeObserver(NavigatorObserver *observer) { _observers.removeAll(observer); }

// Dialogs lying above are passed over. The pointer leads into _stack and holds only until the
// stack next changes.
const NavEntry *AppNavigator::topPage() const
{
    for (auto it = _stack.crbegin(); it != _stack.crend(); ++it)
        if (!it->dialog)
            return &*it;
    return nullptr;
}

// The higher of the entry's own row and the top page's row. With a page at 0, a dialog at 1 and a
// page at 2, the dialog's level is 2; for an unknown id it is the top of the stack.
int AppNavigator::levelAbove(int entryId) const
{
    const int row = rowOf(entryId);
    if (row < 0)
        return depth() - 1;
    const NavEntry *page = topPage();
    return std::max(row, page ? rowOf(page->id) : -1);
}

int AppNavigator::rowOf(int entryId) const
{
    for (int i = 0; i < _stack.size(); ++i)
        if (_stack[i].id == entryId)
            return i;
    return -1;
}

// Inside a row change notification of the model (the views handle it).
struct AppNavigator::Notifying {
    // A count held for a scope, so that every way out of the scope lowers it again. While it is
    // above 0 the stack must not change, since a model may not start another row change inside
    // begin and end.
    explicit Notifying(AppNavigator &n) : nav(n) { ++nav._notifying; }
    ~Notifying() { --nav._notifying; }
    AppNavigator &nav;
};

// One change of the stack asked for from outside; the changes deferred meanwhile run when the
// outermost one ends.
struct AppNavigator::Operation {
    explicit Operation(AppNavigator &n) : nav(n) { ++nav._operations; }
    ~Operation()
    {
        // Operations nest: replaceAllEntry calls pushEntry, and the inner end must not run queued
        // changes while old entries are still being taken off.
        if (--nav._operations == 0)
            nav.runDeferred();
    }
    AppNavigator &nav;
};

// True means that the change has been queued and the caller must return without doing it itself.
bool AppNavigator::deferWhileNotifying(std::function<void()> change)
{
    if (_notifying == 0)
        return false;
    _deferred << std::move(change);
    return true;
}

// Gives the id out at once, so the caller can wait for the entry or close it before it exists.
// Until the push runs, _pendingIds vouches for the id; after that its row in the stack does.
int AppNavigator::deferPush(std::function<void(int id)> change)
{
    const int id = _nextId++;
    _pendingIds.insert(id);
    _deferred << [this, id, change = std::move(change)] {
        _pendingIds.remove(id);
        change(id);
    };
    return id;
}

void AppNavigator::runDeferred()
{
    // A queued change opens its own Operation, whose end calls this again. The flag sends that
    // inner call back, and the loop here goes on in the order of asking, including changes added
    // meanwhile.
    if (_notifying > 0 || _runningDeferred)
        return;
    _runningDeferred = true;
    while (!_deferred.isEmpty()) {
        const std::function<void()> change = _deferred.takeFirst();
        change();
    }
    _runningDeferred = false;
}

NavEntry AppNavigator::makeRoute(const QString &name, const QVariantMap &arguments, int id)
{
    NavEntry e;
    // A queued push passes the id already promised to its caller; otherwise a new one is drawn.
    e.id = id > 0 ? id : _nextId++;
    e.name = name;
    e.arguments = arguments;
    const RouteDef *def = Routers::find(name);
    if (!def) {
        // The program only asks for names of the table; any other name shows the lost-route page.
        LogWork::writeLog(QStringLiteral("unknown route: ") + name, LogErrorType::routeInfo);
        // The entry keeps the name that was asked for and borrows only page and transition. The
        // table must hold the notFound route, as def is dereferenced next.
        def = Routers::find(Routers::notFound);
    }
    e.source = Routers::pageUrl(*def, &e.pending);
    e.transition = def->transition;
    return e;
}

// Creates the controllers that the route's binding names, with the entry's id as owner, so that
// releaseOwner can later free them together. It runs before the row is inserted, because the views
// may build the page during the insertion. Dialogs and names outside the table get none.
void AppNavigator::enter(const NavEntry &entry)
{
    const RouteDef *def = entry.dialog ? nullptr : Routers::find(entry.name);
    if (!def || !def->binding)
        return;
    for (const ControllerSpec &spec : def->binding->controllers)
        ControllerRegistry::instance().put(spec.type, spec.tag, entry.id, spec.lazy);
}

void AppNavigator::refreshTopRoles()
{
    if (!_stack.isEmpty()) {
        const Notifying notifying(*this);
        // Sent for all rows, since one push or pop also changes whether other rows are on top.
        Q_EMIT dataChanged(index(0), index(int(_stack.size()) - 1), {IsTopRole, IsTopPageRole});
    }
    // Outside the Notifying scope, so a handler of this signal may change the stack directly
    // instead of being queued.
    Q_EMIT stackChanged();
}

void AppNavigator::start(const QString &initialRoute)
{
    if (!_stack.isEmpty())
        return;
    if (_initialBinding && !_initialBindingDone) {
        // Set before the call, so that a binding which itself leads back to start does not run
        // twice.
        _initialBindingDone = true;
        _initialBinding();
    }
    push(initialRoute);
}

int AppNavigator::push(const QString &name, const QVariantMap &arguments)
{
    // Name and arguments are copied into the queued change, which runs after this call has
    // returned. The id returned is the same one the entry will get.
    if (_notifying > 0)
        return deferPush([this, name, arguments](int id) { pushEntry(makeRoute(name, arguments, id)); });
    return pushEntry(makeRoute(name, arguments));
}

int AppNavigator::pushView(const QString &type, const QVariantMap &arguments)
{
    if (_notifying > 0)
        return deferPush([this, type, arguments](int id) { pushEntry(makeView(type, arguments, id)); });
    return pushEntry(makeView(type, arguments));
}

// Builds an entry for a view outside the route table, with the type as its name. An unknown type
// becomes a notFound entry under the same id, so a promised id stays good.
NavEntry AppNavigator::makeView(const QString &type, const QVariantMap &arguments, int id)
{
    const QUrl source = Routers::viewUrl(type);
    if (source.isEmpty()) {
        LogWork::writeLog(QStringLiteral("unknown view: ") + type, LogErrorType::routeInfo);
        return makeRoute(Routers::notFound, arguments, id);
    }
    NavEntry e;
    e.id = id > 0 ? id : _nextId++;
    e.name = type;
    e.arguments = arguments;
    e.source = source;
    e.transition = QString::fromLatin1(RouteTransition::slideRight);
    return e;
}

int AppNavigator::pushEntry(const NavEntry &e)
{
    // Opened before anything else, so that changes queued by the views run after the observers and
    // the top roles have been served.
    const Operation operation(*this);
    enter(e);
    const int row = int(_stack.size());
    {
        const Notifying notifying(*this);
        beginInsertRows({}, row, row);
        _stack << e;
        endInsertRows();
    }
    const NavEntry *previous = row > 0 ? &_stack[row - 1] : nullptr;
    for (NavigatorObserver *o : std::as_const(_observers))
        o->didPush(_stack[row], previous);
    refreshTopRoles();
    return e.id;
}

QCoro::Task<std::optional<QVariant>> AppNavigator::pushForResult(QString name, QVariantMap arguments)
{
    // The id can be waited for even when the push was queued, as waitForResult accepts pending
    // ids.
    const int id = push(name, arguments);
    co_return co_await waitForResult(id);
}

// Ends with the value given at closing, or with nothing when the entry closed without one or is
// already gone. An entry that is neither on the stack nor pending would not finish any more, so
// waiting for it ends at once.
QCoro::Task<std::optional<QVariant>> AppNavigator::waitForResult(int entryId)
{
    if (rowOf(entryId) < 0 && !_pendingIds.contains(entryId))
        co_return std::nullopt;
    // One slot per waiter, so several callers can wait for the same entry.
    auto *slot = new NavResultSlot(this);
    _waiters[entryId] << slot;
    QPointer<NavResultSlot> guard(slot);
    if (!slot->finished)
        co_await qCoro(slot, &NavResultSlot::done);
    // The slot is the navigator's child and may have gone with it during the wait; its result is
    // read only if it still exists.
    if (!guard)
        co_return std::nullopt;
    std::optional<QVariant> result = slot->result;
    slot->deleteLater();
    co_return result;
}

// Takes one row out and settles everything tied to its id. It does not tell the observers or
// refresh the top roles: the caller does that, having opened an Operation.
void AppNavigator::removeAt(int row, const QVariant &result, bool hasResult)
{
    // A copy, because the element in the stack is gone after the removal while its id and page are
    // still needed.
    const NavEntry gone = _stack.at(row);
    {
        const Notifying notifying(*this);
        beginRemoveRows({}, row, row);
        _stack.removeAt(row);
        endRemoveRows();
    }
    // A prepared page that no view took goes with its entry (a taken one went with the view).
    if (gone.page && gone.page->parent() == nullptr)
        gone.page->deleteLater();
    // After the row removal, so that the views have been told about the page before its
    // controllers go.
    ControllerRegistry::instance().releaseOwner(gone.id);
    // take empties the entry's list, so each waiter is answered once. Flag and result are stored
    // before the signal, since the waiter reads them when it resumes.
    for (const QPointer<NavResultSlot> &slot : _waiters.take(gone.id)) {
        if (!slot)
            continue;
        slot->finished = true;
        if (hasResult)
            slot->result = result;
        Q_EMIT slot->done();
    }
    Q_EMIT entryFinished(gone.id, result, hasResult);
}

bool AppNavigator::pop(const QVariant &result)
{
    if (deferWhileNotifying([this, result] { pop(result); }))
        return !_stack.isEmpty() || !_pendingIds.isEmpty();
    const Operation operation(*this);
    if (_stack.isEmpty())
        return false;
    const NavEntry top = _stack.last();
    // The last page has to stay, or the screen would be empty. With one page and a dialog above
    // it, the first pop closes the dialog and the second is refused and logged.
    if (!top.dialog && topPage() == &_stack.last() && std::count_if(_stack.cbegin(), _stack.cend(), [](const NavEntry &e) {
            return !e.dialog;
        }) <= 1) {
        LogWork::writeLog(QStringLiteral("pop ignored: ") + top.name + QStringLiteral(" is the last page"),
                          LogErrorType::routeInfo);
        return false;
    }
    // An invalid QVariant, the sign of no result, makes the waiters end with nothing.
    removeAt(int(_stack.size()) - 1, result, result.isValid());
    const NavEntry *previous = _stack.isEmpty() ? nullptr : &_stack.last();
    for (NavigatorObserver *o : std::as_const(_observers))
        o->didPop(top, previous);
    refreshTopRoles();
    return true;
}

int AppNavigator::replace(const QString &name, const QVariantMap &arguments)
{
    if (_notifying > 0)
        return deferPush([this, name, arguments](int id) { replaceEntry(makeRoute(name, arguments, id)); });
    return replaceEntry(makeRoute(name, arguments));
}

// Puts the new entry on top and then removes the one beneath, so the stack does not run empty in
// between: A, B becomes A, B, C and then A, C. The old top goes even if it is a dialog, and its
// waiters get no result. On an empty stack this is a plain push.
int AppNavigator::replaceEntry(const NavEntry &e)
{
    const Operation operation(*this);
    if (_stack.isEmpty())
        return pushEntry(e);
    enter(e);
    const int row = int(_stack.size());
    {
        const Notifying notifying(*this);
        beginInsertRows({}, row, row);
        _stack << e;
        endInsertRows();
    }
    const NavEntry old = _stack.at(row - 1);
    removeAt(row - 1, QVariant(), false);
    for (NavigatorObserver *o : std::as_const(_observers))
        o->didReplace(&_stack.last(), &old);
    refreshTopRoles();
    return e.id;
}

// Creates entry and controllers ahead of time without touching the stack, so a page can be built
// before it is shown. Each prepared id has to end in replacePrepared or dropPrepared; otherwise
// its controllers and page stay in memory.
int AppNavigator::prepare(const QString &name, const QVariantMap &arguments)
{
    const NavEntry e = makeRoute(name, arguments);
    enter(e);
    _prepared.insert(e.id, e);
    return e.id;
}

void AppNavigator::setPreparedPage(int entryId, QQuickItem *page, QQuickItem *stage)
{
    const auto it = _prepared.find(entryId);
    // The navigator takes the page over in any case: one that arrives after its entry was used or
    // dropped is deleted.
    if (it == _prepared.end()) {
        delete page;
        return;
    }
    // Handing in the same page again must not delete it; a different one replaces the earlier
    // page.
    if (it->page != page)
        delete it->page.data();
    it->page = page;
    if (page && stage) {
        page->setOpacity(0);
        page->setEnabled(false);
        // Sets only the visual parent. The QObject parent is left alone, as removeAt reads from it
        // whether a view has taken the page.
        page->setParentItem(stage);
    }
}

int AppNavigator::replacePrepared(int entryId)
{
    if (!_prepared.contains(entryId))
        return -1;
    // Taken out of the prepared entries first, so a later dropPrepared with this id finds nothing
    // to delete.
    const NavEntry e = _prepared.take(entryId);
    // Deferred or not, the entry keeps the id its controllers were made for.
    if (deferWhileNotifying([this, e] { replaceEntry(e); }))
        return e.id;
    return replaceEntry(e);
}

void AppNavigator::dropPrepared(int entryId)
{
    if (!_prepared.contains(entryId))
        return;
    const NavEntry e = _prepared.take(entryId);
    // The page goes before its controllers, which it may still be using.
    delete e.page.data();
    ControllerRegistry::instance().releaseOwner(e.id);
}

// Undoes the hiding done in setPreparedPage and hands the page to its host. The visual parent
// decides where it is drawn, the QObject parent who deletes it, so both are set.
void AppNavigator::adoptPage(QQuickItem *page, QQuickItem *host)
{
    if (!page || !host)
        return;
    page->setParentItem(host);
    page->setOpacity(1);
    page->setEnabled(true);
    // Owned by the entry's view from now on: the page goes when the entry leaves the stack.
    page->setParent(host);
}

int AppNavigator::replaceAll(const QString &name, const QVariantMap &arguments)
{
    if (_notifying > 0)
        return deferPush([this, name, arguments](int id) { replaceAllEntry(makeRoute(name, arguments, id)); });
    return replaceAllEntry(makeRoute(name, arguments));
}

int AppNavigator::replaceAllEntry(const NavEntry &e)
{
    const Operation operation(*this);
    // Pushed first and cleared from the bottom afterwards: A, B becomes A, B, C, then B, C, then
    // C. The stack is thus not empty at any step, and the rule about the last page is not needed
    // here.
    const int id = pushEntry(e);
    while (_stack.size() > 1) {
        const NavEntry gone = _stack.first();
        removeAt(0, QVariant(), false);
        for (NavigatorObserver *o : std::as_const(_observers))
            o->didRemove(gone, nullptr);
    }
    // pushEntry refreshed the roles before the old entries went, so the views and stackChanged
    // listeners are told again.
    refreshTopRoles();
    return id;
}

// Takes out an entry at any depth. True means removed or, for a queued removal, that the id is
// known at the moment.
bool AppNavigator::remove(int entryId, const QVariant &result)
{
    // An entry whose push still waits is removed after it.
    if (_pendingIds.contains(entryId)) {
        _deferred << [this, entryId, result] { remove(entryId, result); };
        return true;
    }
    if (deferWhileNotifying([this, entryId, result] { remove(entryId, result); }))
        return contains(entryId);
    const Operation operation(*this);
    const int row = rowOf(entryId);
    if (row < 0)
        return false;
    const NavEntry &e = _stack.at(row);
    // Only pages count here: a dialog can be removed at any time, while the last page is refused
    // even with dialogs above it.
    if (!e.dialog && std::count_if(_stack.cbegin(), _stack.cend(), [](const NavEntry &x) { return !x.dialog; }) <= 1) {
        LogWork::writeLog(QStringLiteral("remove ignored: ") + e.name + QStringLiteral(" is the last page"),
                          LogErrorType::routeInfo);
        return false;
    }
    // e refers into the stack and is no longer valid after removeAt, so the observers get this
    // copy.
    const NavEntry gone = e;
    removeAt(row, result, result.isValid());
    const NavEntry *previous = row > 0 ? &_stack[row - 1] : nullptr;
    for (NavigatorObserver *o : std::as_const(_observers))
        o->didRemove(gone, previous);
    refreshTopRoles();
    return true;
}

int AppNavigator::showDialog(const QUrl &source, const QVariantMap &properties)
{
    return showDialog(source, properties, {});
}

int AppNavigator::showDialog(const QUrl &source, const QVariantMap &properties, const QVariantMap &presentation,
                             const QString &name)
{
    // Dialogs bypass the route table: source, properties and presentation come from the caller.
    // Everything is captured by value, so the same function serves an immediate and a queued push.
    const auto make = [name, presentation, source, properties](int id) {
        NavEntry e;
        e.name = name;
        e.presentation = presentation;
        e.id = id;
        e.source = source;
        e.arguments = properties;
        e.dialog = true;
        e.transition = QString::fromLatin1(RouteTransition::none);
        return e;
    };
    if (_notifying > 0)
        return deferPush([this, make](int id) { pushEntry(make(id)); });
    return pushEntry(make(_nextId++));
}

bool AppNavigator::closeDialog(int dialogId, const QVariant &result)
{
    if (_notifying > 0 || _pendingIds.contains(dialogId)) {
        const int row = rowOf(dialogId);
        const bool known = (row >= 0 && _stack.at(row).dialog) || _pendingIds.contains(dialogId);
        // Queued behind a push that still waits, so the dialog exists by the time this runs. The
        // result tells only whether the id is known as a dialog or pending.
        _deferred << [this, dialogId, result] { closeDialog(dialogId, result); };
        return known;
    }
    const int row = rowOf(dialogId);
    // The id of a page is refused, so a page cannot be closed by way of this call.
    if (row < 0 || !_stack.at(row).dialog)
        return false;
    // The top dialog leaves through pop, and the observers hear didPop; one lying beneath other
    // entries leaves through remove and is reported as didRemove.
    if (row == _stack.size() - 1)
        return pop(result);
    return remove(dialogId, result);
}

// Dialogs do not count: with a dialog open this is still the name of the page below it, and it is
// empty when there is no page.
QString AppNavigator::currentRoute() const
{
    const NavEntry *top = topPage();
    return top ? top->name : QString();
}

QVariantMap AppNavigator::arguments() const
{
    const NavEntry *top = topPage();
    return top ? top->arguments : QVariantMap();
}

// An unknown id gives an empty map, and so does a pending one, whose entry is not on the stack
// yet.
QVariantMap AppNavigator::argumentsOf(int entryId) const
{
    const int row = rowOf(entryId);
    return row < 0 ? QVariantMap() : _stack.at(row).arguments;
}

// An id whose push is still queued counts as present, in line with what waitForResult and remove
// accept.
bool AppNavigator::contains(int entryId) const { return rowOf(entryId) >= 0 || _pendingIds.contains(entryId); }

QStringList AppNavigator::names() const
{
    QStringList out;
    for (const NavEntry &e : _stack)
        out << e.name;
    return out;
}

#include "moc_app_navigator.cpp"
