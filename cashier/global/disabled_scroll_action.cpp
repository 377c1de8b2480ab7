/*
 * An item that filters the key events of the window it sits in. Each change of window moves the
 * filter from the old window to the new one through attach(), and eventFilter() asks swallows()
 * about the window's active focus item.
 */
#include "global/disabled_scroll_action.h"

#include <QKeyEvent>
#include <QQuickWindow>

DisabledScrollAction::DisabledScrollAction(QQuickItem *parent)
    : QQuickItem(parent)
{
    connect(this, &QQuickItem::windowChanged, this, &DisabledScrollAction::attach);
}

DisabledScrollAction::~DisabledScrollAction()
{
    if (_window)
        _window->removeEventFilter(this);
}

void DisabledScrollAction::attach(QQuickWindow *window)
{
    if (_window)
        _window->removeEventFilter(this);
    // Null when the item leaves its window; the QPointer also clears itself when the window is
    // destroyed, so the checks here and in the destructor cover both.
    _window = window;
    if (_window)
        _window->installEventFilter(this);
}

bool DisabledScrollAction::swallows(const QQuickItem *focusItem, int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        break;
    default:
        return false;
    }
    // Tested before the walk up the parents: a text field inside a ListView delegate would
    // otherwise lose its arrow keys.
    if (!focusItem || focusItem->inherits("QQuickTextInput") || focusItem->inherits("QQuickTextEdit"))
        return false;
    // The focus sits in a scrollable view (the view itself or one of its delegates).
    for (const QQuickItem *item = focusItem; item; item = item->parentItem())
        if (item->inherits("QQuickFlickable"))
            return true;
    return false;
}

bool DisabledScrollAction::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _window && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (swallows(_window->activeFocusItem(), key->key()))
            return true;
    }
    return QQuickItem::eventFilter(watched, event);
}

#include "moc_disabled_scroll_action.cpp"
