/*
 * Turns keypad taps and wheel picks into the fields of _state, which stay text until a subclass
 * converts them. A tap enters at keyboardViewInPut, which finds the edited field through
 * _keyboardText and lets typedKey accept or refuse the key; updated() then tells the view to read
 * its properties again. Counts are compared as integer thousandths, so the limit check meets no
 * floating-point rounding. Changing the mode, the refill hour or the release drops the keypad
 * first, so a later key needs its field chosen anew.
 */
#include "module/sell_celar/sell_clear_detail/stock_form_logic.h"

#include "intl/messages.h"
#include "pub/image/image_utils.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"
#include "utils/decimal_utils.h"

#include <QPointer>

namespace sell_clear_stock {

// "12.5" gives 12 * 1000 + 500 = 12500. "5." and ".5" are taken as 5000 and 500, while a lone
// point, a sign or a second point gives none.
std::optional<qint64> thousandths(const QString &text)
{
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? text : text.left(point);
    QString fraction = point < 0 ? QString() : text.mid(point + 1);
    // At most twelve whole digits keep the multiplication by 1000 well inside qint64.
    if (whole.size() > 12 || fraction.size() > maxDecimals || (whole.isEmpty() && fraction.isEmpty()))
        return std::nullopt;
    // isDigit also accepts the digits of other scripts, so the upper bound holds the text to
    // ASCII.
    for (const QChar c : whole + fraction)
        if (!c.isDigit() || c.unicode() > '9')
            return std::nullopt;
    // Padding on the right makes the digits count as thousandths: "5" becomes "500", and "05"
    // becomes "050".
    fraction = fraction.leftJustified(maxDecimals, QLatin1Char('0'));
    return whole.toLongLong() * 1000 + fraction.toLongLong();
}

namespace {
// The text of an emptied count.
constexpr QLatin1StringView kZeroText{"0"};
} // namespace

std::optional<QString> typedKey(const std::optional<QString> &text, const QString &key, bool &overLimit)
{
    overLimit = false;
    const bool point = key == QLatin1String(".");
    // The first key replaces an empty or "0" text, so "0" then "7" gives "7" and no leading zero
    // builds up.
    if (!text || text->isEmpty() || *text == kZeroText)
        return point ? QStringLiteral("0.") : key;
    const bool hasPoint = text->contains(QLatin1Char('.'));
    const qint64 limit = qint64(maxStock) * 1000;
    // A digit added to a whole number is judged by its result: "1000" and "0" make 10000, which is
    // allowed, while "1000" and "1" make 10001, which is refused.
    if (!point && !hasPoint) {
        const std::optional<qint64> next = thousandths(*text + key);
        if (!next || *next > limit) {
            overLimit = true;
            return std::nullopt;
        }
    }
    if (point && hasPoint)
        return std::nullopt;
    // A value at the limit takes neither a point nor a decimal. Below it decimals need no look
    // ahead, since 9999.99 can grow to 9999.999 at most.
    if (const std::optional<qint64> now = thousandths(*text); now && *now >= limit) {
        overLimit = true;
        return std::nullopt;
    }
    if (hasPoint && text->size() - text->indexOf(QLatin1Char('.')) - 1 >= maxDecimals)
        return std::nullopt;
    return *text + key;
}

std::optional<QString> erasedKey(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    if (text->size() < 2)
        return QString(kZeroText);
    return text->left(text->size() - 1);
}

QString wholeHourText(const QDateTime &moment)
{
    // The first 13 characters are "yyyy-MM-dd HH", so 14:37:20 is cut to 14:00:00, not rounded up.
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).left(13) + QStringLiteral(":00:00");
}

QString nextHourText() { return wholeHourText(AppClock::now().addSecs(3600)); }

// A record's count as the text the fields show: whole numbers plainly, reals with their point.
QString stockText(const entity::Number &n)
{
    if (const auto *whole = std::get_if<qint64>(&n))
        return QString::number(*whole);
    // A real that prints without a point gets ".0", so 5.0 reads "5.0" and an integer 5 reads "5".
    QString text = shortestDecimalText(std::get<double>(n));
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

// A typed count as the request writes it: a real, none for an empty or unreadable text.
std::optional<entity::Number> typedNumber(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    const std::optional<qint64> value = thousandths(*text);
    if (!value)
        return std::nullopt;
    // Whole counts become reals too: "5" is 5000 thousandths and leaves as 5.0.
    return entity::Number(double(*value) / 1000.0);
}

} // namespace sell_clear_stock

namespace {

QDateTime releasePickerFormat(const QString &text)
{
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

StockFormLogic::StockFormLogic(QObject *parent)
    : QObject(parent)
{
}

StockFormLogic::~StockFormLogic() = default;

void StockFormLogic::_dropKeypad()
{
    _isShowNumKeyboard = false;
    _numKeyboardType.reset();
}

void StockFormLogic::onInit() { resetData(); }

void StockFormLogic::onClose()
{
    _closed = true;
    resetData();
}

// Clears only the keypad; the settings in _state keep their values.
void StockFormLogic::resetData()
{
    _dropKeypad();
    _update();
}

void StockFormLogic::changeIsAutoLoad(const QString &code)
{
    _dropKeypad();
    _state.isAutoLoad = code;
    _update();
}

void StockFormLogic::setRegularReleaseStock(const QString &code)
{
    _dropKeypad();
    _state.isRegularReleaseStock = code;
    _update();
}

// A flag that was never set counts as off, so the first toggle turns it on.
void StockFormLogic::toggleRegularReleaseStock()
{
    setRegularReleaseStock(QString(_state.isRegularReleaseStock == Flag::yes ? Flag::no : Flag::yes));
}

void StockFormLogic::updateStarTime(const QString &time)
{
    _dropKeypad();
    _state.autoLoadTime = time;
    _update();
}

void StockFormLogic::updateCancelSellTime(const QDateTime &moment)
{
    _dropKeypad();
    _state.regularReleaseStockTime = sell_clear_stock::wholeHourText(moment);
    _update();
}

// The wheel closes even when the text can't be read as a moment; the earlier release time then
// stays.
void StockFormLogic::pickReleaseTime(const QString &moment)
{
    const QDateTime picked = QDateTime::fromString(moment, QStringLiteral("yyyy-MM-dd HH:mm"));
    _releasePickerShown = false;
    if (picked.isValid())
        updateCancelSellTime(picked);
    _update();
}

void StockFormLogic::showReleasePicker()
{
    _dropKeypad();
    _releasePickerShown = true;
    _update();
}

void StockFormLogic::hideReleasePicker()
{
    _releasePickerShown = false;
    _update();
}

QString StockFormLogic::releasePickerStart() const
{
    return _state.regularReleaseStockTime.value_or(sell_clear_stock::nextHourText());
}

QString StockFormLogic::releaseEarliest() const { return sell_clear_stock::nextHourText(); }

// Taken from the next hour rather than from now: at 23:30 on 31 December the first year is already
// the new one.
int StockFormLogic::releaseFirstYear() const { return releasePickerFormat(releaseEarliest()).date().year(); }

int StockFormLogic::releaseLastYear() const { return AppClock::now().date().year() + 1; }

void StockFormLogic::showRefillPicker()
{
    _dropKeypad();
    _update();
    // The picker's callback may run after this object is gone, so it holds a guarded pointer and
    // then does nothing.
    QPointer<StockFormLogic> self(this);
    std::function<void(QString)> onSelect = [self](QString time) {
        if (self)
            self->updateStarTime(time);
    };
    DialogUtils::showAlertPickerView(autoLoadTime(), std::move(onSelect));
}

// While the keypad is open any call closes it, even one for another field; a second call opens it
// there.
void StockFormLogic::showNumkeyboardView(const QString &type)
{
    if (_isShowNumKeyboard) {
        hiddenNumkeyboardView();
        return;
    }
    _numKeyboardType = type;
    _isShowNumKeyboard = true;
    _update();
}

void StockFormLogic::hiddenNumkeyboardView()
{
    _dropKeypad();
    _update();
}

// Points into _state, so callers edit the setting in place. Today's and the total stock share one
// text, which therefore survives a change of mode. Null when no field is chosen.
std::optional<QString> *StockFormLogic::_keyboardText()
{
    if (_numKeyboardType == todayStock || _numKeyboardType == totalStock)
        return &_state.latestStockNum;
    if (_numKeyboardType == dailyLimit)
        return &_state.latestAutoLoadNum;
    return nullptr;
}

void StockFormLogic::keyboardViewInPut(const QString &key)
{
    std::optional<QString> *text = _keyboardText();
    // Only weights take a point; the keypad of other goods leaves that cell blank.
    if (!text || (key == QLatin1String(".") && !isWeighed()))
        return;
    bool overLimit = false;
    // Only a key refused for the limit shows the message; a second point or a fourth decimal is
    // dropped silently.
    if (const std::optional<QString> next = sell_clear_stock::typedKey(*text, key, overLimit)) {
        *text = next;
        _update();
    } else if (overLimit) {
        AppToast::showToastCenter(Messages::text("sellClear_inputMax10000"));
    }
}

void StockFormLogic::keyboardViewBack()
{
    if (std::optional<QString> *text = _keyboardText()) {
        *text = sell_clear_stock::erasedKey(*text);
        _update();
    }
}

void StockFormLogic::clearZero()
{
    _state.latestStockNum = QStringLiteral("0");
    _update();
}

QString StockFormLogic::switchPicture() const
{
    return ImageUtils::getIntlImgPath(_state.isRegularReleaseStock == Flag::yes ? QStringLiteral("sell_clear_switch_open_png.png")
                                                                              : QStringLiteral("sell_clear_switch_close_png.png"));
}

#include "moc_stock_form_logic.cpp"
