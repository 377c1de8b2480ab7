// The voucher verification page as a cashier sees it: the not-bound notice, the scan view and the
// keypad in both languages, the tabs, the platform rows and where the keyboard focus goes.
#include "vouches_verify_stage.h"

#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

class VouchesVerifyMainViewTest : public VouchesVerifyFeatureTest {
protected:
    void pictures(const char *language, const char *country)
    {
        constexpr const char *folder = "module/vouches_verify";
        server.setReply(QString::fromLatin1(statusPath), statusReply(R"([{"groupPurchaseType":"2","bindStatus":"1"}])"));
        openPage(language, country);
        ASSERT_TRUE(statusAnswered());
        ASSERT_TRUE(shown("vouchesVerifyNotBound"));
        snapshotIn(folder, "vouches_verify_not_bound", language, country);

        tap("vouchesVerifyMerch_1");
        ASSERT_TRUE(shown("vouchesVerifyScanView"));
        typeIntoFocus(QStringLiteral("DY2024"));
        snapshotIn(folder, "vouches_verify_scan", language, country);

        tap("vouchesVerifyMode_input");
        ASSERT_TRUE(shown("vouchesVerifyInputView"));
        for (const char *key : {"vouchesKey_6", "vouchesKey_00", "vouchesKey_8"})
            tap(key);
        snapshotIn(folder, "vouches_verify_keypad", language, country);
        { const QStringList warnings = harness->takeWarnings(); EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char(10)).toStdString(); }
    }
};

} // namespace

TEST_F(VouchesVerifyMainViewTest, picturesInChinese) { pictures("zh", "CN"); }

TEST_F(VouchesVerifyMainViewTest, picturesInEnglish) { pictures("en", "US"); }

TEST_F(VouchesVerifyMainViewTest, aPlatformChangeEmptiesTheFieldAndTheFocusFollowsTheTaps)
{
    server.setReply(QString::fromLatin1(statusPath),
                    statusReply(R"([{"groupPurchaseType":"1","bindStatus":"1"},{"groupPurchaseType":"3","bindStatus":"1"}])"));
    openPage();
    ASSERT_TRUE(shown("vouchesVerifyScanView"));
    EXPECT_TRUE(focused("vouchesVerifyScanField")) << "the scan field takes the focus when shown";
    typeIntoFocus(QStringLiteral("ＡＢ12"));
    EXPECT_EQ(textOf("vouchesVerifyScanField"), QStringLiteral("AB12"));

    tap("vouchesVerifyMerch_0");
    EXPECT_EQ(textOf("vouchesVerifyScanField"), QStringLiteral("AB12")) << "the chosen platform changes nothing";
    tap("vouchesVerifyMerch_2");
    EXPECT_EQ(textOf("vouchesVerifyScanField"), QString()) << "another platform empties the field";

    // A tap on the page's empty area puts the keyboard away; one on the right pane brings it back.
    // Below the platform rows nothing but the page takes the tap.
    QTest::mouseClick(harness->window(), Qt::LeftButton, {}, QPoint(100, 1000));
    harness->processEvents();
    EXPECT_FALSE(focused("vouchesVerifyScanField"));
    tap("vouchesVerifyRightBackdrop");
    EXPECT_TRUE(focused("vouchesVerifyScanField"));

    // A platform the shop has not bound shows its notice instead of the entry.
    tap("vouchesVerifyMerch_3");
    ASSERT_TRUE(gone("vouchesVerifyScanView"));
    EXPECT_EQ(textOf("vouchesVerifyNotBoundText"), Messages::text("vouchers_verify_bind_taobao"));
    EXPECT_EQ(server.requestsTo(QString::fromLatin1(statusPath)).size(), 1);
}

TEST_F(VouchesVerifyMainViewTest, theBackArrowAndEscLeaveThePage)
{
    server.setReply(QString::fromLatin1(statusPath), statusReply("[]"));
    load();
    for (const bool esc : {false, true}) {
        SCOPED_TRACE(esc ? "Esc" : "back arrow");
        AppNavigator::instance().push(QStringLiteral("/vouchesVerifyMain"));
        const int before = AppNavigator::instance().depth();
        harness->rootObject()->setProperty(
            "pageSource", QUrl(QStringLiteral("qrc:/Cashier/VouchesVerify/module/vouches_verify/VouchesVerifyMain.qml")));
        ASSERT_TRUE(shown("vouchesVerifyMain"));
        // The loading overlay of the bindings' query takes every tap until the reply.
        const qsizetype asked = esc ? 2 : 1;
        ASSERT_TRUE(harness->waitFor([&] {
            return server.requestsTo(QString::fromLatin1(statusPath)).size() == asked && !RequestLoading::isShown();
        }));
        if (esc) {
            harness->find(QStringLiteral("vouchesVerifyMain"))->forceActiveFocus();
            harness->pressKey(Qt::Key_Escape);
        } else {
            tap("vouchesVerifyBack");
        }
        EXPECT_TRUE(harness->waitFor([&] { return AppNavigator::instance().depth() == before - 1; }));
        harness->rootObject()->setProperty("pageSource", QUrl());
        ASSERT_TRUE(gone("vouchesVerifyMain"));
    }
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(VouchesVerifyMainViewTest);
