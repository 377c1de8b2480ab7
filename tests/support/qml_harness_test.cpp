#include "qml/qml_harness.h"

#include <QColor>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {
class ProbeController : public QObject {
    Q_OBJECT
    Q_PROPERTY(int clicks MEMBER clicks NOTIFY clicksChanged)
public:
    int clicks = 0;
Q_SIGNALS:
    void clicksChanged();
};

QUrl probeUrl() { return QUrl::fromLocalFile(QStringLiteral(CASHIER_TEST_DATA_DIR "/qml/HarnessProbe.qml")); }
} // namespace

TEST(QmlHarness, loadsFindsAndClicksWithAFakeController)
{
    ProbeController controller;
    QmlHarness harness;
    harness.setContextProperty(QStringLiteral("probeController"), &controller);
    ASSERT_TRUE(harness.load(probeUrl())) << harness.lastErrors().join('\n').toStdString();

    QQuickItem *label = harness.find(QStringLiteral("label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->property("text").toString(), QStringLiteral("clicks 0"));
    EXPECT_EQ(harness.find(QStringLiteral("absent")), nullptr);

    EXPECT_TRUE(harness.click(QStringLiteral("button")));
    EXPECT_TRUE(harness.click(QStringLiteral("button")));
    EXPECT_EQ(controller.clicks, 2);
    EXPECT_EQ(label->property("text").toString(), QStringLiteral("clicks 2"));

    // Missing and invisible items cannot be clicked.
    EXPECT_FALSE(harness.click(QStringLiteral("absent")));
    EXPECT_FALSE(harness.click(QStringLiteral("hidden")));
}

TEST(QmlHarness, initialPropertiesReachTheViewAndTheGrabShowsThem)
{
    ProbeController controller;
    QmlHarness harness;
    harness.setContextProperty(QStringLiteral("probeController"), &controller);
    harness.setInitialProperties({{QStringLiteral("boxColor"), QColor(Qt::red)}});
    ASSERT_TRUE(harness.load(probeUrl()));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("probe.png"));
    const QImage image = harness.grab(path);
    ASSERT_FALSE(image.isNull());
    // The root item is 200 x 100 in a window of the design size; the window background outside it
    // is the default, the box red and the button blue.
    EXPECT_EQ(QColor(image.pixel(150, 80)), QColor(Qt::red));
    EXPECT_EQ(QColor(image.pixel(20, 20)), QColor(Qt::blue));
    QImage reread(path);
    ASSERT_FALSE(reread.isNull());
    EXPECT_EQ(reread.size(), image.size());
}

TEST(QmlHarness, aQmlWarningFailsTheTest)
{
    ProbeController controller;
    EXPECT_NONFATAL_FAILURE(
        {
            QmlHarness harness;
            harness.setContextProperty(QStringLiteral("probeController"), &controller);
            ASSERT_TRUE(harness.load(probeUrl()));
            harness.rootObject()->setProperty("warnNow", true);
        },
        "probe warning");
}

TEST(QmlHarness, aBrokenBindingFailsTheTestUnlessTaken)
{
    // No controller: every binding that reads it writes a reference error.
    QmlHarness harness;
    ASSERT_TRUE(harness.load(probeUrl()));
    const QStringList warnings = harness.takeWarnings();
    ASSERT_FALSE(warnings.isEmpty());
    EXPECT_TRUE(warnings.join('\n').contains(QStringLiteral("probeController")));
}

TEST(QmlHarness, aViewThatDoesNotCompileReportsItsErrors)
{
    QmlHarness harness;
    EXPECT_FALSE(harness.loadData("import QtQuick\nItem { notAProperty: 1 }\n"));
    ASSERT_FALSE(harness.lastErrors().isEmpty());
    EXPECT_TRUE(harness.lastErrors().first().contains(QStringLiteral("notAProperty")));
}

#include "qml_harness_test.moc"
