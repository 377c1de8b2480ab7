#pragma once

#include "launch/launch_names.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

#include <algorithm>
#include <atomic>
#include <functional>
#include <utility>

// Prints the self-test's first-frame line (LaunchNames::printFirstFrameMark) at the swap of the
// first frame of `window` that shows the item named `itemName`, then calls `done` on the window's
// thread. A caller timing from outside gets the moment that item reached the screen, not the
// moment it was made: the item counts once it is visible before a frame's synchronisation, and
// the line is printed when that frame has been swapped. Header only: the bare window the start is
// measured against uses the same road.
class ShownFrameMark : public QObject {
public:
    // `printMark` false: only `done` is called (the self-test, whose first-frame line is its first
    // frame's).
    ShownFrameMark(QQuickWindow *window, QString itemName, std::function<void()> done, bool printMark = true)
        : QObject(window)
        , _window(window)
        , _itemName(std::move(itemName))
        , _done(std::move(done))
        , _printMark(printMark)
    {
        // The scene's own thread, before its frame is synchronised.
        connect(window, &QQuickWindow::afterAnimating, this, [this] {
            if (!_shown.load())
                _shown.store(isShown());
        });
        // The render thread (the GUI thread with the basic and software loops); the GUI thread
        // is blocked while the scene is synchronised, so the flag read here is the frame's own.
        connect(window, &QQuickWindow::afterSynchronizing, this, [this] {
            if (_shown.load())
                _synchronised.store(true);
        }, Qt::DirectConnection);
        connect(window, &QQuickWindow::frameSwapped, this, [this] {
            if (!_synchronised.load() || _printed.exchange(true))
                return;
            if (_printMark)
                LaunchNames::printFirstFrameMark();
            QMetaObject::invokeMethod(this, [this] {
                if (_done)
                    _done();
            }, Qt::QueuedConnection);
        }, Qt::DirectConnection);
        // A scene that is already complete draws no further frame by itself.
        window->update();
    }

private:
    bool isShown() const
    {
        if (!_window || !_window->isVisible())
            return false;
        return drawnItem(_window->contentItem());
    }
    // Walks the items drawn (visible, not transparent) under `item`: views a repeater or a loader
    // made need not be QObject children of the window.
    bool drawnItem(const QQuickItem *item) const
    {
        if (!item->isVisible() || item->opacity() <= 0)
            return false;
        if (item->objectName() == _itemName)
            return item->width() > 0 && item->height() > 0;
        const QList<QQuickItem *> children = item->childItems();
        return std::any_of(children.begin(), children.end(), [this](const QQuickItem *c) { return drawnItem(c); });
    }

    QPointer<QQuickWindow> _window;
    QString _itemName;
    std::function<void()> _done;
    bool _printMark = true;
    std::atomic_bool _shown = false;
    std::atomic_bool _synchronised = false;
    std::atomic_bool _printed = false;
};
