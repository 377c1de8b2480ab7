#include "fake_clock.h"
#include "temp_home.h"

#include "pub/log/log_helper.h"
#include "pub/log/log_mask.h"
#include "pub/log/log_work.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct MaskCase {
    const char *name;
    QString in;
    QString out;
};

} // namespace

TEST(LogMask, MasksPhonesCodesAndSecretsWhereverTheyStand)
{
    const MaskCase cases[] = {
        {"phone key", R"({"userMobile":"13812345678","no":"7"})", R"({"userMobile":"138****5678","no":"7"})"},
        {"phone with a blank", R"({"mobile": "13812345678"})", R"({"mobile": "138****5678"})"},
        {"short phone", R"({"contactPhone":"5551"})", R"({"contactPhone":"****"})"},
        {"phone as a number", R"({"memberTel":13812345678})", R"({"memberTel":138****5678})"},
        {"tel", R"({"tel":"02088886666"})", R"({"tel":"020****6666"})"},
        {"escaped JSON", R"("{\"userMobile\":\"13812345678\"}")", R"("{\"userMobile\":\"138****5678\"}")"},
        {"twice escaped", R"(\\\"payCode\\\":\\\"281234567890123456\\\")",
         R"(\\\"payCode\\\":\\\"2812**********3456\\\")"},
        {"auth code", R"({"authCode":"134567890123456789"})", R"({"authCode":"1345**********6789"})"},
        {"coupon code of 8", R"({"couponCode":"AB12CD34"})", R"({"couponCode":"AB****34"})"},
        {"short voucher code", R"({"voucherCode":"X1234"})", R"({"voucherCode":"*****"})"},
        {"list of codes", R"({"couponCodeList":["111122223333","AB12CD34"],"n":1})",
         R"({"couponCodeList":["1111****3333","AB****34"],"n":1})"},
        {"card number", R"({"cardNo":"6222020200112233"})", R"({"cardNo":"6222********2233"})"},
        {"secrets go whole", R"({"loginPwd":"QmFzZTY0K2Nz/w==","accessToken":"tok-1"})",
         R"({"loginPwd":"****************","accessToken":"*****"})"},
        {"free text", QStringLiteral("扫码支付 authCode=281234567890123456&payCode: 281234567890123456，完成"),
         QStringLiteral("扫码支付 authCode=2812**********3456&payCode: 2812**********3456，完成")},
        {"full-width colon", QStringLiteral("mobile：13812345678"), QStringLiteral("mobile：138****5678")},
        {"mobile on its own", QStringLiteral("顾客 张三 13812345678 已下单"), QStringLiteral("顾客 张三 138****5678 已下单")},
        {"longer digit runs stay", QStringLiteral("orderId 138123456789 and 8613812345678 and a13812345678"),
         QStringLiteral("orderId 138123456789 and 8613812345678 and a13812345678")},
        {"booleans and other codes stay", R"({"isSetPwd":true,"retCode":"00","code":"making","payTypeCode":"3","platCode":"CASHIER"})",
         R"({"isSetPwd":true,"retCode":"00","code":"making","payTypeCode":"3","platCode":"CASHIER"})"},
        {"print element named by its column",
         R"([{"columnName":"customerPhone","elementName":"顾客","elementValue":"13900001111 张三"},{"columnName":"skuName","elementValue":"牛肉面"}])",
         R"([{"columnName":"customerPhone","elementName":"顾客","elementValue":"139*******1 张三"},{"columnName":"skuName","elementValue":"牛肉面"}])"},
        {"print element named by its title, value first",
         R"({"elementValue":"0755-8888 6666","elementName":"联系电话"},{"elementValue":"02"})",
         R"({"elementValue":"075*******6666","elementName":"联系电话"},{"elementValue":"02"})"},
        {"print element of a code",
         R"({"elementName":"券码","elementValue":"888877776666"})", R"({"elementName":"券码","elementValue":"8888****6666"})"},
        {"nothing to mask", QStringLiteral("打印任务流程2：查找打印任务对应打印机，printId:p1"),
         QStringLiteral("打印任务流程2：查找打印任务对应打印机，printId:p1")},
        {"a key at the very end", QStringLiteral("mobile"), QStringLiteral("mobile")},
        {"a separator at the very end", QStringLiteral("authCode:"), QStringLiteral("authCode:")},
    };
    for (const MaskCase &c : cases) {
        const QString masked = LogMask::mask(c.in);
        EXPECT_EQ(masked, c.out) << c.name;
        EXPECT_EQ(masked.size(), c.in.size()) << c.name;
        EXPECT_EQ(LogMask::mask(masked), masked) << c.name << ": masking twice changes nothing";
    }
}

TEST(LogMask, LongMessagesAreMaskedWhole)
{
    // A 300,000-character message: every code in it is masked, however the text around it looks.
    QString text;
    const QString unit = QStringLiteral(R"({"payCode":"281234567890123456","remark":"aaaaaaaaaaaaaaaa"},)");
    while (text.size() < 300000)
        text += unit;
    text += QString(20000, QLatin1Char('a')) + QStringLiteral(" mobile:13812345678");
    const QString masked = LogMask::mask(text);
    EXPECT_FALSE(masked.contains(QStringLiteral("281234567890123456")));
    EXPECT_EQ(masked.count(QStringLiteral("2812**********3456")), text.count(QStringLiteral("281234567890123456")));
    EXPECT_TRUE(masked.endsWith(QStringLiteral(" mobile:138****5678")));
}

TEST(LogMask, LogFilesHoldOnlyMaskedFormsAndAreOwnerOnly)
{
    TempHome home;
    FakeClock clock;
    LogWork::writeLog(QStringLiteral(R"(下单 {"authCode":"134567890123456789","userMobile":"13812345678"})"),
                      LogErrorType::netError);
    LogWork::writeExceptionLog(QStringLiteral("退款失败 couponCode=888877776666 电话 13900001111"));
    QCoro::waitFor(LogHelper::instance().flushAll());
    QCoro::waitFor(LogWork::writeExceptionLogAsync(QStringLiteral("x")));

    const QStringList files = QDir(TempHome::supportDir()).entryList({QStringLiteral("*.log")}, QDir::Files);
    ASSERT_EQ(files.size(), 2) << files.join(QLatin1Char(' ')).toStdString();
    QString all;
    for (const QString &name : files) {
        const QString path = TempHome::supportDir() + QLatin1Char('/') + name;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        all += QString::fromUtf8(f.readAll());
        namespace fs = std::filesystem;
        EXPECT_EQ(fs::status(path.toStdString()).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write)
            << name.toStdString();
    }
    for (const char *clear : {"134567890123456789", "13812345678", "888877776666", "13900001111"})
        EXPECT_FALSE(all.contains(QString::fromLatin1(clear))) << clear;
    for (const char *masked : {"1345**********6789", "138****5678", "8888****6666", "139****1111"})
        EXPECT_TRUE(all.contains(QString::fromLatin1(masked))) << masked;
}
