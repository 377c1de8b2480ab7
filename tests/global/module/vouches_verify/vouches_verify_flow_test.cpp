// A cashier at the voucher verification page, through the program's wiring and the real views,
// with only the merchant server faked: the notice until the shop's bindings are known, a code
// typed on the keypad, prepared and written off for two uses, a look at the records tab and back
// to the code entry as left, the records filtered by operation on the way.
#include "vouches_verify_stage.h"

#include <gtest/gtest.h>

TEST_F(VouchesVerifyStageTest, cashierTypesAVoucherCodeAndFindsItAgainAfterTheRecords)
{
    server.setReply(QString::fromLatin1(statusPath), FakeReply::held(statusReply(meituanBound)));
    openPage();
    ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(QString::fromLatin1(statusPath)).size() == 1; }));
    EXPECT_NE(harness->find(QStringLiteral("vouchesVerifyNotBound")), nullptr) << "not bound until the reply";
    EXPECT_EQ(harness->find(QStringLiteral("vouchesVerifyScanView")), nullptr);
    EXPECT_EQ(Json::parse(server.requestsTo(QString::fromLatin1(statusPath)).first().bodyText().toStdString()),
              Json::parse(R"({"shopId":"S100","groupPurchaseTypeList":["1","2","3","6","7"]})"));
    server.releaseHeld();
    ASSERT_TRUE(shown("vouchesVerifyScanView"));
    ASSERT_TRUE(statusAnswered());

    // The keypad: an empty field asks for a code, then a typed one is prepared.
    tap("vouchesVerifyMode_input");
    ASSERT_TRUE(shown("vouchesVerifyInputView"));
    tap("vouchesKey_verify");
    EXPECT_TRUE(toastTexts().contains(Messages::text("vouchers_input_hint")));
    EXPECT_TRUE(server.requestsTo(QString::fromLatin1(preparePath)).isEmpty());
    server.setReply(QString::fromLatin1(preparePath),
                    FakeReply::envelope("00", "ok", Json::parse(R"({"data":{"count":2,"couponId":"C1","title":"双人餐"}})")));
    for (const char *key : {"vouchesKey_1", "vouchesKey_2", "vouchesKey_00", "vouchesKey_backSpace", "vouchesKey_3"})
        tap(key);
    EXPECT_EQ(textOf("vouchesVerifyInputField"), QStringLiteral("1203"));
    tap("vouchesKey_verify");
    ASSERT_TRUE(shown("vouchesVerifyConfirmView")) << "the confirm view opens on the prepared code";
    EXPECT_EQ(lastBody(preparePath), Json::parse(R"({"couponCode":"1203","source":"1"})"));
    ASSERT_TRUE(harness->waitFor([] { return !RequestLoading::isShown(); }));
    EXPECT_EQ(textOf("vouchesConfirmCount"), QStringLiteral("2")) << "every use chosen";

    // Two uses written off.
    server.setReply(QStringLiteral("/marketing/coupon-verify/v1/appConsume"),
                    FakeReply::envelope("00", "ok", Json::parse(R"({"data":{"status":"6"}})")));
    tap("vouchesConfirmOk");
    clock.advance(500);
    ASSERT_TRUE(gone("vouchesVerifyConfirmView"));
    const Json consume = lastBody("/marketing/coupon-verify/v1/appConsume");
    EXPECT_EQ(consume.at("couponNum"), 2);
    EXPECT_EQ(consume.at("couponCode"), "1203");
    EXPECT_TRUE(toastTexts().contains(Messages::text("vouchers_verify_success")));
    EXPECT_EQ(textOf("vouchesVerifyInputField"), QString()) << "a used code leaves the field";

    // The next code, half typed.
    for (const char *key : {"vouchesKey_8", "vouchesKey_8"})
        tap(key);

    // The records tab and back: the keypad still holds the code.
    tap("vouchesVerifyTab_1");
    ASSERT_TRUE(harness->waitFor([&] {
        QQuickItem *tab = harness->find(QStringLiteral("vouchesVerifyTab1"));
        return tab && tab->isVisible();
    }));
    EXPECT_TRUE(shown("vouchesVerifyDetailView"));
    const QString listPath = QStringLiteral("/marketing/coupon-verify/v1/h5ListVerify");
    ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(listPath).size() == 1 && !RequestLoading::isShown(); }));

    // Only the uses: the operation menu's second entry.
    QQuickItem *menu = harness->find(QStringLiteral("vouchesDetailOperationMenu"));
    ASSERT_TRUE(harness->click(menu));
    QObject *popup = menu->property("menu").value<QObject *>();
    ASSERT_TRUE(harness->waitFor([&] { return popup->property("opened").toBool() && popup->property("unroll").toReal() >= 1.0; }));
    QQuickItem *uses = nullptr;
    for (QQuickItem *item : harness->findAll(QStringLiteral("menuItem_1")))
        if (item->isVisible())
            uses = item;
    ASSERT_NE(uses, nullptr);
    ASSERT_TRUE(harness->click(uses));
    ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(listPath).size() == 2 && !RequestLoading::isShown(); }));
    EXPECT_EQ(Json::parse(server.requestsTo(listPath).last().bodyText().toStdString()).at("optionTypes"),
              Json::array({"1"}));
    tap("vouchesVerifyTab_0");
    ASSERT_TRUE(shown("vouchesVerifyInputView"));
    EXPECT_EQ(textOf("vouchesVerifyInputField"), QStringLiteral("88"));
    { const QStringList warnings = harness->takeWarnings(); EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char(10)).toStdString(); }
}
