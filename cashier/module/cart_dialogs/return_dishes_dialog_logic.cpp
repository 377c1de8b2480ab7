/*
 * Lets the cashier choose how many of a goods line to return and for what reason, and validates
 * both before the panel closes. The controller creates one quantity block per line; the block owns
 * the shown number and its limits and passes each change as text through a callback into
 * updateQuantity. The controller's own count is what result reads. initWithGoods must come first,
 * since it sets the line, the reasons and the block together.
 */
#include "module/cart_dialogs/return_dishes_dialog_logic.h"

#include "pub/widget/keypad_keys.h"
#include "intl/messages.h"
#include "module/cart_dialogs/cart_dialog_support.h"
#include "module/config/goods_util.h"
#include "pub/entity/request/good_refund_request_entity.h"
#include "pub/get_logic/local_remark_logic.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "utils/app_toast.h"

#include <QLocale>

namespace {
void returnDishesToast(const char *key, const QStringList &args = {})
{
    AppToast::showToastCenter(Messages::text(QString::fromLatin1(key), args));
}
} // namespace

// ---- quantity block ----

ReturnDishesQuantity::ReturnDishesQuantity(const GoodsInfo &line, Report report, QObject *parent)
    : QObject(parent)
    , _isWeightGood(GoodsUtil::isGoodTakeOff(line.spuType))
    , _report(std::move(report))
{
    // Weighed goods, and lines without a count, leave both quantities at -1; the methods below
    // read a negative maximum as "nothing to count". Otherwise the whole line is preselected: a
    // count of 3 shows 3 of at most 3.
    if (_isWeightGood) {
        _weightText = trimmedWeight(line.goodsWeight) + line.unitName.value_or(QString());
    } else if (line.num) {
        _shownQuantity = int(*line.num);
        _maxQuantity = int(*line.num);
    }
}

QString ReturnDishesQuantity::trimmedWeight(std::optional<double> weight)
{
    // The shortest exact form is used without an exponent. Zeros are cut only when there is a
    // point, so "10" keeps its zero and does not become "1".
    QString text = QString::number(weight.value_or(0), 'f', QLocale::FloatingPointShortest);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

void ReturnDishesQuantity::reportInitial()
{
    if (_isWeightGood || _maxQuantity < 0)
        return;
    if (_report)
        _report(QString::number(_shownQuantity));
}

// Every accepted change of the quantity passes through here, which keeps the shown number and the
// controller's count in step. The number is stored before the signal and the report, so both
// receivers already find the new value.
void ReturnDishesQuantity::_show(const QString &text)
{
    _shownQuantity = int(cart_dialogs::integerOf(text).value_or(0));
    Q_EMIT changed();
    if (_report)
        _report(text);
}

void ReturnDishesQuantity::plus()
{
    if (_isWeightGood)
        return;
    if (_shownQuantity < _maxQuantity)
        _show(QString::number(_shownQuantity + 1));
    else
        returnDishesToast("dialog_notMoreTips");
}

// The button stops at 1. A 0 can be reached only by clearing or deleting on the keypad, and then,
// as for a line without a count, the toast asks for a quantity instead.
void ReturnDishesQuantity::minus()
{
    if (_isWeightGood)
        return;
    if (_shownQuantity > 1)
        _show(QString::number(_shownQuantity - 1));
    else if (_shownQuantity == 1)
        returnDishesToast("dialog_notLessTips");
    else
        returnDishesToast("dialog_refundNum1");
}

void ReturnDishesQuantity::key(const QString &key)
{
    // A line without a count has nothing to type against.
    if (_isWeightGood || _maxQuantity < 0)
        return;
    const QString current = QString::number(_shownQuantity);
    if (key == QLatin1String("commit")) {
        _show(QStringLiteral("0"));
        return;
    }
    if (key == QLatin1String("del")) {
        // Deleting the last digit leaves 0, not an empty text: "12" becomes "1", then "0".
        _show(current.size() < 2 ? QStringLiteral("0") : current.left(current.size() - 1));
        return;
    }
    if (key.size() != 1 || !key.at(0).isDigit())
        return;
    // Digits append to what is shown: with the whole line preselected the cashier clears first.
    const qint64 candidate = cart_dialogs::integerOf(current + key).value_or(0);
    // A digit that would exceed the line is refused whole, not clamped. With a maximum of 12 and 1
    // shown, a 2 gives 12 and is taken, while a 3 gives 13, shows the toast and leaves 1.
    if (candidate > _maxQuantity) {
        returnDishesToast("dialog_refundMaxNum", {QString::number(_maxQuantity)});
        return;
    }
    // A lone zero is replaced, so typing 5 after a clear shows "5" and not "05".
    _show(current == KeypadKey::zero ? key : current + key);
}

// ---- panel controller ----

ReturnDishesDialogLogic::ReturnDishesDialogLogic(QObject *parent) : QObject(parent) {}

void ReturnDishesDialogLogic::initWithGoods(const QVariant &goods)
{
    const std::optional<GoodsInfo> line = cart_dialogs::goodsFromVariant(goods);
    if (line) {
        initWithGoods(*line);
        return;
    }
    // Goods that cannot be read leave the panel without a line: hasGoods turns false, and the
    // count of -1 makes result refuse. The reasons are not touched.
    _goods.reset();
    _curNum = -1;
    if (_quantity)
        _quantity->deleteLater();
    Q_EMIT changed();
}

void ReturnDishesDialogLogic::initWithGoods(const GoodsInfo &goods)
{
    _goods = goods;
    // For weighed goods this count stands, because their block never reports one. A line without a
    // count gets -1, which result refuses until updateQuantity supplies a positive number.
    _curNum = goods.num ? int(*goods.num) : -1;
    LocalRemarkLogic *remarks = LocalRemarkLogic::to();
    _reasons = remarks->returnReasonList();
    // The shop's own list comes first and the built-in reasons stand in when it is empty. The
    // first entry is preselected, so the panel can usually be confirmed without touching the
    // reason.
    if (_reasons.isEmpty())
        _reasons = remarks->builtInCancelReasons();
    _reason = _reasons.isEmpty() ? QString() : _reasons.first().remark.value_or(QString());
    if (_quantity)
        _quantity->deleteLater();
    // The block is a child of this object and so does not outlive the controller its callback
    // captures. The pointer is replaced before changed is emitted, so views read the new block at
    // once.
    _quantity = new ReturnDishesQuantity(goods, [this](const QString &text) { updateQuantity(text); }, this);
    Q_EMIT changed();
}

void ReturnDishesDialogLogic::updateQuantity(const QString &text)
{
    // A text that holds no integer counts as 0, which result then refuses.
    _curNum = int(cart_dialogs::integerOf(text).value_or(0));
    Q_EMIT changed();
}

void ReturnDishesDialogLogic::setReason(const QString &reason)
{
    _reason = reason;
    Q_EMIT changed();
}

void ReturnDishesDialogLogic::resetReason()
{
    setReason(_reasons.isEmpty() ? QString() : _reasons.first().remark.value_or(QString()));
}

QStringList ReturnDishesDialogLogic::reasonTexts() const
{
    QStringList out;
    for (const ShopRemarks &r : _reasons)
        out << r.remark.value_or(QString());
    return out;
}

// Compares texts, so a typed reason that equals a preset counts as that preset.
bool ReturnDishesDialogLogic::reasonIsPreset() const { return reasonTexts().contains(_reason); }

QString ReturnDishesDialogLogic::goodsName() const
{
    if (!_goods)
        return QString();
    // The name in the display language wins; one that is missing or empty falls back to the plain
    // SKU name.
    if (_goods->languageSkuName && !_goods->languageSkuName->isEmpty())
        return *_goods->languageSkuName;
    return _goods->skuName.value_or(QString());
}

// The reason is checked before the quantity and the first failure returns, so at most one toast
// appears. The test for 0 or less covers both a cleared entry and the -1 of a line without a
// count.
std::optional<QVariantMap> ReturnDishesDialogLogic::result()
{
    if (_reason.isEmpty()) {
        returnDishesToast("batch_gift_refund_dishes_empty_reason_tips");
        return std::nullopt;
    }
    if (_curNum <= 0) {
        returnDishesToast("dialog_refundNum1");
        return std::nullopt;
    }
    RefundGoods goods;
    goods.itemId = _goods ? _goods->itemId.value_or(QString()) : QString();
    goods.num = _curNum;
    return QVariantMap{{QStringLiteral("refundGoods"), QVariant::fromValue(goods)},
                       {QStringLiteral("remark"), _reason}};
}

void ReturnDishesDialogLogic::confirm()
{
    // The panel is found by its tag, so no view is passed in. After a failed check it stays open
    // with its input unchanged.
    if (const std::optional<QVariantMap> map = result())
        OverlayManager::instance().closeByTag(QString::fromLatin1(tag), *map);
}

#include "moc_return_dishes_dialog_logic.cpp"
