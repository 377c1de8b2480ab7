/*
 * Holds the logic of two on-screen number pads, one of digits with an optional point and one with
 * a confirm key. A key, tapped or from the hardware keyboard, is applied to the current text by
 * NumericKeypadRules, and setText() hands the result to the controller. Deleting skips the rules
 * and just cuts the last character. Both classes report a refused key with overLimit.
 */
#include "custom_numeric_keyboard_state.h"

#include "pub/widget/keypad_keys.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"

namespace {

// No value and a value that is no number both mean no limit: "99.5" gives 99.5, "abc" gives none.
std::optional<double> numberOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

bool isDigitText(const QString &text)
{
    // Exactly one ASCII digit; the size test comes first so that text[0] exists.
    return text.size() == 1 && text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9');
}

bool isDeleteKey(int key)
{
    return key == Qt::Key_Backspace || key == Qt::Key_Delete;
}

// Both flags are no-ops on this platform; the calls keep the keypads' life cycle in one place.
void setImFlag() { static_cast<void>(CommonUtils::setIMWindowsFlag()); }
void cleanImFlag() { static_cast<void>(CommonUtils::cleanIMWindowsFlag()); }

} // namespace

CustomNumericKeyboardState::CustomNumericKeyboardState(QObject *parent) : QObject(parent)
{
    setImFlag();
}

CustomNumericKeyboardState::~CustomNumericKeyboardState()
{
    cleanImFlag();
}

// A negative length means no limit, while 0 is a real limit: each hardware digit then only raises
// overLimit.
void CustomNumericKeyboardState::setMaxLength(int length)
{
    _maxLength = length >= 0 ? std::optional<int>(length) : std::nullopt;
    Q_EMIT settingsChanged();
}

void CustomNumericKeyboardState::setMaxValue(const QVariant &value)
{
    _maxValue = numberOf(value);
    Q_EMIT settingsChanged();
}

// The order is a contract with onKeyTap, which takes positions: 9 is the point or a blank, 11
// deletes.
QStringList CustomNumericKeyboardState::labels() const
{
    return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
            QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
            QStringLiteral("9"), _isDecimal ? QStringLiteral(".") : QString(), QStringLiteral("0"),
            QStringLiteral("delete")};
}

void CustomNumericKeyboardState::setText(const QString &text)
{
    // Without a controller the key has no effect. An equal text is not set again, which spares the
    // controller a needless change.
    if (_controller && _controller->text() != text)
        _controller->setText(text);
}

void CustomNumericKeyboardState::removeLast()
{
    const QString current = text();
    // chopped(1) needs at least one character, hence the test.
    if (!current.isEmpty())
        setText(current.chopped(1));
}

void CustomNumericKeyboardState::type(const QString &key)
{
    const NumericKeyResult result =
        NumericKeypadRules::typeDigitPad(text(), key, {_maxLength, _isDecimal, _maxValue});
    // The text is set before the signal, so a listener already finds the outcome of the key.
    setText(result.text);
    if (result.overLimit)
        Q_EMIT overLimit();
}

void CustomNumericKeyboardState::onKeyTap(int position)
{
    if (position < 0 || position > 11)
        return;
    if (position == 9) {
        const QString current = text();
        // A point needs a digit before it and may come once: "12" becomes "12.", while "" and
        // "1.5" stay as they are.
        if (!_isDecimal || current.isEmpty() || current.contains(QLatin1Char('.')))
            return;
        type(QStringLiteral("."));
        return;
    }
    if (position == 11) {
        removeLast();
        return;
    }
    // Only positions 0 to 8 and 10 get here, so the label is a digit.
    type(labels().at(position));
}

bool CustomNumericKeyboardState::onHardwareKey(int key, const QString &text, bool isAutoRepeat)
{
    // A held key counts once; its repeats are reported as not handled.
    if (isAutoRepeat)
        return false;
    const bool point = text == QLatin1String(".") && _acceptHardwarePoint;
    if (isDigitText(text) || point) {
        // Checked before the point rules, so at full length a point raises overLimit too. The
        // parameter hides text(), hence this->text().
        if (_maxLength && this->text().size() >= *_maxLength) {
            Q_EMIT overLimit();
            return true;
        }
        if (point && _isDecimal) {
            const QString current = this->text();
            // The misplaced point is swallowed: true tells the caller the key is dealt with,
            // though nothing changed.
            if (current.isEmpty() || current.contains(QLatin1Char('.')))
                return true;
        }
        type(text);
        return true;
    }
    if (isDeleteKey(key)) {
        removeLast();
        return true;
    }
    return false;
}

CustomNumericConfirmKeyboardState::CustomNumericConfirmKeyboardState(QObject *parent) : QObject(parent)
{
    setImFlag();
}

CustomNumericConfirmKeyboardState::~CustomNumericConfirmKeyboardState()
{
    cleanImFlag();
}

void CustomNumericConfirmKeyboardState::setMaxValue(const QVariant &value)
{
    _maxValue = numberOf(value);
    Q_EMIT settingsChanged();
}

// Here onKeyTap takes the label, not the position; the blank one is ignored there.
QStringList CustomNumericConfirmKeyboardState::labels() const
{
    return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
            QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
            QStringLiteral("9"), QString(), QStringLiteral("0"), QStringLiteral("00")};
}

void CustomNumericConfirmKeyboardState::setText(const QString &text)
{
    if (_controller && _controller->text() != text)
        _controller->setText(text);
}

void CustomNumericConfirmKeyboardState::type(const QString &key)
{
    // This pad passes on only a maximum value, with no length limit or decimal setting.
    const NumericKeyResult result = NumericKeypadRules::typeConfirmPad(text(), key, _maxValue);
    setText(result.text);
    if (result.overLimit)
        Q_EMIT overLimit();
}

void CustomNumericConfirmKeyboardState::onKeyTap(const QString &label)
{
    if (label.isEmpty())
        return;
    if (label == QLatin1String("delete")) {
        const QString current = text();
        if (!current.isEmpty())
            setText(current.chopped(1));
    } else if (label == QLatin1String("clear")) {
        if (!text().isEmpty())
            setText(QString());
    } else if (label == QLatin1String("queRen")) {
        if (!_confirmEnabled)
            return;
        // An empty text stops the confirmation only if there is a hint to show; without one,
        // confirmed() goes out with the text empty.
        if (text().isEmpty() && !_emptyHint.isEmpty()) {
            AppToast::showToastCenter(_emptyHint);
            return;
        }
        // Any other label falls through without effect.
        Q_EMIT confirmed();
    } else if (label == KeypadKey::doubleZero || isDigitText(label)) {
        type(label);
    }
}

bool CustomNumericConfirmKeyboardState::onHardwareKey(int key, const QString &text, bool isAutoRepeat)
{
    if (isAutoRepeat)
        return false;
    // No point is taken here, so "." is returned as not handled.
    if (isDigitText(text)) {
        type(text);
        return true;
    }
    if (isDeleteKey(key)) {
        // Uses the tap's own branch, so both ways of deleting stay alike.
        onKeyTap(QStringLiteral("delete"));
        return true;
    }
    return false;
}

#include "moc_custom_numeric_keyboard_state.cpp"
