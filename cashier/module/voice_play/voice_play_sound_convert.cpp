/*
 * Builds the word sequence of an announcement and translates it into clip names. The keys are
 * Chinese phrases, units and single digits; soundKeyTextToSoundName looks them up in a table
 * filled once by the constructor. Amounts take the longest path: fen are split from yuan, yuan
 * into two four-digit sections around 万, and each section is read digit by digit. The literals in
 * the conversion methods, the table and the voice pack must agree, because inVoicePack rejects a
 * whole announcement for one name without a clip.
 */
#include "module/voice_play/voice_play_sound_convert.h"

#include <QSet>

namespace {
// The digit keys "0" to "9", made once.
const QString &digit(qint64 d)
{
    // The caller must pass 0 to 9, since the index is not checked; the callers here pass quotients
    // and remainders that stay in that range for amounts that are not negative.
    static const QString digits[] = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                     QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                                     QStringLiteral("8"), QStringLiteral("9")};
    return digits[d];
}
} // namespace

VoicePlaySoundConvert &VoicePlaySoundConvert::instance()
{
    static VoicePlaySoundConvert *convert = new VoicePlaySoundConvert(); // lives until the program ends
    return *convert;
}

// Runs from the constructor, so the table is complete before instance() returns; the other methods
// only read it.
void VoicePlaySoundConvert::_internal()
{
    // Each key must match the literal the conversion methods emit, character for character, and
    // each name needs its ".mp3" entry in voicePack(). The digits are absent because "0" to "9"
    // are already the names of their clips.
    static const std::pair<const char16_t *, const char *> table[] = {
        {u"十", "ten"},
        {u"百", "hundred"},
        {u"千", "thousand"},
        {u"万", "ten_thousand"},
        {u"元", "yuan"},
        {u"点", "dot"},
        {u"挂账收款", "guazhang"},
        {u"会员卡收款", "huiyuanka"},
        {u"微信收款", "weixin"},
        {u"支付宝收款", "zhifubao"},
        {u"现金收款", "xianjin"},
        {u"云闪付收款", "yunshanfu"},
        {u"自定义结账收款", "zidingyi"},
        {u"请", "qing"},
        {u"号取餐", "qucan"},
        {u"京东订单", "jd"},
        {u"抖音订单", "douyin"},
        {u"淘宝闪购订单", "eleme"},
        {u"美团订单", "meituan"},
        {u"堂食订单", "tangshi"},
        {u"自取订单", "ziqu"},
        {u"自营外卖", "ziyingwaimai"},
        {u"美团外卖订单取消", "meituan_order_cancel"},
        {u"淘宝闪购订单取消", "eleme_order_cancel"},
        {u"抖音外卖订单取消", "douyin_order_cancel"},
        {u"京东外卖订单取消", "jd_order_cancel"},
        {u"美团外卖订单退款", "meituan_order_refund"},
        {u"淘宝闪购订单退款", "eleme_order_refund"},
        {u"抖音外卖订单退款", "douyin_order_refund"},
        {u"京东外卖订单退款", "jd_order_refund"},
        {u"美团上报出餐完成", "wm_mt_chucan"},
        {u"淘宝闪购上报出餐完成", "wm_elm_chucan"},
        {u"抖音上报出餐完成", "wm_dy_chucan"},
        {u"京东上报出餐完成", "wm_jd_chucan"},
        {u"上报出餐完成失败", "wm_chucan_wrong"},
        {u"paymentCode", "payment_code"},
    };
    for (const auto &[key, name] : table)
        _keyTable.insert(QString::fromUtf16(key), QString::fromLatin1(name));
}

const QStringList &VoicePlaySoundConvert::voicePack()
{
    // The JD food-ready clip is shipped too, so that its report is heard like the others.
    static const QStringList pack{
        "0.mp3", "1.mp3", "2.mp3", "3.mp3", "4.mp3", "5.mp3", "6.mp3", "7.mp3", "8.mp3", "9.mp3",
        "dot.mp3", "yuan.mp3", "ten.mp3", "hundred.mp3", "thousand.mp3", "ten_thousand.mp3",
        "guazhang.mp3", "huiyuanka.mp3", "weixin.mp3", "zhifubao.mp3", "xianjin.mp3", "yunshanfu.mp3",
        "zidingyi.mp3", "qing.mp3", "qucan.mp3", "douyin.mp3", "eleme.mp3", "meituan.mp3", "jd.mp3",
        "tangshi.mp3", "ziqu.mp3", "ziyingwaimai.mp3", "eleme_order_cancel.mp3", "meituan_order_cancel.mp3",
        "douyin_order_cancel.mp3", "jd_order_cancel.mp3", "meituan_order_refund.mp3", "eleme_order_refund.mp3",
        "douyin_order_refund.mp3", "jd_order_refund.mp3", "wm_dy_chucan.mp3", "wm_elm_chucan.mp3",
        "wm_mt_chucan.mp3", "wm_chucan_wrong.mp3", "payment_code.mp3", "wm_jd_chucan.mp3"};
    return pack;
}

bool VoicePlaySoundConvert::inVoicePack(const QStringList &soundNames)
{
    // Built from voicePack() on the first call and kept, so each name costs one hash lookup
    // instead of a scan of the list.
    static const QSet<QString> files(voicePack().cbegin(), voicePack().cend());
    for (const QString &name : soundNames) {
        if (!files.contains(name + QStringLiteral(".mp3")))
            return false;
    }
    return true;
}

QString VoicePlaySoundConvert::payTypeKey(VoicePlayPayType payType)
{
    switch (payType) {
    case VoicePlayPayType::cash: return QStringLiteral("现金收款");
    case VoicePlayPayType::weChat: return QStringLiteral("微信收款");
    case VoicePlayPayType::alipay: return QStringLiteral("支付宝收款");
    case VoicePlayPayType::unionPay: return QStringLiteral("云闪付收款");
    case VoicePlayPayType::membershipCard: return QStringLiteral("会员卡收款");
    case VoicePlayPayType::guaZhang: return QStringLiteral("挂账收款");
    case VoicePlayPayType::ziDingYi: return QStringLiteral("自定义结账收款");
    case VoicePlayPayType::paymentCode: return QStringLiteral("paymentCode");
    }
    // Reached only by a value outside the enumerators. The empty key becomes an empty name, and
    // ".mp3" is not in the pack, so such a payment is not announced.
    return {};
}

// For 1205 fen the integer part is 12 yuan, read as 十 2, and the decimals are 0 5. The keys are
// then the pay-type phrase, 十, 2, 点, 0, 5, 元.
QStringList VoicePlaySoundConvert::amountToSoundKeyText(qint64 amount, VoicePlayPayType payType) const
{
    QStringList decimals;
    _processDecimalPart(amount, decimals);
    QStringList keys;
    _processIntegerPart(amount / 100, keys);
    // Whole yuan amounts leave the decimals empty, and then 点 must be left out too: 300 fen reads
    // 3 元.
    if (!decimals.isEmpty()) {
        keys << QStringLiteral("点");
        keys << decimals;
    }
    keys << QStringLiteral("元");
    keys.prepend(payTypeKey(payType));
    return keys;
}

// Appends the fen as digits after the point, without a trailing zero: 1250 gives 5, 1205 gives 0
// 5, 1234 gives 3 4, and 1200 gives nothing.
void VoicePlaySoundConvert::_processDecimalPart(qint64 amount, QStringList &out)
{
    const qint64 fen = amount % 100;
    if (fen == 0)
        return;
    // The tens digit is added even when it is 0, or 5 fen would sound like 50.
    out << digit(fen / 10);
    if (fen % 10 != 0)
        out << digit(fen % 10);
}

// Reads the yuan as a section before 万 and a section after it. 100500 splits into 10 and 500 and
// gives 十 万 0 5 百.
void VoicePlaySoundConvert::_processIntegerPart(qint64 yuan, QStringList &out)
{
    // Both sections would be empty for zero, and 50 fen would start with 点; the explicit digit
    // makes it 0 点 5 元.
    if (yuan == 0) {
        out << QStringLiteral("0");
        return;
    }
    // The limit of 9999999999 fen means at most 99999999 yuan, so each section is at most 9999.
    // That is all _processSingleSection can read; it drops digits beyond the fourth.
    const int high = int(yuan / 10000);
    const int low = int(yuan % 10000);
    const auto read = [](int section) {
        QStringList keys;
        if (section == 0)
            return keys;
        _processSingleSection(section, keys);
        // Sections from 10 to 19 are spoken without the leading 1: 12 is 十 2, not 1 十 2. Larger
        // sections keep it, so 112 stays 1 百 1 十 2.
        if (section >= 10 && section <= 19 && !keys.isEmpty() && keys.first() == digit(1))
            keys.removeFirst();
        return keys;
    };
    const QStringList highKeys = read(high);
    const QStringList lowKeys = read(low);
    QStringList keys;
    if (!highKeys.isEmpty()) {
        keys << highKeys << QStringLiteral("万");
        // A low section under 1000 has no thousands digit, and the gap is spoken as one 0: 10005
        // gives 1 万 0 5, while 12000 gives 1 万 2 千. _processSingleSection cannot add this zero, as
        // it stops at the section's highest nonzero digit.
        if (!lowKeys.isEmpty() && low < 1000)
            keys << QStringLiteral("0");
    }
    keys << lowKeys;
    while (keys.size() > 1 && keys.last() == digit(0))
        keys.removeLast();
    out << keys;
}

// Walks from the ones digit upwards and prepends, so the keys end up in spoken order. 1005 builds
// 5, then 0 5, then 1 千 0 5. A section of 0 adds nothing.
void VoicePlaySoundConvert::_processSingleSection(int section, QStringList &out)
{
    static const QString units[] = {QString(), QStringLiteral("十"), QStringLiteral("百"), QStringLiteral("千")};
    QStringList keys;
    bool lowerWasNonZero = false;
    int value = section;
    for (int position = 0; position < 4 && value > 0; ++position, value /= 10) {
        const int d = value % 10;
        if (d != 0) {
            // The unit goes in before its digit because both are prepended: 十 first, then 2, reads
            // 2 十. The ones position has no unit.
            if (!units[position].isEmpty())
                keys.prepend(units[position]);
            keys.prepend(digit(d));
            lowerWasNonZero = true;
        } else {
            // Only the first zero above a nonzero digit is spoken. The two zeros of 1005 therefore
            // give a single 0, and the trailing zeros of 1200 give none.
            if (lowerWasNonZero)
                keys.prepend(QStringLiteral("0"));
            lowerWasNonZero = false;
        }
    }
    out << keys;
}

QStringList VoicePlaySoundConvert::orderToSoundKeyText(VoicePlayOrderType type) const
{
    switch (type) {
    case VoicePlayOrderType::meituan: return {QStringLiteral("美团订单")};
    case VoicePlayOrderType::eleme: return {QStringLiteral("淘宝闪购订单")};
    case VoicePlayOrderType::douyin: return {QStringLiteral("抖音订单")};
    case VoicePlayOrderType::jd: return {QStringLiteral("京东订单")};
    case VoicePlayOrderType::tangshi: return {QStringLiteral("堂食订单")};
    case VoicePlayOrderType::ziqu: return {QStringLiteral("自取订单")};
    case VoicePlayOrderType::ziyingwaimai: return {QStringLiteral("自营外卖")};
    case VoicePlayOrderType::meituan_order_cancel: return {QStringLiteral("美团外卖订单取消")};
    case VoicePlayOrderType::eleme_order_cancel: return {QStringLiteral("淘宝闪购订单取消")};
    case VoicePlayOrderType::douyin_order_cancel: return {QStringLiteral("抖音外卖订单取消")};
    case VoicePlayOrderType::jd_order_cancel: return {QStringLiteral("京东外卖订单取消")};
    case VoicePlayOrderType::meituan_order_refund: return {QStringLiteral("美团外卖订单退款")};
    case VoicePlayOrderType::eleme_order_refund: return {QStringLiteral("淘宝闪购订单退款")};
    case VoicePlayOrderType::douyin_order_refund: return {QStringLiteral("抖音外卖订单退款")};
    case VoicePlayOrderType::jd_order_refund: return {QStringLiteral("京东外卖订单退款")};
    }
    // Unlike the empty key of payTypeKey, an empty list passes inVoicePack, so a value outside the
    // enumerators would be queued with no clips.
    return {};
}

// A number such as A12 gives 请, A, 1, 2, 号取餐. The converter does not filter; letters are left for
// the pack check to reject. An empty number leaves just the two phrases.
QStringList VoicePlaySoundConvert::mealPickupNumToSoundKeyText(const QString &callNumber) const
{
    QStringList keys{QStringLiteral("请")};
    // Characters, not UTF-16 units: a letter outside the basic plane stays one key.
    for (const uint c : callNumber.toUcs4())
        keys << QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
    keys << QStringLiteral("号取餐");
    return keys;
}

QStringList VoicePlaySoundConvert::reportFoodReadyToSoundKeyText(VoicePlayReportFoodReadyType type) const
{
    switch (type) {
    case VoicePlayReportFoodReadyType::meituan: return {QStringLiteral("美团上报出餐完成")};
    case VoicePlayReportFoodReadyType::eleme: return {QStringLiteral("淘宝闪购上报出餐完成")};
    case VoicePlayReportFoodReadyType::douyin: return {QStringLiteral("抖音上报出餐完成")};
    case VoicePlayReportFoodReadyType::jd: return {QStringLiteral("京东上报出餐完成")};
    case VoicePlayReportFoodReadyType::fail: return {QStringLiteral("上报出餐完成失败")};
    }
    return {};
}

QStringList VoicePlaySoundConvert::soundKeyTextToSoundName(const QStringList &keys) const
{
    QStringList names;
    names.reserve(keys.size());
    // The key doubles as the default value, which carries digits through unchanged. An unlisted
    // character also stays as it is and then fails the pack check.
    for (const QString &key : keys)
        names << _keyTable.value(key, key);
    return names;
}
