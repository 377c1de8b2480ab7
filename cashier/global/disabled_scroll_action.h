#pragma once

#include <QQuickItem>

// Keeps arrow, page, home and end keys from scrolling lists and pages: while the keyboard focus is
// in a scrollable view (a Flickable, ListView, GridView, ... or one of its delegates), those keys
// are swallowed. Text fields keep their keys. Put one anywhere in a window's tree.
class DisabledScrollAction : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit DisabledScrollAction(QQuickItem *parent = nullptr);
    ~DisabledScrollAction() override;

    // Whether the key is a scrolling key that is swallowed for the focused item.
    static bool isEnabled() { return false; }
    static bool swallows(const QQuickItem *focusItem, int key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attach(QQuickWindow *window);
    QPointer<QQuickWindow> _window;
};
