#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>

#include <functional>

// The set-up of the program's windows.
class WindowSetup : public QObject {
    Q_OBJECT
public:
    // The main window: first 1280 x 720, centred on the screen that holds the mouse pointer, with a
    // transparent background; then without the system title bar, shown active, maximised, focused,
    // fixed in size, and with closing intercepted (the close request goes to the close handler).
    static void prepareMainWindow(QQuickWindow *window);
    // The customer-screen window: full screen on the last screen; with only one screen it falls
    // back to the main screen and logs it.
    static void prepareCustomerWindow(QQuickWindow *window);
    // Puts the customer window on the display holding `frame`, at that frame, with the title.
    static void placeCustomerWindow(QQuickWindow *window, const QRect &frame, const QString &title);
    // Brings the main window to the front (asked by a second start).
    static void bringToFront(QQuickWindow *window);

    // What an intercepted close request does (the default ends the program in order).
    static void setCloseHandler(std::function<void()> handler);
    static void requestClose();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
