// The web back office's address: the language parameter, the user's record without its token
// and rights, and the version, each encoded once.
#include "module/more/back_office.h"

#include "net/apis.h"
#include "utils/package_info_utils.h"

#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace back_office_test {

// Tests the parts of the back office address one by one and then the address built from them.
// languageParam() gives the lang value, and userInfoParam() turns the login record into JSON text.
// The last test sets the base address and the version, both static, before it calls address(),
// then takes the query apart and compares its userInfo with what userInfoParam() gives for no
// login.
TEST(BackOffice, theLanguageParameterFollowsTheInterfaceLanguage)
{
    // The country counts as well as the language: en_US has a parameter but en_GB gives an empty
    // one. zh_HK shares zh-TW, and ug_CN is served as zh-CN.
    const struct {
        const char *language;
        const char *country;
        const char *expected;
    } cases[] = {
        {"zh", "CN", "zh-CN"}, {"zh", "HK", "zh-TW"}, {"zh", "TW", "zh-TW"}, {"en", "US", "en-US"},
        {"ug", "CN", "zh-CN"}, {"de", "DE", ""},      {"es", "ES", ""},      {"en", "GB", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.language) + "_" + c.country);
        EXPECT_EQ(BackOffice::languageParam(QString::fromLatin1(c.language), QString::fromLatin1(c.country)),
                  QString::fromLatin1(c.expected));
    }
}

TEST(BackOffice, theUserRecordLeavesOutTheTokenAndTheRights)
{
    LoginResponseEntity login;
    login.accessToken = QStringLiteral("secret-token");
    login.userId = QStringLiteral("u-1");
    login.shopId = QStringLiteral("S7");
    // The rights are filled in so that the null expected below proves they were removed, not
    // merely never set.
    PowerList rights;
    rights.retCode = QStringLiteral("00");
    login.powerList = rights;
    const QString json = BackOffice::userInfoParam(login);
    EXPECT_FALSE(json.contains(QStringLiteral("secret-token")));
    EXPECT_FALSE(json.contains(QStringLiteral("accessToken")));
    // The two omissions differ: powerList keeps its key with a null value, while the accessToken
    // key is gone altogether.
    EXPECT_TRUE(json.contains(QStringLiteral("\"powerList\":null"))) << json.toStdString();
    EXPECT_TRUE(json.contains(QStringLiteral("\"userId\":\"u-1\""))) << json.toStdString();
    // No login gives the two characters "" as JSON text, not an empty string.
    EXPECT_EQ(BackOffice::userInfoParam(std::nullopt), QStringLiteral("\"\""));
}

// A language without its own parameter still writes the key; the record is decoded back to the
// very JSON text, so it was encoded exactly once.
TEST(BackOffice, theAddressCarriesTheThreeParametersInOrder)
{
    Apis::setBaseUrl(QStringLiteral("https://merchant.example/api/"));
    PackageInfoUtils::version = QStringLiteral("3.2.1");
    PackageInfoUtils::buildNumber = QStringLiteral("45");
    const QString address = BackOffice::address();
    ASSERT_TRUE(address.startsWith(QStringLiteral("https://merchant.example/api/web/?lang="))) << address.toStdString();
    // The query is fetched still encoded and decoded once below. The two quotes travel as %22%22;
    // encoded twice they would be %2522%2522 and come back as %22%22, failing the comparison.
    const QUrlQuery query(QUrl(address).query(QUrl::FullyEncoded));
    const auto items = query.queryItems(QUrl::FullyDecoded);
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0].first, QStringLiteral("lang"));
    EXPECT_EQ(items[1].first, QStringLiteral("userInfo"));
    EXPECT_EQ(items[1].second, BackOffice::userInfoParam(std::nullopt));
    EXPECT_EQ(items[2], (std::pair{QStringLiteral("appVersion"), QStringLiteral("3.2.1_45")}));
    EXPECT_FALSE(address.endsWith(QLatin1Char('&')));
}

} // namespace back_office_test
