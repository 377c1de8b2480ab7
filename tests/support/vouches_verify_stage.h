#pragma once

// The voucher verification page opened by its route on the dialog stage, against the fake merchant
// server: on the verification feature's own stage (VouchesVerifyFeatureTest) or through the
// program's wiring (VouchesVerifyStageTest, for flows through the program).

#include "dialog_stage_fixture.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/dialog/request_loading.h"

#include <QInputMethodEvent>

// What the page's tests share; the stage's wiring is the fixture's below.
class VouchesVerifyPage : public StageTest {
protected:
    static constexpr const char *statusPath = "/shop/shopManage/v1/queryGroupPurchaseStatus";
    static constexpr const char *preparePath = "/marketing/coupon-verify/v1/appPrepare";

    void SetUp() override
    {
        StageTest::SetUp();
        LoginResponseEntity login;
        login.shopId = QStringLiteral("S100");
        UserInfoManager::instance().saveLoginInfo(login);
    }
    static FakeReply statusReply(const char *rows)
    {
        return FakeReply::envelope("00", "ok", Json::parse(std::string(R"({"rows":)") + rows + "}"));
    }
    static constexpr const char *meituanBound = R"([{"groupPurchaseType":"1","bindStatus":"1"}])";
    void openPage(const char *language = "zh", const char *country = "CN")
    {
        load(language, country);
        AppNavigator::instance().push(QStringLiteral("/vouchesVerifyMain"));
        harness->rootObject()->setProperty(
            "pageSource", QUrl(QStringLiteral("qrc:/Cashier/VouchesVerify/module/vouches_verify/VouchesVerifyMain.qml")));
        ASSERT_TRUE(shown("vouchesVerifyMain"));
    }
    // The status reply has come and its loading indicator is gone.
    bool statusAnswered()
    {
        return harness->waitFor([&] {
            return server.requestsTo(QString::fromLatin1(statusPath)).size() == 1 && !RequestLoading::isShown();
        });
    }
    // Types `keys` on the focused field, as a keyboard or a keyboard-wedge scanner does; a
    // full-width character comes through the input method, as from a Chinese keyboard.
    void typeIntoFocus(const QString &keys)
    {
        for (const QChar c : keys) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(harness->window(), c.toLatin1());
            } else {
                QInputMethodEvent commit;
                commit.setCommitString(QString(c));
                QCoreApplication::sendEvent(harness->window()->activeFocusItem(), &commit);
            }
        }
        harness->processEvents();
    }
    bool focused(const char *name) const
    {
        QQuickItem *item = harness->find(QString::fromLatin1(name));
        return item && item->hasActiveFocus();
    }
};

// The verification feature alone on what it uses.
class VouchesVerifyFeatureTest : public VouchesVerifyPage {
protected:
    void installWiring() override { FeatureStage::install("vouches_verify"); }
};

// The whole program's wiring.
using VouchesVerifyStageTest = OnTheProgram<VouchesVerifyPage>;
