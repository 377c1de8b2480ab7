/*
 * Checks how two notifiers hold on to the last answer of a remote call, and when they ask again.
 * Scripted replies are consumed one per call, so the call counter tells a new request from a held
 * answer. QCoro::waitFor runs each load to its end, which lets the next line read the resulting
 * state. The country tests also cover the shared instance, whose source is a static setting that
 * outlasts a single test. One of them replaces the script with a fake merchant server, then resets
 * the network singletons it used.
 */
#include "pub/provider/country_code_notifier.h"
#include "pub/provider/member_config_notifier.h"

#include "fake_merchant_server.h"
#include "net/api_client_manager.h"
#include "net/apis.h"
#include "net/real_ip_collector.h"
#include "test_certificates.h"

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

namespace {

// Hands out its replies in order. An entry of nullopt plays a failed call, and so does a script
// that has run out.
class ScriptedCountries : public CountryListSource {
public:
    QList<std::optional<ListAvailableCountriesEntity>> replies;
    int calls = 0;
    QCoro::Task<std::optional<ListAvailableCountriesEntity>> listAvailableCountries() override
    {
        ++calls;
        co_return replies.isEmpty() ? std::nullopt : replies.takeFirst();
    }
};

// Makes n entries with dial codes counting up from 86, so countries(3) holds 86, 87 and 88. With n
// = 0 the list is present but empty, so tests can dereference it without a check.
ListAvailableCountriesEntity countries(int n)
{
    ListAvailableCountriesEntity e;
    e.countryVoList = QList<CountryVoList>();
    for (int i = 0; i < n; ++i) {
        CountryVoList c;
        c.countryDialCode = QString::number(86 + i);
        e.countryVoList->append(c);
    }
    return e;
}

TEST(CountryCodeNotifier, LoadsOnceAListIsHeldAndAgainAfterAnEmptyOne)
{
    auto source = std::make_shared<ScriptedCountries>();
    // The fourth reply is never taken: it is there so that an unwanted fourth call would change
    // the size from 2 to 3.
    source->replies = {countries(0), std::nullopt, countries(2), countries(3)};
    CountryCodeNotifier notifier(source);
    int changes = 0;
    QObject::connect(&notifier, &CountryCodeNotifier::stateChanged, [&] { ++changes; });

    QCoro::waitFor(notifier.getCountries()); // empty list
    ASSERT_TRUE(notifier.state().has_value());
    EXPECT_TRUE(notifier.state()->countryVoList->isEmpty());
    QCoro::waitFor(notifier.getCountries()); // failed call: state unchanged
    EXPECT_TRUE(notifier.state()->countryVoList->isEmpty());
    QCoro::waitFor(notifier.getCountries()); // two countries
    EXPECT_EQ(notifier.state()->countryVoList->size(), 2);
    QCoro::waitFor(notifier.getCountries()); // held: no call
    EXPECT_EQ(source->calls, 3);
    EXPECT_EQ(notifier.state()->countryVoList->size(), 2);
    // One change for the empty list and one for the two countries. The failed call and the held
    // list emit nothing.
    EXPECT_EQ(changes, 2);
}

TEST(CountryCodeNotifier, SharedWhileReadAndFreshAfterTheLastReaderLeft)
{
    auto source = std::make_shared<ScriptedCountries>();
    source->replies = {countries(1), countries(4)};
    // The shared notifier takes its source from this static setting, which stays in force after
    // the test ends.
    CountryCodeNotifier::setDefaultSource(source);
    EXPECT_FALSE(CountryCodeNotifier::countryCodeProvider().has_value());
    {
        auto a = CountryCodeNotifier::countryCodeNotifierProvider();
        auto b = CountryCodeNotifier::countryCodeNotifierProvider();
        // Both handles refer to one object, so loading through b finds the list a has loaded and
        // makes no second call.
        EXPECT_EQ(a, b);
        QCoro::waitFor(a->getCountries());
        QCoro::waitFor(b->getCountries());
        EXPECT_EQ(source->calls, 1);
        ASSERT_TRUE(CountryCodeNotifier::countryCodeProvider().has_value());
        EXPECT_EQ(CountryCodeNotifier::countryCodeProvider()->countryVoList->size(), 1);
    }
    // Both handles went out of scope, which released the shared object. This one is new: it starts
    // without a state and takes the second reply, with four entries.
    auto c = CountryCodeNotifier::countryCodeNotifierProvider();
    EXPECT_FALSE(c->state().has_value());
    QCoro::waitFor(c->getCountries());
    EXPECT_EQ(source->calls, 2);
    EXPECT_EQ(c->state()->countryVoList->size(), 4);
}

// With no stand-in the notifiers read the repository's list: one call to the merchant server.
TEST(CountryCodeNotifier, WithoutAStandInTheListComesFromTheMerchantServer)
{
    TestCertificates::trustTestCa();
    FakeMerchantServer server;
    ASSERT_TRUE(server.listen());
    Apis::setBaseUrl(server.baseUrl());
    // Answers each lookup with the host itself as the only address, so the test does not depend on
    // the system's name resolution.
    RealIpCollector::instance()._systemLookup =
        [](const QString &host) -> QCoro::Task<std::expected<QStringList, QString>> { co_return QStringList{host}; };
    using Json = nlohmann::ordered_json;
    const QString path = QStringLiteral("shop/basedataManage/v1/listAvailableCountries");
    server.setReply(path, FakeReply::envelope(QStringLiteral("00"), QString(),
                                              Json{{"countryVoList",
                                                    Json::array({{{"countryCode", "CN"}, {"countryDialCode", "86"}},
                                                                 {{"countryCode", "HK"}, {"countryDialCode", "852"}}})}}));
    // Clears a source set by another test; with one in place no request would reach the server.
    CountryCodeNotifier::setDefaultSource(nullptr);
    {
        auto notifier = CountryCodeNotifier::countryCodeNotifierProvider();
        QCoro::waitFor(notifier->getCountries());
        ASSERT_TRUE(notifier->state().has_value());
        ASSERT_EQ(notifier->state()->countryVoList->size(), 2);
        EXPECT_EQ(notifier->state()->countryVoList->at(1).countryDialCode, QStringLiteral("852"));
    }
    EXPECT_EQ(server.requestsTo(path).size(), 1);
    ApiClientManager::_resetForTests();
    RealIpCollector::instance().reset();
}

// Stands in for the configuration type in the notifier template. Two levels of optional let a test
// tell a configuration without data from one whose data has no rule.
struct FakeMemberConfig {
    struct Data {
        std::optional<QString> memberDiscountRule;
        std::optional<QString> configId;
    };
    std::optional<Data> data;
};

FakeMemberConfig withRule(std::optional<QString> rule)
{
    FakeMemberConfig c;
    c.data = FakeMemberConfig::Data{rule, QStringLiteral("cfg")};
    return c;
}

TEST(MemberConfigNotifier, RuleDefaultsToOneAndKeepsTheLastLoadedConfiguration)
{
    // Four replies for four fetches. The rule goes "2", stays "2" after the missing record, falls
    // to "1" when a configuration without a rule replaces the old one, and is "1" again without
    // data.
    QList<std::optional<FakeMemberConfig>> replies = {withRule(QStringLiteral("2")), std::nullopt,
                                                      withRule(std::nullopt), FakeMemberConfig{}};
    int calls = 0;
    MemberConfigNotifierT<FakeMemberConfig> notifier(
        [&]() -> QCoro::Task<std::optional<FakeMemberConfig>> {
            ++calls;
            // Takes from the list without checking for an empty one, so a further fetch needs a
            // further reply above.
            co_return replies.takeFirst();
        });
    EXPECT_EQ(notifier.memberDiscountRule(), "1"); // nothing loaded yet
    QCoro::waitFor(notifier.fetchMemberConfig());
    EXPECT_EQ(notifier.memberDiscountRule(), "2");
    QCoro::waitFor(notifier.fetchMemberConfig()); // no record: the old one stays
    EXPECT_EQ(notifier.memberDiscountRule(), "2");
    QCoro::waitFor(notifier.fetchMemberConfig()); // configuration without a rule
    EXPECT_EQ(notifier.memberDiscountRule(), "1");
    QCoro::waitFor(notifier.fetchMemberConfig()); // no data at all
    EXPECT_EQ(notifier.memberDiscountRule(), "1");
    EXPECT_EQ(calls, 4);
}

} // namespace
