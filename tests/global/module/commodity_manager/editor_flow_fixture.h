#pragma once

// The goods editors' flows in the program's root view: typing into an editor's fields through its
// scrolling body, reading what they show, the toast a tap raises, and the editor's pictures in
// both languages.
#include "global/module/after_payment_home/table/table_root_view_fixture.h"

#include "pub/widget/dialog/toast_overlay.h"
#include "screenshot.h"

#include <algorithm>
#include <functional>

struct EditorFlowTest : TableRootViewTest {
    // The editor's scrolling body, and the first part of its pictures' names.
    QString bodyName;
    QString picturePrefix;

    // Scrolls the editor's body until the item of that name shows.
    void reveal(const char *name)
    {
        QQuickItem *item = harness->find(QString::fromLatin1(name));
        QQuickItem *body = harness->find(bodyName);
        if (!item || !body)
            return;
        auto *content = body->property("contentItem").value<QQuickItem *>();
        const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
        const qreal most = std::max(0.0, body->property("contentHeight").toReal() - body->height());
        body->setProperty("contentY", std::clamp(top - body->height() / 2, 0.0, most));
        settle();
    }
    void type(const char *field, const QString &text)
    {
        reveal(field);
        QQuickItem *input = onScreen(QString::fromLatin1(field));
        ASSERT_NE(input, nullptr) << field;
        ASSERT_TRUE(harness->click(input));
        ASSERT_TRUE(harness->typeText(input, text));
        settle();
    }
    QString fieldText(const char *field) const
    {
        QQuickItem *item = harness->find(QString::fromLatin1(field));
        return item ? item->property("text").toString() : QStringLiteral("<not on screen>");
    }
    // The visible items inside `root` (itself excluded) that reach into `lane` (a rectangle of the
    // scene), by their object names or types.
    static QStringList itemsReaching(QQuickItem *root, const QRectF &lane)
    {
        QStringList out;
        QList<QQuickItem *> todo = root->childItems();
        while (!todo.isEmpty()) {
            QQuickItem *item = todo.takeLast();
            if (!item->isVisible())
                continue;
            todo << item->childItems();
            if (item->width() <= 0 || item->height() <= 0)
                continue;
            const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            if (rect.intersects(lane))
                out << (item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : item->objectName());
        }
        return out;
    }
    // The editor's body scrolls, and nothing of its rows lies under its scroll bar at the top, the
    // middle and the bottom; the body is left scrolled half-way with the bar shown.
    void expectTheScrollBarsLaneClear(const char *barName, const char *rowsName)
    {
        QQuickItem *body = harness->find(bodyName);
        QQuickItem *bar = harness->find(QString::fromLatin1(barName));
        QQuickItem *rows = harness->find(QString::fromLatin1(rowsName));
        ASSERT_TRUE(body && bar && rows);
        ASSERT_GT(body->property("contentHeight").toReal(), body->height()) << "the body scrolls";
        // Shown for good, as it is while the body is scrolled.
        bar->setProperty("policy", 2); // ScrollBar.AlwaysOn
        const qreal most = body->property("contentHeight").toReal() - body->height();
        for (const qreal y : {0.0, most / 2, most}) {
            SCOPED_TRACE(y);
            body->setProperty("contentY", y);
            settle();
            const QRectF lane = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
            ASSERT_GT(lane.width(), 0);
            EXPECT_EQ(itemsReaching(rows, lane).join(u' ').toStdString(), "") << "under the scroll bar";
        }
        body->setProperty("contentY", most / 2);
        settle();
    }
    void pictures(const char *name)
    {
        for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
            language(lang, country);
            settle();
            EXPECT_TRUE(Screenshot::compare(harness->grab(),
                                            QStringLiteral("module/commodity_manager/%1_%2_%3_%4.png")
                                                .arg(picturePrefix, QString::fromLatin1(name), QString::fromLatin1(lang),
                                                     QString::fromLatin1(country)),
                                            0.01))
                << name;
        }
        language("zh", "CN");
    }
};
