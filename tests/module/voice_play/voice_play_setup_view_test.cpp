// The voice settings page and its explanation dialog on a 1920 x 1080 stage, with the voice
// feature's own wiring and the permission gate the selling core brings: a fresh store shows on,
// on, off, off; a refusing gate keeps row 1 and the store as they were; the unguarded rows are
// stored at once; the explanation closes only through its icon or its button. References in zh_CN
// and en_US.

#include "module/voice_play/voice_play_setup_main_logic.h"

#include "dialog_stage_fixture.h"
#include "intl/messages.h"
#include "pub/res/theme.h"
#include "text_fit.h"
#include "module/staff_permission/dialog/staff_permission_dialog_utils.h"
#include "module/staff_permission/manager/staff_permission_manager.h"
#include "module/staff_permission/manager/staff_permission_menu_manager.h"
#include "net/local/sp_keys.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/navigation/controller_registry.h"
#include "utils/device_info_util.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

const QUrl voicePageUrl(QStringLiteral("qrc:/Cashier/VoicePlay/module/voice_play/VoicePlaySetupMain.qml"));

class VoicePlaySetupViewTest : public FeatureStageTest {
protected:
    VoicePlaySetupViewTest() : FeatureStageTest("voice_play") {}
    void SetUp() override
    {
        FeatureStageTest::SetUp();
        DeviceInfoUtil::instance().osVersion = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    }
    // The signed-in staff member holds only `codes`.
    static void signIn(const QStringList &codes)
    {
        LoginResponseEntity record;
        record.userId = QStringLiteral("U1");
        record.shopId = QStringLiteral("S1");
        UserInfoManager::instance().saveLoginInfo(record);
        QList<ResourceList> resources;
        for (const QString &code : codes) {
            ResourceList r;
            r.menuId = QStringLiteral("M1");
            r.resourceCode = code;
            r.resourceId = QStringLiteral("R-") + code;
            r.resourceName = code;
            r.resourceType = QStringLiteral("2");
            resources << r;
        }
        StaffPermissionMenuManager::instance().updateStaffPermissionMenu(resources);
    }
    void showPage(const char *language = "zh", const char *country = "CN")
    {
        load(language, country);
        harness->rootObject()->setProperty("pageSource", voicePageUrl);
        ASSERT_TRUE(shown("voicePlaySetupMain"));
    }
    bool switchValue(const char *name) const
    {
        QQuickItem *item = harness->find(QString::fromLatin1(name));
        return item && item->property("value").toBool();
    }
    static std::optional<bool> stored(const char *key) { return SpManager::getBool(QString::fromLatin1(key), std::nullopt); }
    static bool gateOpen()
    {
        return OverlayManager::instance().containsTag(QString::fromLatin1(StaffPermissionDialogUtils::tag));
    }
};

} // namespace

TEST_F(VoicePlaySetupViewTest, aFreshStoreShowsOnOnOffOffAndTheUnguardedRowsStoreAtOnce)
{
    showPage();
    const struct {
        const char *name;
        bool value;
    } rows[] = {{"cashierPaymentPlaySwitch", true}, {"orderSourcePlaySwitch", true},
                {"win7VoicePlaySwitch", false}, {"paymentCodeVoicePlaySwitch", false}};
    for (const auto &row : rows)
        EXPECT_EQ(switchValue(row.name), row.value) << row.name;
    EXPECT_TRUE(harness->find(QStringLiteral("win7VoicePlaySwitch"))->isVisible());
    EXPECT_FALSE(stored(SpKeys::win7VoicePlaySwitch).has_value()) << "nothing is written by showing the page";

    // Rows 3 and 4 change without a gate and are stored at once; each redraws only its own switch.
    VoicePlaySetupMainLogic *logic = VoicePlaySetupMainLogic::to();
    ASSERT_NE(logic, nullptr);
    QSignalSpy row1(logic, &VoicePlaySetupMainLogic::cashierPaymentPlaySwitch);
    tap("win7VoicePlaySwitch");
    tap("paymentCodeVoicePlaySwitch");
    EXPECT_TRUE(switchValue("win7VoicePlaySwitch"));
    EXPECT_TRUE(switchValue("paymentCodeVoicePlaySwitch"));
    EXPECT_EQ(stored(SpKeys::win7VoicePlaySwitch), true);
    EXPECT_EQ(stored(SpKeys::paymentCodeVoicePlaySwitch), true);
    EXPECT_EQ(row1.count(), 0);
    EXPECT_FALSE(gateOpen());

    // The page's controller is its own: gone with the page, loaded from the store when it comes back.
    harness->rootObject()->setProperty("pageSource", QUrl());
    ASSERT_TRUE(gone("voicePlaySetupMain"));
    EXPECT_FALSE(ControllerRegistry::instance().contains(QString::fromLatin1(VoicePlaySetupMainLogic::typeName)));
    harness->rootObject()->setProperty("pageSource", voicePageUrl);
    ASSERT_TRUE(shown("voicePlaySetupMain"));
    EXPECT_TRUE(switchValue("win7VoicePlaySwitch"));
    EXPECT_TRUE(switchValue("paymentCodeVoicePlaySwitch"));
    EXPECT_TRUE(switchValue("cashierPaymentPlaySwitch"));
}

TEST_F(VoicePlaySetupViewTest, theGuardedRowsChangeOnlyWhenTheGateLetsThem)
{
    signIn({QStringLiteral("settingOrderBroadcastOnoff")});
    showPage();
    // Row 1 without the right: the gate asks in its dialog; closing it refuses.
    tap("cashierPaymentPlaySwitch");
    ASSERT_TRUE(harness->waitFor([] { return gateOpen(); }));
    OverlayManager::instance().closeByTag(QString::fromLatin1(StaffPermissionDialogUtils::tag), false);
    ASSERT_TRUE(harness->waitFor([] { return !gateOpen(); }));
    harness->processEvents();
    EXPECT_TRUE(switchValue("cashierPaymentPlaySwitch"));
    EXPECT_FALSE(stored(SpKeys::cashierPaymentVoicePlaySwitch).has_value());

    // Row 2 with the right: no dialog, changed and stored.
    tap("orderSourcePlaySwitch");
    ASSERT_TRUE(harness->waitFor([&] { return !switchValue("orderSourcePlaySwitch"); }));
    EXPECT_FALSE(gateOpen());
    EXPECT_EQ(stored(SpKeys::orderSourceVoicePlaySwitch), false);
    EXPECT_FALSE(stored(SpKeys::cashierPaymentVoicePlaySwitch).has_value());
}

TEST_F(VoicePlaySetupViewTest, theExplanationClosesOnlyByItsIconOrItsButton)
{
    showPage();
    for (const char *closer : {"voicePlaySetupOrderBroadcastClose", "voicePlaySetupOrderBroadcastIKnow"}) {
        SCOPED_TRACE(closer);
        tap("orderSourcePlaySwitchDetail");
        ASSERT_TRUE(shown("voicePlaySetupOrderBroadcastView"));
        QTest::mouseClick(harness->window(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10)); // outside the card
        harness->processEvents();
        EXPECT_TRUE(harness->find(QStringLiteral("voicePlaySetupOrderBroadcastView")) != nullptr);
        tap(closer);
        ASSERT_TRUE(gone("voicePlaySetupOrderBroadcastView"));
    }
}

TEST_F(VoicePlaySetupViewTest, onOldOrUnknownSystemsTheWindows7RowIsLeftOut)
{
    DeviceInfoUtil::instance().osVersion = QStringLiteral("unKnow"); // never read: an unknown system
    showPage();
    EXPECT_FALSE(harness->find(QStringLiteral("win7VoicePlaySwitch"))->isVisible());
    EXPECT_TRUE(harness->find(QStringLiteral("paymentCodeVoicePlaySwitch"))->isVisible());
}

TEST_F(VoicePlaySetupViewTest, thePageAndTheExplanationLookLikeTheirReferences)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(language);
        showPage(language, country);
        snapshotIn("module/voice_play", "VoicePlaySetupMain", language, country);
        tap("orderSourcePlaySwitchDetail");
        ASSERT_TRUE(shown("voicePlaySetupOrderBroadcastView"));
        snapshotIn("module/voice_play", "VoicePlaySetupOrderBroadcastView", language, country);
        tap("voicePlaySetupOrderBroadcastIKnow");
        ASSERT_TRUE(gone("voicePlaySetupOrderBroadcastView"));
        harness->rootObject()->setProperty("pageSource", QUrl());
        ASSERT_TRUE(gone("voicePlaySetupMain"));
    }
}

// In every interface language the page shows its rows as a person reads them: a description
// wraps beside its switch and never runs under it, the "more" link stays inside the row and the
// screen, and opens the order-voice page (in French it used to lie off the screen). German and
// French are kept as reference pictures.
TEST_F(VoicePlaySetupViewTest, everyLanguageFitsItsRowsBesideTheirSwitches)
{
    showPage();
    TextFitCheck check;
    for (const Messages::Language &language : Messages::languages()) {
        MessagesController::instance().applyLocale(language.languageCode, language.countryCode);
        ASSERT_TRUE(harness->settleScene()) << language.table.toStdString();
        check.look(QStringLiteral("VoicePlaySetupMain"), language.table, harness->window()->contentItem(), Theme::smallestTextSize());
        if (language.table == QStringLiteral("de_DE") || language.table == QStringLiteral("fr_FR")) {
            snapshotIn("module/voice_play", "VoicePlaySetupMain", language.languageCode.toLatin1().constData(),
                       language.countryCode.toLatin1().constData());
        }
        if (language.table == QStringLiteral("fr_FR")) {
            tap("orderSourcePlaySwitchDetail");
            ASSERT_TRUE(shown("voicePlaySetupOrderBroadcastView"));
            tap("voicePlaySetupOrderBroadcastIKnow");
            ASSERT_TRUE(gone("voicePlaySetupOrderBroadcastView"));
        }
    }
    MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
    if (const std::string found = check.findings(); !found.empty())
        ADD_FAILURE() << "texts that do not fit:\n" << found;
}
