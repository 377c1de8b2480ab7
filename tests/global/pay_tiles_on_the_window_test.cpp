// The dine-in checkout's pay tiles and the cash dialog on the program's real window (X fonts,
// xcb): no text is painted across an icon, a shop-made method's caption on the band at its
// icon's foot included, in every language.
#include "esc_walk_fixture.h"

#include "intl/messages.h"
#include "intl/messages_controller.h"

namespace pay_tiles_on_the_window_test {

using esc_on_the_window_test::EscOnTheDineInCheckoutTest;

class PayTilesOnTheWindowTest : public EscOnTheDineInCheckoutTest {
protected:
    void serveLogin() override
    {
        EscOnTheDineInCheckoutTest::serveLogin();
        // The shop made its cash method itself, and a card of its own: both drawn with the custom
        // icon and its caption.
        const auto method = [](const char *id, const char *type, const char *name, const char *source) {
            return Json{{"id", id}, {"paymentType", type}, {"paymentName", name}, {"cashierShow", "1"},
                        {"source", source}, {"status", "1"}, {"cashBoxOpen", "0"}};
        };
        server.setReply("shop/shopManage/v1/shopPaymentList",
                        FakeReply::envelope("00", "ok", {{"rows", Json::array({method("c1", "1", "现金", "1"), method("s1", "2", "扫码支付", "3"),
                                                                               method("k1", "6", "会员储值卡", "1")})}}));
    }
    static void collectNamed(QQuickItem *item, const QString &name, QList<QQuickItem *> &out)
    {
        if (item->objectName() == name && drawn(item))
            out << item;
        for (QQuickItem *child : item->childItems())
            collectNamed(child, name, out);
    }
    static QRectF sceneRect(const QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }
    static bool within(const QQuickItem *item, const QQuickItem *ancestor)
    {
        for (const QQuickItem *it = item; it; it = it->parentItem())
            if (it == ancestor)
                return true;
        return false;
    }
    // Where each drawn text of `view` is painted (its letters' box, cut to what its clipping
    // ancestors leave in sight) and where each drawn icon is.
    static void collect(QQuickItem *item, QRectF seen, QList<QPair<QQuickItem *, QRectF>> &texts, QList<QPair<QQuickItem *, QRectF>> &icons)
    {
        if (!item->isVisible() || item->opacity() <= 0)
            return;
        if (item->clip())
            seen = seen.intersected(sceneRect(item));
        const QString name = item->objectName();
        if (name == u"appIconGlyph" || name == u"appIconDrawing" || name == u"appIconTile" || name == u"appIconTileGlyph")
            icons << qMakePair(item, sceneRect(item).intersected(seen));
        else if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty())
            texts << qMakePair(item, item->mapRectToScene(item->boundingRect()).intersected(seen));
        for (QQuickItem *child : item->childItems())
            collect(child, seen, texts, icons);
    }
    // The texts of `view` painted across an icon that they are no part of (a named tile's label
    // across its own glyph included), as "text over icon":
    // a box that reaches less than a pixel into the icon's paints nothing over it.
    static QStringList crossings(QQuickItem *view)
    {
        QList<QPair<QQuickItem *, QRectF>> texts;
        QList<QPair<QQuickItem *, QRectF>> icons;
        collect(view, sceneRect(view), texts, icons);
        QStringList out;
        for (const auto &[text, painted] : texts)
            for (const auto &[icon, at] : icons) {
                const QRectF both = painted.intersected(at);
                // A named tile holds its glyph and label; its glyph and label cross each other by no more.
                const bool part = text == icon || (icon->objectName() == u"appIconTile" && within(text, icon));
                if (!part && both.width() >= 1 && both.height() >= 1)
                    out << QStringLiteral("%1 (%2) over %3").arg(text->property("text").toString(), text->objectName(), icon->objectName());
            }
        return out;
    }
};

CASHIER_CASES_RUN_ON_AN_X_SCREEN(PayTilesOnTheWindowTest);

TEST_F(PayTilesOnTheWindowTest, noTextOfThePayTilesOrTheCashDialogIsPaintedAcrossAnIcon)
{
    openTheCheckout();
    if (HasFatalFailure())
        return;
    const QStringList locales{"zh_CN", "zh_HK", "en_US", "de_DE", "fr_FR", "it_IT", "en_ES", "pt_PT", "th_TH", "vi_VN", "ar_SA", "ug_CN",
                              "ja_JP", "ko_KR", "ms_MY", "id_ID", "tr_TR"};
    const auto use = [](const QString &code) { MessagesController::instance().applyLocale(code.section(u'_', 0, 0), code.section(u'_', 1, 1)); };
    for (const QString &code : locales) {
        SCOPED_TRACE(code.toStdString());
        use(code);
        ASSERT_TRUE(atRest());
        QList<QQuickItem *> captions;
        collectNamed(root(), QStringLiteral("payTypeIconCaption"), captions);
        ASSERT_EQ(captions.size(), 2) << "the two shop-made methods' captions";
        for (QQuickItem *caption : captions)
            EXPECT_EQ(caption->property("text").toString(), Messages::text("custom"));
        QQuickItem *tiles = onScreen("payTypeScrollView");
        ASSERT_NE(tiles, nullptr);
        EXPECT_EQ(crossings(tiles).join(u", ").toStdString(), "");
    }
    // The cash road: the cash tile's dialog, its amount, quick amounts and keypad.
    for (const QString &code : {QStringLiteral("zh_CN"), QStringLiteral("th_TH"), QStringLiteral("fr_FR"), QStringLiteral("ug_CN")}) {
        SCOPED_TRACE(code.toStdString());
        use(code);
        ASSERT_TRUE(atRest());
        QList<QQuickItem *> names;
        collectNamed(root(), QStringLiteral("payTypeName"), names);
        QQuickItem *cash = nullptr;
        for (QQuickItem *name : names)
            if (name->property("text").toString() == u"现金")
                cash = name->parentItem();
        ASSERT_NE(cash, nullptr);
        ASSERT_TRUE(tapAt(sceneRect(cash).center().toPoint()));
        ASSERT_TRUE(passTime([&] { return onScreen("payOrderCrashDialog") != nullptr; }, 1000));
        ASSERT_TRUE(atRest());
        QQuickItem *dialog = onScreen("payOrderCrashDialog");
        EXPECT_EQ(crossings(dialog).join(u", ").toStdString(), "");
        ASSERT_TRUE(escape());
        ASSERT_TRUE(passTime([&] { return onScreen("payOrderCrashDialog") == nullptr; }, 1000));
    }
}

} // namespace pay_tiles_on_the_window_test
