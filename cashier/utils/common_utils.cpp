/*
 * Runs the sign-out steps and answers small questions about dates, payment ids, text, discount
 * codes and the screen. What lasts between calls is the installed clear steps, the debounce timer
 * and the last payment id's millisecond and number. Helpers that need the present time take it
 * from AppClock, so an installed clock source moves them too. Date texts are read by
 * parseDateTime(), so a format added there also reaches twoDateStrGap() and formatDateStr(). The
 * discount predicates compare through inList(), and revokeType() is built on them.
 */
#include "utils/common_utils.h"

#include "utils/key_board_utils.h"

#include "net/local/local_repository.h"
#include "pub/constants/member_register_type.h"
#include "pub/log/log_work.h"
#include "pub/log/unset_seam_log.h"
#include "utils/app_clock.h"

#include <QGuiApplication>
#include <QPointer>
#include <QRandomGenerator>
#include <QScreen>

#include <cmath>
#include <mutex>

namespace {

// One timer for the whole program: a debounce() from one caller also cancels the waiting action of
// another.
QPointer<AppTimer> g_debounceTimer;

// Compares whole codes, case included: "h2" in a list does not match "h24" or "H2".
bool inList(const QString &code, std::initializer_list<const char16_t *> codes)
{
    for (const auto *c : codes)
        if (code == QStringView(c))
            return true;
    return false;
}

} // namespace

CommonUtils::ClearSteps &CommonUtils::clearSteps()
{
    static ClearSteps steps;
    return steps;
}

QCoro::Task<> CommonUtils::clear()
{
    // Copy the steps: a step may reinstall them.
    const ClearSteps steps = clearSteps();
    // Missing steps are logged by name before anything runs. They do not stop the sign-out; the
    // installed ones still run in the order below.
    const std::pair<bool, const char *> installed[] = {
        {bool(steps.showSubBannerPage), "showSubBannerPage"}, {bool(steps.saveIsLogin), "saveIsLogin"},
        {bool(steps.dismissAllDialogs), "dismissAllDialogs"},
        {bool(steps.disposeDeviceRegistration), "disposeDeviceRegistration"},
        {bool(steps.clearGoodsCache), "clearGoodsCache"}};
    for (const auto &[set, name] : installed)
        if (!set)
            UnsetSeamLog::once(QStringLiteral("CommonUtils.clearSteps.") + QLatin1String(name));
    if (steps.showSubBannerPage)
        steps.showSubBannerPage();
    if (steps.saveIsLogin)
        steps.saveIsLogin(false);
    // The only step that is awaited: the registration and the goods cache are left alone until the
    // dialogs are gone.
    if (steps.dismissAllDialogs)
        co_await steps.dismissAllDialogs();
    if (steps.disposeDeviceRegistration)
        steps.disposeDeviceRegistration();
    if (steps.clearGoodsCache)
        steps.clearGoodsCache();
    LogWork::writeLog(QStringLiteral("主动退出登录!"), LogErrorType::netError);
}

// A positive count goes back and a negative one forward: on 2024-03-01, 1 gives 2024-02-29 and -1
// gives 2024-03-02.
QString CommonUtils::getDayStrByStep(int days)
{
    // Calendar days, not 24-hour steps: a daylight-saving change can never move the day.
    return AppClock::now().date().addDays(-days).toString(QStringLiteral("yyyy-MM-dd"));
}

QString CommonUtils::getBeforeMonthTime(int months)
{
    // For March 2023 and 5 months the index is 2023 * 12 + 2 - 5 = 24273, which gives year 2022
    // and month 9 + 1 = 10, so October 2022.
    const QDate today = AppClock::now().date();
    // Month index counted from year 0; floor division handles both directions.
    const qint64 index = qint64(today.year()) * 12 + (today.month() - 1) - months;
    // Plain division rounds toward zero, which would put a negative index in the wrong year. Index
    // -1 gives -((1 + 11) / 12) = -1 and month -1 + 12 + 1 = 12.
    const qint64 year = index >= 0 ? index / 12 : -((-index + 11) / 12);
    const int month = static_cast<int>(index - year * 12) + 1;
    const QDate first(static_cast<int>(year), month, 1);
    // When the target month lacks today's day, the result is the first of the month after it: one
    // month before 2023-03-31 is 2023-03-01, as February has 28 days.
    if (first.daysInMonth() >= today.day())
        return QDate(first.year(), first.month(), today.day()).toString(QStringLiteral("yyyy-MM-dd"));
    return first.addMonths(1).toString(QStringLiteral("yyyy-MM-dd"));
}

std::optional<QDateTime> CommonUtils::parseDateTime(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    static const QStringList formats = {
        QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"),
        QStringLiteral("yyyy-MM-dd HH:mm"),    QStringLiteral("yyyy/MM/dd HH:mm:ss"),
        QStringLiteral("yyyy/MM/dd HH:mm"),    QStringLiteral("yyyy-MM-ddTHH:mm:ss"),
        QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"),
    };
    // The whole text must fit a format, so their order does not let a shorter one cut off seconds.
    // These texts carry no zone and are read as local time.
    for (const QString &format : formats) {
        const QDateTime dt = QDateTime::fromString(t, format);
        if (dt.isValid())
            return dt;
    }
    // Takes what the list does not cover, such as a text ending in "Z" or a zone offset.
    const QDateTime iso = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (iso.isValid())
        return iso;
    for (const QString &format : {QStringLiteral("yyyy-MM-dd"), QStringLiteral("yyyy/MM/dd")}) {
        const QDate d = QDate::fromString(t, format);
        // The day's first moment, which is later than 00:00 where a clock change skips midnight.
        if (d.isValid())
            return d.startOfDay();
    }
    return std::nullopt;
}

qint64 CommonUtils::twoDateStrGap(const QString &first, const QString &second)
{
    // The gap is first minus second in milliseconds: "2024-01-01 10:01" and "2024-01-01 10:00"
    // give 60000. A text that cannot be read counts as the epoch, so an unreadable second returns
    // the first's own timestamp, and two unreadable texts give 0.
    const auto a = parseDateTime(first);
    const qint64 firstMs = a ? a->toMSecsSinceEpoch() : 0;
    const auto b = parseDateTime(second);
    if (!b)
        return firstMs;
    return firstMs - b->toMSecsSinceEpoch();
}

QString CommonUtils::requestPayId()
{
    // The millisecond and a number below 1000: random, except that two ids asked for in the same
    // millisecond take the next number, so that two payments started together never share an id
    // (a random pick alone repeats one time in a thousand).
    static std::mutex guard;
    static qint64 lastMs = -1;
    static int lastNumber = 0;
    const qint64 ms = AppClock::currentMSecsSinceEpoch();
    int number = 0;
    {
        // The comparison and both writes belong under one lock, or two threads could continue from
        // the same last number.
        const std::lock_guard<std::mutex> lock(guard);
        // Within one millisecond 998 is followed by 999 and then 0, so the numbers repeat only
        // after 1000 ids.
        number = ms == lastMs ? (lastNumber + 1) % 1000 : static_cast<int>(QRandomGenerator::global()->bounded(1000));
        lastMs = ms;
        lastNumber = number;
    }
    // The number is not padded, so the length of an id varies by up to two digits.
    return LocalRepository::instance().getCashierId() + QString::number(ms) + QString::number(number);
}

bool CommonUtils::isNumeric(const std::optional<QString> &text)
{
    if (!text)
        return false;
    const QString t = text->trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    const double value = t.toDouble(&ok);
    return ok && std::isfinite(value);
}

QString CommonUtils::fullToHalf(const QString &text)
{
    QString out = text;
    for (auto &ch : out) {
        const char16_t unit = ch.unicode();
        // The ideographic space lies outside the shifted range and needs its own case. The other
        // full-width forms sit 0xFEE0 above their ASCII characters: 0xFF21 becomes 0x41, "A". Each
        // unit is replaced by one unit, so the length stays the same.
        if (unit == 0x3000)
            ch = QChar(u' ');
        else if (unit >= 0xFF01 && unit <= 0xFF5E)
            ch = QChar(static_cast<char16_t>(unit - 0xFEE0));
    }
    return out;
}

QString CommonUtils::formatUtcOffset(int minutes)
{
    // The sign is written apart from the digits, because -30 / 60 is 0 and would lose it. An
    // offset of -210 gives 3 and 30, so "UTC-03:30".
    const int magnitude = std::abs(minutes);
    return QStringLiteral("UTC%1%2:%3")
        .arg(QChar(minutes < 0 ? u'-' : u'+'))
        .arg(magnitude / 60, 2, 10, QChar(u'0'))
        .arg(magnitude % 60, 2, 10, QChar(u'0'));
}

bool CommonUtils::openEndDrawer(QObject *context)
{
    // A view item's "parent" is the item it is drawn in; other objects go by their owner.
    const auto around = [](QObject *at) -> QObject * {
        const QVariant drawnIn = at->property("parent");
        QObject *up = drawnIn.isValid() ? drawnIn.value<QObject *>() : nullptr;
        // An object whose "parent" property is absent or null, such as the topmost item, is left
        // through its QObject owner, so the climb can go on past the visual tree.
        return up ? up : at->parent();
    };
    // The search starts above the context, so the context's own openEndDrawer() is not considered,
    // and the nearest match wins.
    for (QObject *at = context ? around(context) : nullptr; at; at = around(at))
        if (at->metaObject()->indexOfMethod("openEndDrawer()") >= 0) {
            // The page's drawer puts its on-screen keyboard away; the system one goes here.
            KeyBoardUtils::closeKeyBoard();
            return QMetaObject::invokeMethod(at, "openEndDrawer");
        }
    return false;
}

QString CommonUtils::formatDateStr(const QString &text)
{
    const auto dt = parseDateTime(text);
    // Unreadable text comes back unchanged. Readable text loses its year and seconds: "2024-05-06
    // 07:08:09" becomes "05/06 07:08".
    if (!dt)
        return text;
    return dt->toString(QStringLiteral("MM/dd HH:mm"));
}

void CommonUtils::debounce(std::function<void()> action)
{
    if (g_debounceTimer) {
        // Stopped at once, because deleteLater() leaves the timer alive until the event loop runs
        // and it could still fire.
        g_debounceTimer->stop();
        g_debounceTimer->deleteLater();
    }
    auto *timer = new AppTimer();
    timer->setSingleShot(true);
    g_debounceTimer = timer;
    QObject::connect(timer, &AppTimer::timeout, timer, [timer, action = std::move(action)]() {
        // Forgotten before the action runs, so an action that calls debounce() again starts with
        // no timer to cancel.
        if (g_debounceTimer == timer)
            g_debounceTimer = nullptr;
        timer->deleteLater();
        if (action)
            action();
    });
    timer->start(debounceMs);
}

QDateTime CommonUtils::timestampToDate(qint64 timestamp)
{
    // The unit is told by length: 13 characters are milliseconds, 16 are microseconds and lose
    // their last three digits. Any other length, a 10-digit count of seconds included, gives the
    // present time.
    const qsizetype digits = QString::number(timestamp).size();
    if (digits == 13)
        return QDateTime::fromMSecsSinceEpoch(timestamp);
    if (digits == 16)
        return QDateTime::fromMSecsSinceEpoch(timestamp / 1000);
    return AppClock::now();
}

QString CommonUtils::timestampToDateStr(qint64 timestamp)
{
    return timestampToDate(timestamp).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString CommonUtils::getMemberRegisterTypeDesc(const std::optional<QString> &code)
{
    // An absent code and an unknown one both give an empty text, so the caller cannot tell them
    // apart.
    if (!code)
        return QString();
    if (*code == MemberRegisterType::self)
        return qtTrId("vip_self_register");
    if (*code == MemberRegisterType::merchant)
        return qtTrId("vip_merchant_register");
    if (*code == MemberRegisterType::merchantImport)
        return qtTrId("vip_merchant_import_register");
    return QString();
}

QString CommonUtils::getDes(int copies)
{
    // Only 0 to 3 copies have a text; other counts, negative ones included, give an empty one.
    switch (copies) {
    case 0: return qtTrId("print_copy_zero");
    case 1: return qtTrId("print_copy_one");
    case 2: return qtTrId("print_copy_two");
    case 3: return qtTrId("print_copy_three");
    default: return QString();
    }
}

bool CommonUtils::isMemberDiscount(const QString &code) { return inList(code, {u"0", u"1", u"2"}); }

bool CommonUtils::isHandSingleGoodsDiscount(const QString &code)
{
    return inList(code, {u"h2", u"h21", u"h22", u"h23"});
}

bool CommonUtils::isHandWholeOrderDiscount(const QString &code) { return inList(code, {u"h11", u"h12", u"h13"}); }

bool CommonUtils::isManualZeroDiscount(const QString &code) { return code == QStringLiteral("w2"); }

bool CommonUtils::isMarketActivityDiscount(const QString &code)
{
    return inList(code, {u"a11", u"a12", u"a21", u"a22", u"a23"});
}

bool CommonUtils::isCouponDiscount(const QString &code) { return inList(code, {u"c1", u"c2"}); }

bool CommonUtils::isCanRevokeDiscount(const QString &code)
{
    // Not the same question as revokeType(): "a23", "c1" and "c2" are missing here though
    // revokeType() names a kind for them, while "0", "1" and "2" are accepted here and have no
    // kind there.
    return !code.isEmpty()
        && inList(code, {u"0", u"1", u"2", u"a11", u"a12", u"a21", u"a22", u"h11", u"h12", u"h13", u"h2", u"h21",
                         u"h22", u"h23", u"w2"});
}

std::optional<RevokeType> CommonUtils::revokeType(const QString &code)
{
    if (code.isEmpty())
        return std::nullopt;
    // The groups share no code, so the order of these tests does not matter; a code added to two
    // groups would make it matter.
    if (isHandSingleGoodsDiscount(code))
        return RevokeType::singleGoodsDiscount;
    if (isHandWholeOrderDiscount(code))
        return RevokeType::wholeOrderDiscount;
    if (isManualZeroDiscount(code))
        return RevokeType::handZero;
    if (isMarketActivityDiscount(code))
        return RevokeType::marketActivity;
    if (isCouponDiscount(code))
        return RevokeType::coupon;
    return std::nullopt;
}

bool CommonUtils::goodsIsCanDirectVerify(const std::vector<std::optional<QString>> &discountTypes)
{
    // One listed discount is enough to refuse. Absent and empty types are passed over, "w2", "c1",
    // "c2" and unknown codes do not refuse, and an empty list gives true.
    for (const auto &type : discountTypes) {
        if (!type || type->isEmpty())
            continue;
        if (inList(*type, {u"0", u"1", u"2", u"a11", u"a21", u"a22", u"a12", u"h11", u"h12", u"h13", u"h2", u"h21",
                           u"h22", u"h23", u"a23"}))
            return false;
    }
    return true;
}

QCoro::Task<bool> CommonUtils::setIMWindowsFlag() { co_return false; }

QCoro::Task<bool> CommonUtils::cleanIMWindowsFlag() { co_return false; }

QCoro::Task<bool> CommonUtils::useCamera() { co_return false; }

bool CommonUtils::isTable()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    const QSize size = screen->size();
    // The shorter side is used so that turning the screen changes nothing: 1280 x 720 and 720 x
    // 1280 both give true, 1366 x 768 gives false. The size is in device-independent pixels, so
    // display scaling affects the answer.
    return qMin(size.width(), size.height()) <= 720;
}

SeamEntries CommonUtils::seamEntries()
{
    // These names match the ones clear() logs for a missing step. A step added to ClearSteps needs
    // an entry in both places to be reported.
    return {{QStringLiteral("CommonUtils.clearSteps.showSubBannerPage"), bool(clearSteps().showSubBannerPage)},
            {QStringLiteral("CommonUtils.clearSteps.saveIsLogin"), bool(clearSteps().saveIsLogin)},
            {QStringLiteral("CommonUtils.clearSteps.dismissAllDialogs"), bool(clearSteps().dismissAllDialogs)},
            {QStringLiteral("CommonUtils.clearSteps.disposeDeviceRegistration"), bool(clearSteps().disposeDeviceRegistration)},
            {QStringLiteral("CommonUtils.clearSteps.clearGoodsCache"), bool(clearSteps().clearGoodsCache)}};
}
