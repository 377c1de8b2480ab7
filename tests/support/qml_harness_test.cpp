#include "qml/qml_harness.h"

#include <QColor>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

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

// The scene comes to rest on its own end states, not after a time: a Behavior, a state transition
// and an asynchronous Loader have all finished when settleScene() returns, while an endless
// spinner beside them does not hold it up.
TEST(QmlHarness, settleSceneWaitsForAnimationsTransitionsAndLoadersButNotForSpinners)
{
    QmlHarness harness;
    ASSERT_TRUE(harness.loadData(R"qml(
import QtQuick
Item {
    width: 300; height: 200
    Rectangle {
        objectName: "fading"
        width: 50; height: 50
        opacity: 0
        Behavior on opacity { NumberAnimation { duration: 400 } }
    }
    Rectangle {
        id: sliding
        objectName: "sliding"
        width: 50; height: 50
        states: State { name: "right"; PropertyChanges { target: sliding; x: 200 } }
        transitions: Transition { NumberAnimation { property: "x"; duration: 400 } }
    }
    Loader {
        objectName: "loader"
        active: false
        asynchronous: true
        sourceComponent: Column { Repeater { model: 200; Rectangle { width: 10; height: 10 } } }
    }
    Rectangle {
        width: 20; height: 20; x: 250
        RotationAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite }
    }
}
)qml")) << harness.lastErrors().join('\n').toStdString();
    ASSERT_TRUE(harness.settleScene());
    QQuickItem *fading = harness.find(QStringLiteral("fading"));
    QQuickItem *sliding = harness.find(QStringLiteral("sliding"));
    QQuickItem *loader = harness.find(QStringLiteral("loader"));
    ASSERT_TRUE(fading && sliding && loader);

    fading->setOpacity(1);
    sliding->setState(QStringLiteral("right"));
    loader->setProperty("active", true);
    ASSERT_TRUE(harness.settleScene());
    EXPECT_EQ(fading->opacity(), 1.0);
    EXPECT_EQ(sliding->x(), 200.0);
    // Loader.Ready
    EXPECT_EQ(loader->property("status").toInt(), 1);
}

// Each kind of motion holds settleScene() until it has ended: a finite animation, a finite group
// (whose parts run as long as it does), a flick, an Image loading on a thread; a group of finite
// parts that loops without end is a spinner and holds nothing up.
TEST(QmlHarness, settleSceneWaitsForEachKindOfMotionToEnd)
{
    struct Row {
        const char *name;
        // Items that start moving when the root's `go` turns true.
        const char *items;
        // True once the motion has ended (for the spinner: while it still runs).
        const char *atEnd;
    };
    const Row rows[] = {
        {"a finite animation",
         "Rectangle { id: mover; width: 10; height: 10\n"
         "  NumberAnimation on x { running: root.go; from: 0; to: 100; duration: 300 } }",
         "mover.x === 100"},
        {"a finite group",
         "Rectangle { id: mover; width: 10; height: 10\n"
         "  SequentialAnimation on x { running: root.go\n"
         "    NumberAnimation { to: 50; duration: 150 }\n"
         "    NumberAnimation { to: 100; duration: 150 } } }",
         "mover.x === 100"},
        {"an endless group of finite parts",
         "Rectangle { width: 10; height: 10\n"
         "  SequentialAnimation on opacity { id: pulse; running: root.go; loops: Animation.Infinite\n"
         "    NumberAnimation { to: 0.2; duration: 300 }\n"
         "    NumberAnimation { to: 1; duration: 300 } } }",
         "pulse.running"},
        {"a flick",
         "Flickable { id: list; width: 100; height: 100; contentHeight: 5000\n"
         "  Connections { target: root; function onGoChanged() { list.flick(0, -800) } } }",
         "!list.moving && list.contentY > 0"},
        {"an Image loading on a thread",
         "Image { id: picture; asynchronous: true; source: root.go ? pictureUrl : \"\" }",
         "picture.status === Image.Ready"},
    };
    const QUrl pictureUrl = QUrl::fromLocalFile(QStringLiteral(CASHIER_TEST_DATA_DIR "/quick_pay/quick_pay_7_zh_CN.png"));
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QmlHarness harness;
        harness.setContextProperty(QStringLiteral("pictureUrl"), pictureUrl);
        const QString qml = QStringLiteral("import QtQuick\nItem {\n    id: root\n    width: 300; height: 200\n"
                                           "    property bool go: false\n    readonly property bool atEnd: %1\n%2\n}\n")
                                .arg(QLatin1String(row.atEnd), QLatin1String(row.items));
        ASSERT_TRUE(harness.loadData(qml.toUtf8())) << harness.lastErrors().join('\n').toStdString();
        ASSERT_TRUE(harness.settleScene());
        ASSERT_FALSE(harness.rootObject()->property("atEnd").toBool()) << "moved before it was asked to";
        harness.rootObject()->setProperty("go", true);
        ASSERT_TRUE(harness.settleScene());
        EXPECT_TRUE(harness.rootObject()->property("atEnd").toBool());
    }
}

// What the last step queued has run once settleEvents() returns: a chain of queued calls, each
// posting the next, a zero-time timer that starts another, and an object deleted later.
TEST(QmlHarness, settleEventsRunsQueuedWorkToTheEnd)
{
    QmlHarness harness;
    int links = 0;
    std::function<void()> link = [&] {
        if (++links < 5)
            QMetaObject::invokeMethod(qApp, link, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(qApp, link, Qt::QueuedConnection);
    int ticks = 0;
    QTimer zero;
    zero.setSingleShot(true);
    QObject::connect(&zero, &QTimer::timeout, &zero, [&] {
        if (++ticks < 2)
            zero.start(0);
    });
    zero.start(0);
    QPointer<QObject> doomed = new QObject;
    doomed->deleteLater();
    ASSERT_TRUE(harness.settleEvents());
    EXPECT_EQ(links, 5);
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(doomed.isNull());
}

#include "qml_harness_test.moc"
