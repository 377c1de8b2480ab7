/*
 * Holds the open overlays as a flat list model, oldest first, which the view draws and C++ or QML
 * changes through ids and tags. show() appends a row, and every way of closing ends in closeAt(),
 * which removes the row, wakes the waiters and then runs the callback and signals. waitForResult()
 * parks a result slot under the overlay's id for closeAt() to fill. A navigator observer,
 * installed with the singleton, closes attached overlays when a page arrives. Closing runs foreign
 * code, so row numbers must not be trusted across it.
 */
#include "pub/widget/dialog/overlay_manager.h"

#include "pub/widget/navigation/app_navigator.h"

#include <QCoro/QCoroSignal>

namespace {

// A page that comes onto the stack first closes the panels and menus attached to the pages below:
// they belong to the page they opened on, and what they confirm would still act on it.
class PageArrivalCloser : public NavigatorObserver {
public:
    void didPush(const NavEntry &route, const NavEntry *) override { arrived(&route); }
    void didPop(const NavEntry &, const NavEntry *) override {}
    void didRemove(const NavEntry &, const NavEntry *) override {}
    void didReplace(const NavEntry *newRoute, const NavEntry *) override { arrived(newRoute); }

private:
    // Dialog routes leave attached overlays open, as they do not replace the page below. The null
    // check serves didReplace(), which passes its pointer on unchecked.
    static void arrived(const NavEntry *route)
    {
        if (route && !route->dialog)
            OverlayManager::instance().closeAllAttached();
    }
};

} // namespace

OverlayManager &OverlayManager::instance()
{
    // The manager is never deleted, so it stays usable during shutdown. The observer is static so
    // that its address outlives this call, and it is added only once. Nothing called in this
    // initialiser may come back to instance(), whose static is still being built.
    static OverlayManager *manager = [] {
        auto *made = new OverlayManager();
        static PageArrivalCloser closer;
        AppNavigator::instance().addObserver(&closer);
        return made;
    }();
    return *manager;
}

OverlayManager *OverlayManager::create(QQmlEngine *, QJSEngine *)
{
    OverlayManager *m = &instance();
    // Without this the QML engine would own the singleton and delete it with itself, while C++
    // still holds it through instance().
    QQmlEngine::setObjectOwnership(m, QQmlEngine::CppOwnership);
    return m;
}

int OverlayManager::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(_entries.size()); }

QVariant OverlayManager::data(const QModelIndex &index, int role) const
{
    // An index kept from before a removal can point past the end; it gets an empty value.
    if (!index.isValid() || index.row() >= _entries.size())
        return {};
    const Entry &e = _entries.at(index.row());
    switch (role) {
    case OverlayIdRole: return e.id;
    case SourceRole: return e.source;
    case PropertiesRole: return e.properties;
    case TagRole: return e.options.tag;
    case AttachedRole: return e.options.attached;
    // Handed out as a plain int, the form in which the two position functions take it back.
    case AlignmentRole: return int(e.options.alignment);
    case TargetRole: return e.options.target;
    case PassThroughRole: return e.options.passThrough;
    case MaskColorRole: return e.options.maskColor;
    case MaskDismissibleRole: return e.options.maskDismissible;
    case CardRole: return e.options.card;
    case OpenedOverRole: return e.openedOver;
    default: return {};
    }
}

QHash<int, QByteArray> OverlayManager::roleNames() const
{
    // QML reads the roles by these names; a new role needs an entry here, in the enum and in
    // data().
    return {{OverlayIdRole, "overlayId"},     {SourceRole, "source"},       {PropertiesRole, "properties"},
            {TagRole, "tag"},                 {AttachedRole, "attached"},   {AlignmentRole, "alignment"},
            {TargetRole, "target"},           {PassThroughRole, "passThrough"}, {MaskColorRole, "maskColor"},
            {MaskDismissibleRole, "maskDismissible"}, {CardRole, "card"}, {OpenedOverRole, "openedOver"}};
}

int OverlayManager::rowOf(int overlayId) const
{
    for (int i = 0; i < _entries.size(); ++i)
        if (_entries[i].id == overlayId)
            return i;
    return -1;
}

int OverlayManager::show(const QUrl &source, const QVariantMap &properties, OverlayOptions options)
{
    // Untagged overlays are exempt, or they would all count as one tag and close each other. The
    // walk goes from the newest down because a removal shifts only the rows above it.
    if (options.onlyOne && !options.tag.isEmpty()) {
        for (int row = int(_entries.size()) - 1; row >= 0; --row)
            if (_entries[row].options.tag == options.tag)
                closeAt(row, QVariant());
    }
    // The older overlays are closed by now, so the top entry is read after their callbacks have
    // run. Ids count up from 1 and, unlike rows, stay the same when other overlays close.
    Entry e{_nextId++, source, properties, std::move(options), AppNavigator::instance().topEntryId()};
    const int row = int(_entries.size());
    beginInsertRows({}, row, row);
    _entries << e;
    endInsertRows();
    Q_EMIT countChanged();
    return e.id;
}

void OverlayManager::closeAt(int row, const QVariant &result)
{
    // Copied, because the row is removed before anyone is told. Whoever reacts to the closing then
    // finds the overlay gone, and a second close() of its id answers false.
    Entry gone = _entries.at(row);
    beginRemoveRows({}, row, row);
    _entries.removeAt(row);
    endRemoveRows();
    // An invalid QVariant means "no result": close(5) gives the waiters none, while close(5, 0)
    // gives them a valid 0.
    const bool hasResult = result.isValid();
    // take() also drops the list from the table, so no waiter is signalled twice. A slot destroyed
    // in the meantime reads as null.
    for (const QPointer<NavResultSlot> &slot : _waiters.take(gone.id)) {
        if (!slot)
            continue;
        // Both fields are set before done() is emitted, as the waiter reads the result once it
        // resumes.
        slot->finished = true;
        if (hasResult)
            slot->result = result;
        Q_EMIT slot->done();
    }
    if (gone.options.onClosed)
        gone.options.onClosed();
    Q_EMIT overlayClosed(gone.id, result, hasResult);
    Q_EMIT countChanged();
}

bool OverlayManager::close(int overlayId, const QVariant &result)
{
    const int row = rowOf(overlayId);
    if (row < 0)
        return false;
    closeAt(row, result);
    return true;
}

bool OverlayManager::closeLatest(const QVariant &result)
{
    if (_entries.isEmpty())
        return false;
    closeAt(int(_entries.size()) - 1, result);
    return true;
}

// Closes only the newest overlay of that tag; older ones stay open.
bool OverlayManager::closeByTag(const QString &tag, const QVariant &result)
{
    for (int row = int(_entries.size()) - 1; row >= 0; --row) {
        if (_entries[row].options.tag == tag) {
            closeAt(row, result);
            return true;
        }
    }
    return false;
}

int OverlayManager::closeAllAttached(const QVariant &result)
{
    int closed = 0;
    for (int row = int(_entries.size()) - 1; row >= 0; --row) {
        // The size is checked again because the callbacks of the previous closing may have closed
        // further overlays.
        if (row < _entries.size() && _entries[row].options.attached) {
            closeAt(row, result);
            ++closed;
        }
    }
    return closed;
}

int OverlayManager::closeAll(const QVariant &result)
{
    int closed = 0;
    // Looks at the list afresh each round, so overlays opened by a closing callback are closed as
    // well.
    while (!_entries.isEmpty()) {
        closeAt(int(_entries.size()) - 1, result);
        ++closed;
    }
    return closed;
}

bool OverlayManager::maskTapped(int overlayId)
{
    const int row = rowOf(overlayId);
    if (row < 0 || !_entries[row].options.maskDismissible)
        return false;
    closeAt(row, QVariant());
    return true;
}

bool OverlayManager::contains(int overlayId) const { return rowOf(overlayId) >= 0; }

bool OverlayManager::containsTag(const QString &tag) const
{
    for (const Entry &e : _entries)
        if (e.options.tag == tag)
            return true;
    return false;
}

QStringList OverlayManager::tags() const
{
    QStringList out;
    for (const Entry &e : _entries)
        out << e.options.tag;
    return out;
}

// A QCoro task starts running at once, so the slot is registered by the time the call returns.
// Call it straight after show(): results are not kept, and an overlay already closed answers none.
// Each waiter has its own slot, so several can wait for one id.
QCoro::Task<std::optional<QVariant>> OverlayManager::waitForResult(int overlayId)
{
    if (rowOf(overlayId) < 0)
        co_return std::nullopt;
    auto *slot = new NavResultSlot(this);
    _waiters[overlayId] << slot;
    QPointer<NavResultSlot> guard(slot);
    if (!slot->finished)
        co_await qCoro(slot, &NavResultSlot::done);
    // The slot is a child of the manager and may have been destroyed during the wait.
    if (!guard)
        co_return std::nullopt;
    std::optional<QVariant> result = slot->result;
    // Deleted later because the slot's own done() may still be on the call stack.
    slot->deleteLater();
    co_return result;
}

namespace {
// With a limit of 100, a size of 30 at 90 moves back to 70. A size of 120 gives -20 and then 0, so
// an oversized card keeps its top left corner visible.
qreal clampTo(qreal value, qreal size, qreal limit) { return std::max<qreal>(0, std::min(value, limit - size)); }
} // namespace

// For a target at (100, 50) of 40 x 20 and a card of 60 x 40, AlignBottom gives (90, 70) and
// AlignLeft gives (40, 40). Near a screen edge the clamping wins, and the card may then cover the
// target.
QPointF OverlayManager::attachedPosition(const QRectF &target, const QSizeF &size, int alignment,
                                         const QSizeF &screen)
{
    const auto a = Qt::Alignment(alignment);
    qreal x = target.center().x() - size.width() / 2;
    if (a & Qt::AlignLeft)
        x = target.left() - size.width();
    else if (a & Qt::AlignRight)
        x = target.right();
    qreal y = target.center().y() - size.height() / 2;
    if (a & Qt::AlignTop)
        y = target.top() - size.height();
    else if (a & Qt::AlignBottom)
        y = target.bottom();
    return {clampTo(x, size.width(), screen.width()), clampTo(y, size.height(), screen.height())};
}

// Side flags put the card inside the screen's edge, whereas attachedPosition() puts it outside the
// target's. Nothing is clamped: a card 900 wide centred on a screen of 800 starts at -50.
QPointF OverlayManager::screenPosition(const QSizeF &size, int alignment, const QSizeF &screen)
{
    const auto a = Qt::Alignment(alignment);
    qreal x = (screen.width() - size.width()) / 2;
    if (a & Qt::AlignLeft)
        x = 0;
    else if (a & Qt::AlignRight)
        x = screen.width() - size.width();
    qreal y = (screen.height() - size.height()) / 2;
    if (a & Qt::AlignTop)
        y = 0;
    else if (a & Qt::AlignBottom)
        y = screen.height() - size.height();
    return {x, y};
}

#include "moc_overlay_manager.cpp"
