/*
 * Loads the real Main.qml through the harness, passes its window to WindowSetup, then checks the
 * window's look and size and sends it a close event.
 */
#include "fake_clock.h"
#include "global/window_setup.h"
#include "qml/qml_harness.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

TEST(WindowSetup, theMainWindowIsFramelessMaximisedFixedAndItsCloseIsIntercepted)
{
    FakeClock clock;
    QmlHarness harness;
    ASSERT_TRUE(harness.load(QUrl(QStringLiteral("qrc:/Cashier/qml/Main.qml"))))
        << harness.lastErrors().join('\n').toStdString();
    QQuickWindow *window = harness.window();
    ASSERT_NE(window, nullptr);
    int closeRequests = 0;
    // The handler captures a local by reference. Both ASSERTs, which can return early, come before
    // it, so the reset at the end is always reached.
    WindowSetup::setCloseHandler([&] { ++closeRequests; });

    WindowSetup::prepareMainWindow(window);
    harness.processEvents();
    EXPECT_TRUE(window->flags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->color(), QColor(Qt::transparent));
    const QRect area = window->screen()->availableGeometry();
    EXPECT_EQ(window->size(), area.size());
    // Equal minimum and maximum sizes leave no room to resize.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());

    // A new event starts out accepted, so a false isAccepted() below proves the close was refused.
    QCloseEvent close;
    QCoreApplication::sendEvent(window, &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_EQ(closeRequests, 1);
    EXPECT_TRUE(window->isVisible());
    // The root view is in the window.
    EXPECT_NE(harness.find(QStringLiteral("myApp")), nullptr);
    EXPECT_NE(harness.find(QStringLiteral("splashPage")), nullptr);
    WindowSetup::setCloseHandler({});
}
