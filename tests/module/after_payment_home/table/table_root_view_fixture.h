#pragma once

// The program's root view at 1920 x 1080 over the table screen's fixture: loading it past the
// splash, switching the language, letting the fake clock and the frames settle, and finding and
// tapping the items that lie on screen (the pages beside the current one hold items of the same
// names).

#include "table_test_fixture.h"

#include "global/app_navigator.h"
#include "intl/messages_controller.h"
#include "net/local/local_repository.h"
#include "pub/res/screen_scale.h"
#include "qml/qml_harness.h"

#include <QTest>

struct TableRootViewTest : TableScreenTest {
    std::unique_ptr<QmlHarness> harness;

    void TearDown() override
    {
        closeRoot();
        TableScreenTest::TearDown();
    }
    // The pages leave before the root view goes (to a route without a splash that would wait).
    void closeRoot()
    {
        AppNavigator::instance().replaceAll(QStringLiteral("/notFound"));
        if (harness) {
            harness->processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            harness.reset();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void language(const char *lang, const char *country)
    {
        QCoro::waitFor(localRepository().saveLanguageCode(QString::fromLatin1(lang)));
        QCoro::waitFor(localRepository().saveCountryCode(QString::fromLatin1(country)));
        MessagesController::instance().applyLocale(QString::fromLatin1(lang), QString::fromLatin1(country));
    }
    void loadRoot()
    {
        harness = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&harness->engine());
        harness->setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        ASSERT_TRUE(harness->load(QUrl(QStringLiteral("qrc:/Cashier/qml/MyApp.qml"))))
            << harness->lastErrors().join('\n').toStdString();
        // The splash gives way to the login page first; a login then opens the tables.
        if (AppNavigator::instance().currentRoute() == QStringLiteral("/"))
            ASSERT_TRUE(until([&] {
                clock.advance(100);
                return AppNavigator::instance().currentRoute() == QStringLiteral("/login");
            }));
    }
    void settle()
    {
        clock.advance(600);
        harness->processEvents();
        QTest::qWait(30);
        harness->processEvents();
    }
    // The item of that name that lies on screen.
    QQuickItem *onScreen(const QString &name) const
    {
        for (QQuickItem *item : harness->findAll(name)) {
            if (!item->isVisible() || item->width() <= 0)
                continue;
            const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            if (c.x() >= 0 && c.y() >= 0 && c.x() < 1920 && c.y() < 1080)
                return item;
        }
        return nullptr;
    }
    bool tap(const QString &name)
    {
        QQuickItem *item = onScreen(name);
        return item && harness->click(item);
    }
};
