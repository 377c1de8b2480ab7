// The goods-storage settings' controller against the fake merchant server: what a load shows for
// each reply, and that a write goes out with its kind and value.

#include "access_manager_fixture.h"

#include "module/access/setting/access_set_logic.h"

namespace {

class AccessSetLogicTest : public AccessManagerTest {
protected:
    // A controller made and loaded, as the settings dialog makes it.
    std::unique_ptr<AccessSetLogic> loaded()
    {
        auto set = std::make_unique<AccessSetLogic>();
        bool done = false;
        const QMetaObject::Connection heard =
            QObject::connect(set.get(), &AccessSetLogic::updated, set.get(), [&done] { done = true; });
        set->onInit();
        EXPECT_TRUE(until([&] { return done; }));
        QObject::disconnect(heard);
        return set;
    }
};

} // namespace

TEST_F(AccessSetLogicTest, ALoadShowsTheServersValuesAndOnlyKnownReminderValuesNameAnOption)
{
    struct Case {
        const char *what;
        Json detail;
        bool open;
        const char *optionKey; // none: no option is shown
    };
    const Case cases[] = {
        {"switch on, five days", {{"storeSmsConfig", "1"}, {"storeTempSmsConfig", "5"}}, true, "access_fiveSendSMS"},
        {"no detail: both off", nullptr, false, "access_noSendSMS"},
        {"missing keys: both off", Json::object(), false, "access_noSendSMS"},
        {"a value past the options", {{"storeSmsConfig", "0"}, {"storeTempSmsConfig", "9"}}, false, nullptr},
        {"a negative value", {{"storeTempSmsConfig", "-1"}}, false, nullptr},
        {"not a number", {{"storeTempSmsConfig", "x"}}, false, nullptr},
    };
    for (const Case &c : cases) {
        storage.smsDetail = c.detail;
        const auto set = loaded();
        EXPECT_EQ(set->smsOpen(), c.open) << c.what;
        EXPECT_EQ(set->smsOptionText(), c.optionKey ? t(c.optionKey) : QString()) << c.what;
        EXPECT_EQ(set->optionIndex() >= 0, c.optionKey != nullptr) << c.what;
    }
    EXPECT_EQ(count(FakeStorageReplies::smsModify), 0);
}

TEST_F(AccessSetLogicTest, EachChangeIsWrittenAtOnceAndARefusalLoadsTheServersValueAgain)
{
    storage.smsDetail = {{"storeSmsConfig", "0"}, {"storeTempSmsConfig", "1"}};
    const auto set = loaded();
    QCoro::waitFor(set->changeSmsOpen(QStringLiteral("1")));
    EXPECT_TRUE(set->smsOpen());
    Json sent = lastBody(FakeStorageReplies::smsModify);
    EXPECT_EQ(sent["smsConfigType"], "1");
    EXPECT_EQ(sent["smsConfigValue"], "1");
    // The option already shown is still written.
    QCoro::waitFor(set->changeSmsConfigValue(QStringLiteral("1")));
    EXPECT_EQ(lastBody(FakeStorageReplies::smsModify)["smsConfigValue"], "1");

    refuse << QString::fromLatin1(FakeStorageReplies::smsModify);
    const int loads = count(FakeStorageReplies::smsQuery);
    QCoro::waitFor(set->changeSmsConfigValue(QStringLiteral("7")));
    EXPECT_EQ(lastBody(FakeStorageReplies::smsModify)["smsConfigType"], "2");
    EXPECT_EQ(count(FakeStorageReplies::smsQuery), loads + 1);
    EXPECT_EQ(set->storeTempSmsConfig(), QStringLiteral("1"));
    EXPECT_FALSE(set->smsOpen());
}
