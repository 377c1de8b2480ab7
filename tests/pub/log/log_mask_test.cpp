/*
 * Checks that phone numbers, payment and voucher codes and secrets are masked in log texts, first
 * on LogMask::mask() alone and then in the files that LogWork and LogHelper write. A table pins
 * the exact forms, random texts check that a second pass changes nothing, and a very long message
 * checks that no part is left out. Two rules run through the tests: a masked text is as long as
 * its input, and masking it again gives the same text.
 */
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

// The name appears in the failure message, so a broken case can be found without counting table
// rows.
struct MaskCase {
    const char *name;
    QString in;
    QString out;
};

} // namespace

TEST(LogMask, MasksPhonesCodesAndSecretsWhereverTheyStand)
{
    // Phones keep 3 characters in front and 4 behind, so 11 digits show 4 stars. Longer codes keep
    // 4 and 4, which leaves 10 stars for 18 digits; a code of 8 keeps 2 and 2, and shorter values
    // are starred whole, like passwords and tokens. A print element's value counts as one piece:
    // with a name after the phone number it has 14 characters, and the last 4 kept are "1 张三".
    // Ordinary words, short reply codes and longer digit runs without a key stay as they are.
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
        {"percent-encoded token in an address", QStringLiteral("链接丢失了:https://b.example/x?accessToken=k%2B1%2F%3D&shop=9"),
         QStringLiteral("链接丢失了:https://b.example/x?accessToken=***********&shop=9")},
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
        {"a code after its key and a blank", QStringLiteral("payCode 281234567890123456 ok"),
         QStringLiteral("payCode 2812**********3456 ok")},
        {"a phone after its key and a blank", QStringLiteral("tel 02088886666"), QStringLiteral("tel 020****6666")},
        {"prose after a key stays", QStringLiteral("payCode is missing, mobile not bound, token expired"),
         QStringLiteral("payCode is missing, mobile not bound, token expired")},
        {"a code after a word of the ticket", QStringLiteral("付款码 2887123412341234"), QStringLiteral("付款码 2887********1234")},
        {"a pushed ticket's text in the print log",
         R"({"elementName":"备注","elementValue":"顾客付款码 2887123412341234 已付"})",
         R"({"elementName":"备注","elementValue":"顾客付款码 2887********1234 已付"})"},
        {"a word with more letters and a colon", QStringLiteral("会员卡号: 6222020200112233"),
         QStringLiteral("会员卡号: 6222********2233")},
        {"a word before prose stays", QStringLiteral("付款码 无效，手机 未绑定，联系人 张三"),
         QStringLiteral("付款码 无效，手机 未绑定，联系人 张三")},
        {"voucher number", R"({"voucherNo":"123456789012"})", R"({"voucherNo":"1234****9012"})"},
        {"qr code", R"({"qrCode":"281234567890123456"})", R"({"qrCode":"2812**********3456"})"},
        {"bar code", QStringLiteral("扫码支付：barCode:281234567890123456"), QStringLiteral("扫码支付：barCode:2812**********3456")},
        {"a payment code under the plain key", R"({"code":"281234567890123456"})", R"({"code":"2812**********3456"})"},
        {"reply codes under the plain key stay", R"({"code":"00","code":200,"code":"E1001"})",
         R"({"code":"00","code":200,"code":"E1001"})"},
    };
    for (const MaskCase &c : cases) {
        const QString masked = LogMask::mask(c.in);
        EXPECT_EQ(masked, c.out) << c.name;
        // One star stands for one character, so the text around a masked value keeps its position.
        EXPECT_EQ(masked.size(), c.in.size()) << c.name;
        // The stars become part of the input on the second pass. "138****5678" still stands behind
        // its key there and must not be shortened to fewer visible digits.
        EXPECT_EQ(LogMask::mask(masked), masked) << c.name << ": masking twice changes nothing";
    }
}

// The table covers texts that make sense; this test covers the ones nobody would write down, such
// as a key followed by two separators and an unclosed quote. Stars are among the pieces, so some
// inputs already look partly masked.
TEST(LogMask, MaskingAMaskedTextChangesNothing)
{
    // Texts put together at random from the pieces the mask reads: keys, separators, quotes, values.
    const QStringList pieces = {
        QStringLiteral("columnName"), QStringLiteral("elementName"), QStringLiteral("elementValue"), QStringLiteral("mobile"),
        QStringLiteral("payCode"),    QStringLiteral("code"),        QStringLiteral("tel"),          QStringLiteral("loginPwd"),
        QStringLiteral("couponCodeList"), QStringLiteral("\""),     QStringLiteral("\\"),          QStringLiteral("'"),
        QStringLiteral(":"),          QStringLiteral("="),           QStringLiteral("："),           QStringLiteral(" "),
        QStringLiteral(","),          QStringLiteral("{"),           QStringLiteral("}"),            QStringLiteral("["),
        QStringLiteral("]"),          QStringLiteral("\n"),         QStringLiteral("abc"),          QStringLiteral("13812345678"),
        QStringLiteral("2887123412341234"), QStringLiteral("12345678"), QStringLiteral("x1"),        QStringLiteral("手机"),
        QStringLiteral("付款码"),     QStringLiteral("顾客"),        QStringLiteral("true"),         QStringLiteral("*"),
        QStringLiteral("-"),          QStringLiteral("."),
    };
    // A fixed seed gives the same 40,000 texts on every run, so a failure can be repeated.
    quint32 seed = 7;
    const auto next = [&seed] {
        // The unsigned arithmetic wraps at 32 bits, which is well defined and serves as the
        // generator's modulus.
        seed = seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after very few steps, the lowest one simply
        // alternating. Dropping eight of them keeps the choice of pieces from falling into a
        // pattern.
        return seed >> 8;
    };
    int checked = 0;
    for (int round = 0; round < 40000; ++round) {
        QString text;
        // Between 1 and 14 pieces, so a text is never empty.
        const int count = 1 + int(next() % 14);
        for (int i = 0; i < count; ++i)
            text += pieces.at(int(next() % quint32(pieces.size())));
        const QString once = LogMask::mask(text);
        // ASSERT stops at the first bad text and prints it; going on could flood the output with
        // thousands of similar failures.
        ASSERT_EQ(once.size(), text.size()) << text.toStdString();
        ASSERT_EQ(LogMask::mask(once), once) << "input: " << text.toStdString() << "\nmasked: " << once.toStdString();
        ++checked;
    }
    // Confirms that the loop ran through to its end.
    EXPECT_EQ(checked, 40000);
}

TEST(LogMask, LongMessagesAreMaskedWhole)
{
    // A 300,000-character message: every code in it is masked, however the text around it looks.
    QString text;
    const QString unit = QStringLiteral(R"({"payCode":"281234567890123456","remark":"aaaaaaaaaaaaaaaa"},)");
    // Appends whole units until the limit is reached, roughly 4,900 copies, so the code to be
    // masked comes up again and again along the full length.
    while (text.size() < 300000)
        text += unit;
    // A run of 20,000 letters without a break, and behind it one more key with its value. Giving
    // up inside the long run would leave this last number readable.
    text += QString(20000, QLatin1Char('a')) + QStringLiteral(" mobile:13812345678");
    const QString masked = LogMask::mask(text);
    EXPECT_FALSE(masked.contains(QStringLiteral("281234567890123456")));
    // Compares the count with the input instead of a fixed number, so it stays right if the unit
    // or the length changes.
    EXPECT_EQ(masked.count(QStringLiteral("2812**********3456")), text.count(QStringLiteral("281234567890123456")));
    EXPECT_TRUE(masked.endsWith(QStringLiteral(" mobile:138****5678")));
}

TEST(LogMask, LogFilesHoldOnlyMaskedFormsAndAreOwnerOnly)
{
    TempHome home;
    FakeClock clock;
    // Has a JSON text behind a word in front, so the masking must not depend on the message being
    // pure JSON.
    LogWork::writeLog(QStringLiteral(R"(下单 {"authCode":"134567890123456789","userMobile":"13812345678"})"),
                      LogErrorType::netError);
    LogWork::writeExceptionLog(QStringLiteral("退款失败 couponCode=888877776666 电话 13900001111"));
    // The clock never moves in this test, so the entry above would stay in the batch without this
    // call. The exception text does not need it.
    QCoro::waitFor(LogHelper::instance().flushAll());
    // Waited for, so that the asynchronous write has ended before the folder is listed.
    QCoro::waitFor(LogWork::writeExceptionLogAsync(QStringLiteral("x")));

    const QStringList files = QDir(TempHome::supportDir()).entryList({QStringLiteral("*.log")}, QDir::Files);
    // One file for the NE entry and one for exceptions, since both exception calls go to the same
    // file.
    ASSERT_EQ(files.size(), 2) << files.join(QLatin1Char(' ')).toStdString();
    QString all;
    for (const QString &name : files) {
        const QString path = TempHome::supportDir() + QLatin1Char('/') + name;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The texts of both files are joined, so the checks at the end hold for the batched way
        // and the direct way alike.
        all += QString::fromUtf8(f.readAll());
        namespace fs = std::filesystem;
        // Compares the whole set of permission bits, so a read bit for the group or for others
        // fails the test just as a missing owner bit does.
        EXPECT_EQ(fs::status(path.toStdString()).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write)
            << name.toStdString();
    }
    // The clear forms must be absent and the masked forms present. The first check alone would
    // also pass if the entries had not been written at all.
    for (const char *clear : {"134567890123456789", "13812345678", "888877776666", "13900001111"})
        EXPECT_FALSE(all.contains(QString::fromLatin1(clear))) << clear;
    for (const char *masked : {"1345**********6789", "138****5678", "8888****6666", "139****1111"})
        EXPECT_TRUE(all.contains(QString::fromLatin1(masked))) << masked;
}
