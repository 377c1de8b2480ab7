#include "intl/messages.h"
#include "intl/messages_controller.h"

#include <QImage>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// Once per translation unit: a unity batch may hold several tests that import the program's module.
#ifndef CASHIER_TEST_IMPORTS_CASHIER_PLUGIN
#define CASHIER_TEST_IMPORTS_CASHIER_PLUGIN
Q_IMPORT_QML_PLUGIN(CashierPlugin)
#endif

namespace {

// An open view drawn offscreen switches its texts when the language changes, without being
// reloaded; QML reaches the controller as the MessagesController singleton.
TEST(LanguageSwitchView, OpenViewRedrawsInTheNewLanguage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("View.qml");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"(import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
Rectangle {
    width: 320; height: 80; color: "white"
    Text {
        objectName: "label"
        text: qsTrId("cancel")
        font.pixelSize: 30
    }
    Text {
        objectName: "filled"
        y: 40
        text: MessagesController.fill(qsTrId("cashier") + " %s", [MessagesController.tableName])
    }
}
)");
    }
    MessagesController &controller = MessagesController::instance();
    controller.applyLocale("zh", "CN");

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    QList<QQmlError> warnings;
    QObject::connect(view.engine(), &QQmlEngine::warnings,
                     [&](const QList<QQmlError> &w) { warnings += w; });
    view.setSource(QUrl::fromLocalFile(path));
    ASSERT_EQ(view.status(), QQuickView::Ready);
    controller.addEngine(view.engine());
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    auto *label = view.rootObject()->findChild<QQuickItem *>("label");
    auto *filled = view.rootObject()->findChild<QQuickItem *>("filled");
    ASSERT_TRUE(label && filled);
    EXPECT_EQ(label->property("text").toString(), "取消");
    EXPECT_EQ(filled->property("text").toString(), "Tessary收银 zh_CN");
    const QImage before = view.grabWindow();

    controller.changeLanguage("en", "US");
    EXPECT_EQ(label->property("text").toString(), "Cancel");
    EXPECT_EQ(filled->property("text").toString(), "Cashier en_US");
    const QImage after = view.grabWindow();
    ASSERT_FALSE(before.isNull());
    EXPECT_NE(before, after);

    // An English locale without its own table reads en_US, not Spanish.
    controller.changeLanguage("en", "GB");
    EXPECT_EQ(label->property("text").toString(), "Cancel");
    EXPECT_TRUE(warnings.isEmpty()) << warnings.first().toString().toStdString();
}

} // namespace
