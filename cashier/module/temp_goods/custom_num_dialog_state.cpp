/*
 * Builds an amount key by key as text. A key is first checked against the text's shape and
 * appended, then the whole text is measured against the mode's ceiling and the key is taken back
 * if it goes over.
 */
#include "module/temp_goods/custom_num_dialog_state.h"

#include "intl/messages.h"
#include "pub/widget/keypad_keys.h"
#include "utils/app_toast.h"
#include "utils/decimal_utils.h"

CustomNumDialogState::CustomNumDialogState(QObject *parent) : QObject(parent) {}

void CustomNumDialogState::setType(const QString &type)
{
    if (_type == type)
        return;
    _type = type;
    Q_EMIT changed();
}

bool CustomNumDialogState::canConfirm() const
{
    return !_inputText.isEmpty() && _inputText != QLatin1String("0.");
}

void CustomNumDialogState::setId(const QString &key)
{
    const QString t = _inputText;
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    if (point < 0) {
        if (key == QLatin1String(".")) {
            if (!t.isEmpty())
                _inputText += key;
        } else if (key == KeypadKey::zero) {
            // Only a lone zero refuses another, so 100 can still be typed.
            if (t != KeypadKey::zero)
                _inputText += key;
        } else {
            _inputText += key;
        }
    } else if (key != QLatin1String(".") && t.size() - point - 1 < 2) {
        // 12.3 has one decimal and takes a 4; 12.34 has two and takes no more.
        _inputText += key;
    }
    if (!_inputText.isEmpty()) {
        // A text ending in "." reads as its whole part; compare in fen, exactly.
        const std::optional<qint64> fen = yuanTextToFen(_inputText);
        const bool price = _type == CustomNumMode::price;
        // In quantity mode 1000 reads as 100000 fen, above 99999, so the last zero goes and 100
        // stays.
        const qint64 ceiling = price ? 99999999 : 99999;
        if (fen && *fen > ceiling) {
            AppToast::showToast(Messages::text(price ? QStringLiteral("max_price_tips") : QStringLiteral("max_num_tips")));
            _inputText.chop(1);
        }
    }
    Q_EMIT changed();
}

void CustomNumDialogState::deleteId()
{
    if (_inputText.isEmpty())
        return;
    _inputText.chop(1);
    Q_EMIT changed();
}

#include "moc_custom_num_dialog_state.cpp"
