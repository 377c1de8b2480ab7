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
