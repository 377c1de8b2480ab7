// The conversion of announcements to clips: the amount reading over worked examples and edge
// cases, checked against an independent reader over random amounts; the phrase keys of every pay,
// order and food-ready type, each with its clip in the voice pack; call numbers.

#include "module/voice_play/voice_play_sound_convert.h"

#include <QRandomGenerator>
#include <QSet>

#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

QStringList spokenNames(const char *spaced) { return QString::fromUtf8(spaced).split(u' ', Qt::SkipEmptyParts); }

VoicePlaySoundConvert &soundConvert() { return VoicePlaySoundConvert::instance(); }

// The sound names of an amount without the pay-type phrase.
QStringList amountNames(qint64 fen)
{
    QStringList names = soundConvert().soundKeyTextToSoundName(soundConvert().amountToSoundKeyText(fen, VoicePlayPayType::cash));
    EXPECT_EQ(names.value(0), QStringLiteral("xianjin"));
    names.removeFirst();
    return names;
}

// Reads an amount the way a person writes it down, left to right over the digits of each
// four-digit section: a run of zeros followed by a non-zero digit is said once, trailing zeros
// are not, a section of 10 to 19 drops its leading one, and a zero joins the ten thousands to a
// low section below one thousand.
QStringList referenceReading(qint64 fen)
{
    const char *units[] = {"thousand", "hundred", "ten", ""};
    const auto section = [&](int value) {
        QStringList out;
        const QString digits = QStringLiteral("%1").arg(value, 4, 10, QChar(u'0'));
        bool started = false, zeroPending = false;
        for (int i = 0; i < 4; ++i) {
            const QChar d = digits.at(i);
            if (d == u'0') {
                zeroPending = started;
                continue;
            }
            if (zeroPending)
                out << QStringLiteral("0");
            zeroPending = false;
            started = true;
            out << QString(d);
            if (*units[i])
                out << QString::fromLatin1(units[i]);
        }
        if (value >= 10 && value <= 19)
            out.removeFirst();
        return out;
    };
    const qint64 yuan = fen / 100;
    QStringList out;
    if (yuan == 0) {
        out << QStringLiteral("0");
    } else {
        const int high = int(yuan / 10000), low = int(yuan % 10000);
        if (high > 0) {
            out << section(high) << QStringLiteral("ten_thousand");
            if (low > 0 && low < 1000)
                out << QStringLiteral("0");
        }
        if (low > 0)
            out << section(low);
    }
    const int cents = int(fen % 100);
    if (cents > 0) {
        out << QStringLiteral("dot") << QString::number(cents / 10);
        if (cents % 10)
            out << QString::number(cents % 10);
    }
    out << QStringLiteral("yuan");
    return out;
}

} // namespace

TEST(VoicePlaySoundConvertTest, amountsReadAsChineseNumbers)
{
    const struct {
        qint64 fen;
        const char *names;
    } cases[] = {
        {0, "0 yuan"},
        {5, "0 dot 0 5 yuan"},
        {50, "0 dot 5 yuan"},
        {55, "0 dot 5 5 yuan"},
        {100, "1 yuan"},
        {1000, "ten yuan"},
        {1234, "ten 2 dot 3 4 yuan"},
        {1500, "ten 5 yuan"},
        {2000, "2 ten yuan"},
        {10050, "1 hundred dot 5 yuan"},
        {10100, "1 hundred 0 1 yuan"},
        {11000, "1 hundred 1 ten yuan"},
        {12345, "1 hundred 2 ten 3 dot 4 5 yuan"},
        {100500, "1 thousand 0 5 yuan"},
        {105000, "1 thousand 0 5 ten yuan"},
        {150000, "1 thousand 5 hundred yuan"},
        {101000, "1 thousand 0 1 ten yuan"},
        {1000000, "1 ten_thousand yuan"},
        {1001000, "1 ten_thousand 0 ten yuan"},
        {1010000, "1 ten_thousand 0 1 hundred yuan"},
        {1100000, "1 ten_thousand 1 thousand yuan"},
        {10000000, "ten ten_thousand yuan"},
        {10000100, "ten ten_thousand 0 1 yuan"},
        {101000000, "1 hundred 0 1 ten_thousand yuan"},
        {123456789, "1 hundred 2 ten 3 ten_thousand 4 thousand 5 hundred 6 ten 7 dot 8 9 yuan"},
        {9999999999, "9 thousand 9 hundred 9 ten 9 ten_thousand 9 thousand 9 hundred 9 ten 9 dot 9 9 yuan"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(amountNames(c.fen), spokenNames(c.names)) << c.fen;
    // The keys themselves, for one amount.
    EXPECT_EQ(soundConvert().amountToSoundKeyText(1234, VoicePlayPayType::weChat), spokenNames("微信收款 十 2 点 3 4 元"));
}

TEST(VoicePlaySoundConvertTest, randomAmountsReadLikeTheReferenceReader)
{
    QRandomGenerator random(20261228);
    for (int i = 0; i < 100000; ++i) {
        // Every magnitude equally often: a random digit count, then a random amount of that size.
        const int digits = int(random.bounded(1, 11));
        qint64 top = 1;
        for (int d = 0; d < digits; ++d)
            top *= 10;
        const qint64 fen = qint64(random.bounded(quint64(top)));
        const QStringList got = amountNames(fen);
        ASSERT_EQ(got, referenceReading(fen)) << fen;
        ASSERT_TRUE(VoicePlaySoundConvert::inVoicePack(got)) << fen;
    }
}

TEST(VoicePlaySoundConvertTest, everyTypeHasOnePhraseWhoseClipShips)
{
    const std::pair<VoicePlayPayType, const char *> pays[] = {
        {VoicePlayPayType::cash, "xianjin"},        {VoicePlayPayType::weChat, "weixin"},
        {VoicePlayPayType::alipay, "zhifubao"},     {VoicePlayPayType::unionPay, "yunshanfu"},
        {VoicePlayPayType::membershipCard, "huiyuanka"}, {VoicePlayPayType::guaZhang, "guazhang"},
        {VoicePlayPayType::ziDingYi, "zidingyi"},   {VoicePlayPayType::paymentCode, "payment_code"}};
    ASSERT_EQ(std::size(pays), VoicePlayPayTypes::all.size());
    for (const auto &[type, name] : pays) {
        const QStringList names = soundConvert().soundKeyTextToSoundName(soundConvert().amountToSoundKeyText(12345, type));
        EXPECT_EQ(names, QStringList{QString::fromLatin1(name)} + spokenNames("1 hundred 2 ten 3 dot 4 5 yuan"))
            << VoicePlayPayTypes::name(type).toStdString();
    }
    EXPECT_EQ(soundConvert().amountToSoundKeyText(0, VoicePlayPayType::paymentCode).first(), QStringLiteral("paymentCode"));

    QSet<QString> orderClips;
    for (const VoicePlayOrderType type : VoicePlayOrderTypes::all) {
        const QStringList keys = soundConvert().orderToSoundKeyText(type);
        ASSERT_EQ(keys.size(), 1) << VoicePlayOrderTypes::name(type).toStdString();
        const QStringList names = soundConvert().soundKeyTextToSoundName(keys);
        EXPECT_EQ(names, QStringList{VoicePlayOrderTypes::name(type)}) << "an order's clip carries its type's name";
        EXPECT_TRUE(VoicePlaySoundConvert::inVoicePack(names));
        orderClips.insert(names.first());
    }
    EXPECT_EQ(orderClips.size(), qsizetype(VoicePlayOrderTypes::all.size()));

    const std::pair<VoicePlayReportFoodReadyType, const char *> reports[] = {
        {VoicePlayReportFoodReadyType::meituan, "wm_mt_chucan"}, {VoicePlayReportFoodReadyType::eleme, "wm_elm_chucan"},
        {VoicePlayReportFoodReadyType::douyin, "wm_dy_chucan"},  {VoicePlayReportFoodReadyType::jd, "wm_jd_chucan"},
        {VoicePlayReportFoodReadyType::fail, "wm_chucan_wrong"}};
    ASSERT_EQ(std::size(reports), VoicePlayReportFoodReadyTypes::all.size());
    for (const auto &[type, name] : reports) {
        const QStringList keys = soundConvert().reportFoodReadyToSoundKeyText(type);
        ASSERT_EQ(keys.size(), 1);
        EXPECT_EQ(soundConvert().soundKeyTextToSoundName(keys), QStringList{QString::fromLatin1(name)});
        EXPECT_TRUE(VoicePlaySoundConvert::inVoicePack({QString::fromLatin1(name)})) << name;
    }
}

TEST(VoicePlaySoundConvertTest, callNumbersAndTheVoicePack)
{
    const struct {
        const char *number;
        const char *names;
        bool inPack;
    } cases[] = {{"012", "qing 0 1 2 qucan", true},
                 {"", "qing qucan", true},
                 {"A12", "qing A 1 2 qucan", false},
                 {"9", "qing 9 qucan", true}};
    for (const auto &c : cases) {
        const QStringList names =
            soundConvert().soundKeyTextToSoundName(soundConvert().mealPickupNumToSoundKeyText(QString::fromLatin1(c.number)));
        EXPECT_EQ(names, spokenNames(c.names)) << c.number;
        EXPECT_EQ(VoicePlaySoundConvert::inVoicePack(names), c.inPack) << c.number;
    }
    EXPECT_EQ(soundConvert().mealPickupNumToSoundKeyText(QStringLiteral("7")), spokenNames("请 7 号取餐"));
    EXPECT_TRUE(VoicePlaySoundConvert::inVoicePack({}));

    // 36 keys; every name the table gives is a clip of the pack, which holds each file once.
    EXPECT_EQ(soundConvert().keyTable().size(), 36);
    for (const QString &name : soundConvert().keyTable())
        EXPECT_TRUE(VoicePlaySoundConvert::inVoicePack({name})) << name.toStdString();
    const QStringList &pack = VoicePlaySoundConvert::voicePack();
    EXPECT_EQ(QSet<QString>(pack.cbegin(), pack.cend()).size(), pack.size());
    EXPECT_EQ(pack.first(), QStringLiteral("0.mp3"));
    EXPECT_EQ(pack.at(44), QStringLiteral("payment_code.mp3"));
    EXPECT_EQ(pack.size(), 46);
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(VoicePlaySoundConvertTest);
