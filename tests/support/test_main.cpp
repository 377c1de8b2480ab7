// Entry of every test program: a GUI application on the offscreen platform, test-mode standard
// paths and a fixed time zone, then GoogleTest.
#include <QGuiApplication>
#include <QStandardPaths>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!std::getenv("TZ"))
        setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("cashier-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("cashier"));
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
