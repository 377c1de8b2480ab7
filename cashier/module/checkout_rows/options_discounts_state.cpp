/*
 * Builds the input of the manual discount and give dialogs key by key and turns it into the result
 * the dialog closes with. Storing a line resets the text and reason; after that each key goes
 * through the subclass's onKeyDown, which either stores a new text or leaves the old one standing.
 * Confirming closes the dialog by its tag and passes the result along. The two discount tabs share
 * one tag and each work on their own copy of the line, so OptionsDiscountsState feeds both and
 * confirms the one shown.
 */
#include "module/checkout_rows/options_discounts_state.h"

#include "pub/provider/currency_symbol.h"
#include "intl/messages.h"
#include "module/options/options_line_session.h"
#include "pub/entity/shop_config/remark_list_entity.h"
#include "pub/get_logic/local_remark_logic.h"
#include "pub/widget/customize_key/my_discount_keyboard_stat.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "pub/widget/keypad_keys.h"
#include "utils/app_toast.h"
#include "utils/decimal_utils.h"

namespace {
bool discountKeyIsDigit(const QString &key) { return key.size() == 1 && key.at(0).isDigit(); }

// Points into a list owned by LocalRemarkLogic, so callers read it at once and do not keep it.
// Null means that the logic is absent or the remark type is none of the three.
const QList<ShopRemarks> *discountPresetsOf(const QString &remarkType)
{
    LocalRemarkLogic *remarks = LocalRemarkLogic::to();
    if (!remarks)
        return nullptr;
    if (remarkType == QLatin1String(remark_type::discountReason))
        return &remarks->discountReasonList();
    if (remarkType == QLatin1String(remark_type::reductionReason))
        return &remarks->reduceReasonList();
    if (remarkType == QLatin1String(remark_type::giveGoodsReason))
        return &remarks->giftReasonList();
    return nullptr;
}

// Confirming an empty input puts this type "0" record on the line, which overwrites a manual
// discount set earlier.
CashierGoodsDiscount noManualDiscount()
{
    CashierGoodsDiscount discount;
    discount.discountType = QStringLiteral("0");
    return discount;
}
} // namespace

void DiscountDialogState::setGoodsInfo(const QVariant &line)
{
    setLine(line.metaType() == QMetaType::fromType<GoodsInfo>() ? line.value<GoodsInfo>() : GoodsInfo());
}

void DiscountDialogState::setLine(const GoodsInfo &line)
{
    // The line has to be stored before the reset, because the give dialog's starting text is read
    // from the line's count.
    _line = line;
    reset();
}

QString DiscountDialogState::lineName() const { return optionsNameOf(_line); }

QStringList DiscountDialogState::reasons() const
{
    QStringList out;
    const QList<ShopRemarks> *presets = discountPresetsOf(remarkType());
    // An empty preset list falls back to the built-in reasons just as a missing one does. Without
    // LocalRemarkLogic the list stays empty, and reset then leaves the reason empty.
    if (!presets || presets->isEmpty()) {
        if (LocalRemarkLogic *remarks = LocalRemarkLogic::to())
            presets = &remarks->builtInCancelReasons();
    }
    if (presets)
        for (const ShopRemarks &preset : *presets)
            out << preset.remark.value_or(QString());
    return out;
}

void DiscountDialogState::updateData(const QString &text) { setText(text); }

void DiscountDialogState::updateReason(const QString &reason)
{
    _reason = reason;
    Q_EMIT changed();
}

void DiscountDialogState::onKeyDown(const CustomizeKeyEvent &) {}

bool DiscountDialogState::confirm() { return false; }

// Calls the virtual startText and remarkType, so it must not be run from the base constructor,
// where the subclass versions are not yet in effect.
void DiscountDialogState::reset()
{
    _text = startText();
    const QStringList list = reasons();
    _reason = list.isEmpty() ? QString() : list.first();
    Q_EMIT changed();
}

void DiscountDialogState::setText(const QString &text)
{
    _text = text;
    Q_EMIT changed();
}

void DiscountDialogState::toast(const char *key) { AppToast::showToastCenter(Messages::text(QString::fromLatin1(key))); }

// The rate tab.

QString OptionsDiscountsPreferentialState::remarkType() const { return QString::fromLatin1(remark_type::discountReason); }

void OptionsDiscountsPreferentialState::onKeyDown(const CustomizeKeyEvent &event)
{
    const QString current = text();
    // A preset key replaces the whole text, so it also works when two digits are already there and
    // skips the checks below.
    if (event.isPreset) {
        setText(event.key);
        return;
    }
    if (event.key == QLatin1String("del")) {
        if (!current.isEmpty())
            setText(current.chopped(1));
        return;
    }
    if (!discountKeyIsDigit(event.key))
        return;
    // With a leading zero refused and two digits at most, digit keys alone build a number from 1
    // to 99.
    if (current.isEmpty() && event.key == KeypadKey::zero)
        return;
    if (current.size() >= 2) {
        toast("discountCannotExceedToast");
        return;
    }
    setText(current + event.key);
}

GoodsInfo OptionsDiscountsPreferentialState::confirmedLine() const
{
    GoodsInfo out = line();
    if (text().isEmpty()) {
        out.cashierGoodsDiscount = noManualDiscount();
        return out;
    }
    const qint64 typed = text().toLongLong();
    // English users type the share taken off, as the keypad's English presets show it.
    const qint64 paid = MyDiscountKeyboardStat::isEnglish() ? 100 - typed : typed;
    CashierGoodsDiscount discount;
    discount.discountType = QStringLiteral("6");
    // The stored rate is the share paid: "20" typed in English is stored as 80, while "85" in
    // another language stays 85.
    discount.goodsRate = paid;
    discount.remark = reason();
    out.cashierGoodsDiscount = discount;
    return out;
}

bool OptionsDiscountsPreferentialState::confirm()
{
    OverlayManager::instance().closeByTag(QString::fromLatin1(tag), QVariant::fromValue(confirmedLine()));
    return true;
}

// The amount tab.

QString OptionsDiscountsReductionState::remarkType() const { return QString::fromLatin1(remark_type::reductionReason); }

// This is the ceiling for the reduction. With no shown sum, a price of 1200 and a count of 3 give
// 3600; a missing price gives 0, so no amount above zero can be typed.
qint64 OptionsDiscountsReductionState::lineAmountFen() const
{
    const GoodsInfo &l = line();
    if (l.statisticGoods && l.statisticGoods->allShowPriceSum)
        return *l.statisticGoods->allShowPriceSum;
    return l.price.value_or(0) * l.num.value_or(1);
}

QString OptionsDiscountsReductionState::display() const
{
    return text().isEmpty() ? Messages::text(QStringLiteral("reductionHint")) : text() + CurrencySymbol::instance().symbol();
}

void OptionsDiscountsReductionState::onKeyDown(const CustomizeKeyEvent &event)
{
    const QString current = text();
    if (event.key == QLatin1String("commit")) {
        setText(QString());
        return;
    }
    if (event.key == QLatin1String("del")) {
        if (!current.isEmpty())
            setText(current.chopped(1));
        return;
    }
    // A point typed first becomes "0.", which keeps the text a readable number; a second point is
    // ignored.
    if (event.isPoint || event.key == QLatin1String(".")) {
        if (current.isEmpty())
            setText(QStringLiteral("0."));
        else if (!current.contains(QLatin1Char('.')))
            setText(current + QLatin1Char('.'));
        return;
    }
    if (!discountKeyIsDigit(event.key))
        return;
    // In "12.34" the point is at 2 and 5 - 2 - 1 = 2 decimals are present, so a further digit is
    // dropped without a toast.
    const qsizetype point = current.indexOf(QLatin1Char('.'));
    if (point >= 0 && current.size() - point - 1 >= 2)
        return;
    // A lone zero is replaced, not extended: "0" then "5" gives "5". After "0." digits are
    // appended as usual.
    const QString candidate = current == KeypadKey::zero ? event.key : current + event.key;
    // At most two decimals, so the fen value is exact.
    const std::optional<qint64> fen = yuanTextToFen(candidate);
    // The limit itself is allowed: on a line of 3600 fen "36" passes, while "361" is refused and
    // the text stays "36".
    if (!fen || *fen > lineAmountFen()) {
        toast("reductionLimitToast");
        return;
    }
    setText(candidate);
}

GoodsInfo OptionsDiscountsReductionState::confirmedLine() const
{
    GoodsInfo out = line();
    const std::optional<qint64> fen = text().isEmpty() ? std::nullopt : yuanTextToFen(text());
    if (!fen) {
        out.cashierGoodsDiscount = noManualDiscount();
        return out;
    }
    CashierGoodsDiscount discount;
    discount.discountType = QStringLiteral("7");
    discount.goodsReduceAmt = *fen;
    discount.remark = reason();
    out.cashierGoodsDiscount = discount;
    return out;
}

bool OptionsDiscountsReductionState::confirm()
{
    // The amount tab has no tag of its own: it sits in the same dialog as the rate tab and must
    // close it under that tag.
    OverlayManager::instance().closeByTag(QString::fromLatin1(OptionsDiscountsPreferentialState::tag),
                                          QVariant::fromValue(confirmedLine()));
    return true;
}

// The give dialog.

QString OptionsDiscountsGiveState::remarkType() const { return QString::fromLatin1(remark_type::giveGoodsReason); }

// The dialog opens on the whole count of the line, so confirming at once gives all portions.
QString OptionsDiscountsGiveState::startText() const { return QString::number(lineNum()); }

void OptionsDiscountsGiveState::minus()
{
    // Stops at 1, so the button cannot bring the count down to 0; the keys can, and confirm then
    // refuses it.
    const qint64 now = text().toLongLong();
    if (now > 1)
        setText(QString::number(now - 1));
}

void OptionsDiscountsGiveState::plus()
{
    const qint64 now = text().toLongLong();
    if (now < lineNum())
        setText(QString::number(now + 1));
}

void OptionsDiscountsGiveState::onKeyDown(const CustomizeKeyEvent &event)
{
    const QString current = text();
    if (event.key == QLatin1String("commit")) {
        // Clearing leaves "0" and not an empty text; the next digit replaces that zero.
        setText(QStringLiteral("0"));
        return;
    }
    if (event.key == QLatin1String("del")) {
        setText(current.size() <= 1 ? QStringLiteral("0") : current.chopped(1));
        return;
    }
    if (!discountKeyIsDigit(event.key))
        return;
    bool ok = false;
    const qint64 candidate = (current + event.key).toLongLong(&ok);
    // Digits are appended to the starting count: on a line of 5 the text starts as "5", and typing
    // 3 makes 53, which is refused until the 5 has been deleted.
    if ((ok ? candidate : 0) > lineNum()) {
        toast("giftLimitToast");
        return;
    }
    setText(current == KeypadKey::zero ? event.key : current + event.key);
}

std::optional<qint64> OptionsDiscountsGiveState::quantity() const
{
    const qint64 count = text().toLongLong();
    return count > 0 ? std::optional<qint64>(count) : std::nullopt;
}

void OptionsDiscountsGiveState::setAnswer(OptionsDiscountsGiveAnswer *answer)
{
    if (_answer == answer)
        return;
    // Held through a QPointer, so it turns null by itself if the opener destroys the object, and
    // confirm then skips the reason.
    _answer = answer;
    Q_EMIT changed();
}

bool OptionsDiscountsGiveState::confirm()
{
    const std::optional<qint64> count = quantity();
    if (!count) {
        toast("giftNonZeroRestrictionToast");
        return false;
    }
    // The reason is written before the dialog closes, so it is already there when the opener
    // receives the count.
    if (_answer)
        _answer->reason = reason();
    OverlayManager::instance().closeByTag(QString::fromLatin1(tag), QVariant::fromValue(*count));
    return true;
}

// The tab area.

OptionsDiscountsState::OptionsDiscountsState(QObject *parent)
    : QObject(parent), _rate(new OptionsDiscountsPreferentialState(this)),
      _reduction(new OptionsDiscountsReductionState(this))
{
}

// Both tabs take the line, and each one resets its input in doing so, even when the same line is
// set again.
void OptionsDiscountsState::setGoodsInfo(const QVariant &line)
{
    _rate->setGoodsInfo(line);
    _reduction->setGoodsInfo(line);
    Q_EMIT changed();
}

void OptionsDiscountsState::setTab(int tab)
{
    // Any value other than 1 means the rate tab. Choosing the tab already shown returns early and
    // keeps what was typed.
    tab = tab == 1 ? 1 : 0;
    if (_tab == tab)
        return;
    _tab = tab;
    _rate->reset();
    _reduction->reset();
    Q_EMIT changed();
}

// Only the visible tab decides the result; the other one was reset at the last switch and is not
// consulted.
bool OptionsDiscountsState::confirm() { return _tab == 0 ? _rate->confirm() : _reduction->confirm(); }

#include "moc_options_discounts_state.cpp"
