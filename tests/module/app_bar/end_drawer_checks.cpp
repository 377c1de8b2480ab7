/*
 * Clicks the title bar's account and message buttons in a page shown by the harness and checks the
 * drawer each one opens: its panel, the notifier's type and its place at the page's right edge.
 * Each round closes the drawer through the scrim before the next button is tried. The caller may
 * pass a callback for checks of its own while a panel is open.
 */
#include "end_drawer_checks.h"

void expectTitleBarOpensThePagesEndDrawer(QmlHarness &view, QQuickItem *page,
                                          const std::function<void(const QString &button)> &whileOpen)
{
    ASSERT_NE(page, nullptr);
    QQuickItem *host = QmlHarness::findIn(page, QStringLiteral("endDrawerHost"));
    ASSERT_NE(host, nullptr) << "the page hosts no end drawer";
    struct Case {
        const char *button;
        const char *panel;
        EndDrawerType type;
    };
    const Case cases[] = {
        {"personalCenter", "userInfoDrawer", EndDrawerType::userInfo},
        {"messageCenter", "messageCenterMain", EndDrawerType::messageCenter},
    };
    // A hidden panel counts as absent, so the same lookup serves the wait for opening and the wait
    // for closing.
    const auto panelIn = [&](const char *name) -> QQuickItem * {
        QQuickItem *panel = QmlHarness::findIn(host, QString::fromLatin1(name));
        return panel && panel->isVisible() ? panel : nullptr;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        QQuickItem *button = QmlHarness::findIn(page, QStringLiteral("titleBarButton_") + QLatin1String(c.button));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(view.click(button));
        ASSERT_TRUE(view.waitFor([&] { return host->property("opened").toBool() && panelIn(c.panel); }))
            << "the button opened no panel in the page's drawer";
        EXPECT_EQ(EndDrawerNotifier::endDrawerProvider().state(), c.type);
        QQuickItem *loader = QmlHarness::findIn(host, QStringLiteral("endDrawerLoader"));
        ASSERT_NE(loader, nullptr);
        // Both positions are taken in scene coordinates, so the edges compare correctly even when
        // the page does not start at x = 0.
        const QPointF at = loader->mapToScene(QPointF(0, 0));
        const QPointF pageAt = page->mapToScene(QPointF(0, 0));
        EXPECT_DOUBLE_EQ(loader->width(), ScreenScale::instance().w(382));
        EXPECT_DOUBLE_EQ(at.x() + loader->width(), pageAt.x() + page->width()) << "at the right edge";
        EXPECT_DOUBLE_EQ(loader->height(), page->height());
        // Optional: an empty function is skipped.
        if (whileOpen)
            whileOpen(QString::fromLatin1(c.button));
        // The panel's own first request (the message centre's notices) may hold the loading
        // barrier, which takes a tap for itself.
        ASSERT_TRUE(view.waitFor([] { return !RequestLoading::isShown(); }));
        ASSERT_TRUE(view.click(QmlHarness::findIn(host, QStringLiteral("endDrawerScrim"))));
        // Waits until the drawer is fully closed, as the next round needs the title bar free to
        // take its click.
        ASSERT_TRUE(view.waitFor([&] { return !host->property("opened").toBool() && !panelIn(c.panel); }));
    }
}
