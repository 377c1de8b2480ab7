/*
 * Edits a price as text and turns it into fen only when it is confirmed. setPrice seeds the entry,
 * key and backspace change it under rules that keep it close to a valid amount, and priceInFen
 * makes the final check. confirm wraps submit, which sends the price under the ids held at that
 * moment; the dialog closes only after the server has accepted it. One changed signal serves all
 * properties.
 */
#include "module/cart_dialogs/edit_price_dialog_state.h"

#include "module/cart_dialogs/cart_dialog_support.h"
#include "net/repository/goods_edit_api.h"
#include "pub/ext/int_formating.h"
#include "pub/widget/keypad_keys.h"

#include <QPointer>
#include <algorithm>
#include <QQuickItem>

EditPriceDialogState::EditPriceDialogState(QObject *parent) : QObject(parent) {}

void EditPriceDialogState::setPrice(const QString &fen)
{
    _price = fen;
    // The price the goods has now, as the server wrote it: the entry starts from it where it is a
    // whole number of fen, and empty otherwise, so that nothing typed is added to a "--".
    const std::optional<qint64> whole = IntFormating::serverFen(fen);
    _entry = whole ? IntFormating::fenText(*whole, true) : QString();
    Q_EMIT changed();
}

void EditPriceDialogState::setIds(QString skuId, QString spuId)
{
    _skuId = std::move(skuId);
    _spuId = std::move(spuId);
    Q_EMIT changed();
}

void EditPriceDialogState::key(const QString &key)
{
    if (key.size() != 1 || !(key.at(0).isDigit() || key == QLatin1String(".")))
        return;
    // With a point present, the characters after it are counted. "12.5" has its point at index 2
    // and size 4, so 4 - 2 - 1 = 1 and one more digit fits; "12.50" gives 2 and refuses any
    // further key.
    const qsizetype point = _entry.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        if (key == QLatin1String(".") || _entry.size() - point - 1 >= 2)
            return;
    } else {
        // A point needs a digit before it, and a second zero after a lone "0" is refused. Another
        // digit after "0" is still appended, so "05" can occur; priceInFen strips that leading
        // zero.
        if (key == QLatin1String(".") && _entry.isEmpty())
            return;
        if (key == KeypadKey::zero && _entry == KeypadKey::zero)
            return;
    }
    _entry += key;
    Q_EMIT changed();
}

void EditPriceDialogState::backspace()
{
    if (_entry.isEmpty())
        return;
    _entry.chop(1);
    Q_EMIT changed();
}

// Works on text, never on a floating-point number. "12.5" becomes "12" + "50" = "1250", "12."
// becomes "1200", and "0.05" becomes "005", then "5". "0" and "0.00" are accepted and give "0",
// unlike the unfinished "0.".
std::optional<QString> EditPriceDialogState::priceInFen() const
{
    if (_entry.isEmpty() || _entry == QLatin1String("0."))
        return std::nullopt;
    const qsizetype point = _entry.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? _entry : _entry.left(point);
    const QString fraction = point < 0 ? QString() : _entry.mid(point + 1);
    const auto digitsOnly = [](const QString &s) {
        // ASCII digits only. This is stricter than isDigit in key, which also takes the decimal
        // digits of other scripts; such an entry gives no price.
        return std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    };
    if (whole.isEmpty() || !digitsOnly(whole) || !digitsOnly(fraction) || fraction.size() > 2)
        return std::nullopt;
    // Yuan to fen on the digits themselves: exact, and no entry is too long for it.
    QString fen = whole + fraction.leftJustified(2, QLatin1Char('0'));
    // The size test keeps the last digit, so a price of zero stays "0" instead of becoming an
    // empty text.
    while (fen.size() > 1 && fen.startsWith(QLatin1Char('0')))
        fen.remove(0, 1);
    return fen;
}

QCoro::Task<std::optional<QString>> EditPriceDialogState::submit()
{
    const std::optional<QString> fen = priceInFen();
    // One request at a time: a second confirm while the first is under way returns none and sends
    // nothing, so its caller leaves the dialog open.
    if (!fen || _sending)
        co_return std::nullopt;
    // The object may be destroyed while the request runs. The ids and the price are therefore
    // copied to locals first, and after the wait members are reached only through self.
    QPointer<EditPriceDialogState> self(this);
    const QString skuId = _skuId;
    const QString spuId = _spuId;
    const QString price = *fen;
    _sending = true;
    const bool accepted = co_await GoodsEditApi::instance().skuVariablePrice(spuId, skuId, price);
    if (self)
        self->_sending = false;
    co_return accepted ? std::optional<QString>(price) : std::nullopt;
}

void EditPriceDialogState::confirm(QQuickItem *view)
{
    // After the wait only the view matters: if it has gone, there is no dialog left to close and
    // the accepted price is dropped here. A refusal leaves the dialog open with its entry intact.
    [](QPointer<EditPriceDialogState> self, QPointer<QQuickItem> item) -> QCoro::Task<> {
        const std::optional<QString> accepted = co_await self->submit();
        if (accepted && item)
            cart_dialogs::closeDialogOf(item, *accepted);
    }(QPointer<EditPriceDialogState>(this), QPointer<QQuickItem>(view));
}

#include "moc_edit_price_dialog_state.cpp"
