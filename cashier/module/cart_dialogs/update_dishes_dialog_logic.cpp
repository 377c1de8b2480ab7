/*
 * Edits the quantity of a goods line as text and checks it against the line's limits on
 * confirming. setGoods loads the line and marks its number as selected; the keypad calls then
 * change the text. check weighs that text against the purchase limit and the stock and returns one
 * of three outcomes, which confirm turns into staying open, closing empty or closing with a
 * DialogResult.
 */
#include "module/cart_dialogs/update_dishes_dialog_logic.h"

#include "pub/widget/keypad_keys.h"
#include "intl/messages.h"
#include "module/cart_dialogs/cart_dialog_support.h"
#include "utils/app_toast.h"

void DialogResult::registerConversion()
{
    // The static's initialiser runs once per process, however many dialogs are created. Qt refuses
    // a second converter for the same pair of types, so the call must not be repeated. With it, a
    // QVariant that holds a DialogResult can be read as a qint64.
    static const bool done = [] {
        QMetaType::registerConverter<DialogResult, qint64>([](const DialogResult &r) { return r.value; });
        return true;
    }();
    Q_UNUSED(done)
}

UpdateDishesDialogLogic::UpdateDishesDialogLogic(QObject *parent) : QObject(parent)
{
    DialogResult::registerConversion();
}

void UpdateDishesDialogLogic::setGoods(const QVariant &goods)
{
    // Goods that cannot be read are replaced by a default GoodsInfo, so the other methods need no
    // check for a missing line.
    setGoods(cart_dialogs::goodsFromVariant(goods).value_or(GoodsInfo()));
}

void UpdateDishesDialogLogic::setGoods(const GoodsInfo &goods)
{
    _goods = goods;
    _numText = goods.num ? QString::number(*goods.num) : QString();
    _isSelectAll = true;
    Q_EMIT changed();
}

void UpdateDishesDialogLogic::appendNum(const QString &digit)
{
    // The first digit replaces the preselected number and later ones append: with 3 shown, typing
    // 1 and then 2 gives "1", then "12".
    if (_isSelectAll) {
        _isSelectAll = false;
        _numText.clear();
    }
    if (_numText.isEmpty() || _numText == KeypadKey::zero)
        _numText = digit;
    else
        _numText += digit;
    // Above maxQuantity the entry falls back to its first three digits and is not set to the
    // limit: an entry of 1234 becomes 123.
    if (cart_dialogs::integerOf(_numText).value_or(0) > maxQuantity) {
        AppToast::showToastCenter(Messages::text(QStringLiteral("dialog_max999")));
        _numText = _numText.left(3);
    }
    Q_EMIT changed();
}

void UpdateDishesDialogLogic::clearNum()
{
    _numText.clear();
    Q_EMIT changed();
}

void UpdateDishesDialogLogic::deleteNum()
{
    if (_numText.size() < 2)
        _numText.clear();
    else
        _numText.chop(1);
    Q_EMIT changed();
}

QString UpdateDishesDialogLogic::getNum() const
{
    // An empty entry yields the prompt text, so this value is for display; check reads _numText
    // itself.
    return _numText.isEmpty() ? Messages::text(QStringLiteral("dialog_inputNum")) : _numText;
}

// An empty entry is a valid way to close and skips the limits. value is written only for
// closeWithValue, so a caller must not rely on it after the other outcomes.
UpdateDishesDialogLogic::Outcome UpdateDishesDialogLogic::check(qint64 *value)
{
    if (_numText.isEmpty())
        return Outcome::closeEmpty;
    const qint64 typed = cart_dialogs::integerOf(_numText).value_or(0);
    // A purchase limit of 0, like a missing one, means no limit. The limit itself is allowed: with
    // 5, a typed 5 passes and 6 keeps the dialog open.
    if (_goods.saleMaxNum && *_goods.saleMaxNum != 0 && typed > *_goods.saleMaxNum) {
        const QString unit = _goods.unitName ? *_goods.unitName : Messages::text(QStringLiteral("pieces"));
        AppToast::showToastCenter(Messages::text(QStringLiteral("dialog_limitedPurchase"),
                                                 {_goods.skuName.value_or(QString()),
                                                  QString::number(*_goods.saleMaxNum), unit}));
        return Outcome::stay;
    }
    // Compared as doubles because stock may be fractional: a stock of 2.5 allows 2 and refuses 3.
    // Without a stock number the check is skipped.
    if (_goods.latestStockNum && double(typed) > entity::numberToDouble(*_goods.latestStockNum)) {
        AppToast::showToastCenter(Messages::text(QStringLiteral("dialog_stockLack")));
        return Outcome::stay;
    }
    *value = typed;
    return Outcome::closeWithValue;
}

void UpdateDishesDialogLogic::confirm(QQuickItem *view)
{
    qint64 value = 0;
    switch (check(&value)) {
    case Outcome::stay:
        return;
    case Outcome::closeEmpty:
        cart_dialogs::closeDialogOf(view);
        return;
    case Outcome::closeWithValue:
        // The number is wrapped in a DialogResult, so the opener can tell a typed 0 from a dialog
        // closed with no entry.
        cart_dialogs::closeDialogOf(view, QVariant::fromValue(DialogResult{value}));
        return;
    }
}

#include "moc_update_dishes_dialog_logic.cpp"
