/*
 * Places the cashier's main and customer windows on their screens and turns an attempt to close
 * the main window into a request. prepareMainWindow hangs an event filter on the window; the
 * filter swallows the close event and calls requestClose, which runs the stored handler or,
 * without one, the program's exit. The handler is shared by the whole process, so a later
 * setCloseHandler replaces the earlier one.
 */
#include "global/window_setup.h"

#include "global/global.h"
#include "pub/log/log_work.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace {
std::function<void()> &closeHandler()
{
    static std::function<void()> handler;
    return handler;
}
} // namespace

void WindowSetup::setCloseHandler(std::function<void()> handler) { closeHandler() = std::move(handler); }

void WindowSetup::requestClose()
{
    // An empty std::function counts as no handler, so passing one to setCloseHandler restores the
    // default exit.
    if (closeHandler())
        closeHandler()();
    else
        Global::instance().exitApp();
}

bool WindowSetup::eventFilter(QObject *watched, QEvent *event)
{
    // The event is ignored as well as filtered: the window then stays open, and whether it goes is
    // up to requestClose.
    if (event->type() == QEvent::Close && qobject_cast<QQuickWindow *>(watched)) {
        event->ignore();
        requestClose();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void WindowSetup::prepareMainWindow(QQuickWindow *window)
{
    if (!window)
        return;
    // screenAt gives null when the pointer lies on no screen.
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (window->windowStates() & (Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized))
        window->setWindowStates(Qt::WindowNoState);
    if (screen) {
        window->setScreen(screen);
        const QRect area = screen->availableGeometry();
        // On a 1920 x 1080 area at 0,0 the centre is 959,539, so the window's top left corner
        // lands at 319,179.
        window->setGeometry(QRect(area.center() - QPoint(640, 360), QSize(1280, 720)));
    } else {
        window->resize(1280, 720);
    }
    window->setColor(Qt::transparent);

    window->setFlags(Qt::Window | Qt::FramelessWindowHint);
    window->show();
    window->requestActivate();
    window->showMaximized();
    if (screen) {
        // Maximised to the screen's usable area and held at that size.
        const QRect area = screen->availableGeometry();
        window->setGeometry(area);
        window->setMinimumSize(area.size());
        window->setMaximumSize(area.size());
    }
    window->requestActivate();
    // The window is the filter's parent, so the filter is deleted with it.
    auto *filter = new WindowSetup(window);
    window->installEventFilter(filter);
}

void WindowSetup::prepareCustomerWindow(QQuickWindow *window)
{
    if (!window)
        return;
    const QList<QScreen *> screens = QGuiApplication::screens();
    // With no screen at all the window is not moved, but it is still shown.
    QScreen *target = screens.isEmpty() ? nullptr : screens.last();
    if (screens.size() < 2)
        LogWork::writeLog(QStringLiteral("未检测到副屏显示器，副屏窗口显示在主屏"), LogErrorType::subScreen);
    if (target) {
        window->setScreen(target);
        window->setGeometry(target->geometry());
    }
    window->setFlags(Qt::Window | Qt::FramelessWindowHint);
    window->showFullScreen();
}

void WindowSetup::placeCustomerWindow(QQuickWindow *window, const QRect &frame, const QString &title)
{
    if (!window || !frame.isValid())
        return;
    // The centre decides, so a frame that overlaps two displays still picks one: 1920 x 1080 at
    // 1920,0 has its centre at 2879,539, on the right-hand display. If no display holds the
    // centre, the window keeps its screen.
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->geometry().contains(frame.center()))
            window->setScreen(screen);
    window->setTitle(title);
    window->setGeometry(frame);
    window->showFullScreen();
    LogWork::writeLog(QStringLiteral("副屏窗口: %1,%2 %3x%4 %5")
                          .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height()).arg(title),
                      LogErrorType::subScreen);
}

void WindowSetup::bringToFront(QQuickWindow *window)
{
    if (!window)
        return;
    // Only the minimised bit is cleared, so a window that was maximised before comes back
    // maximised.
    if (window->windowStates() & Qt::WindowMinimized)
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->requestActivate();
}

#include "moc_window_setup.cpp"
