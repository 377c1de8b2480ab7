/*
 * Lets the user take a small sum off an amount, either a suggested remainder or a typed one. The
 * popup coroutine opens a menu whose rows come from options(), and for the custom row awaits a
 * second dialog with a keypad. Two state classes back those views: they hold the amount or the
 * typed text, emit changed() only when it differs, and close their dialog with the choice the
 * coroutine waits for. Amounts are in fen; only the keypad text is in yuan.
 */
#include "module/checkout_dialogs/manual_wipe.h"

#include "pub/entity/codes/wipe_type.h"
#include "pub/provider/currency_symbol.h"
#include "intl/messages.h"
#include "module/cart_dialogs/cart_dialog_support.h"
#include "pub/ext/int_formating.h"
#include "pub/res/screen_scale.h"
#include "pub/res/theme.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/dialogs_qml.h"
#include "pub/widget/keypad_keys.h"
#include "utils/app_toast.h"
#include "utils/decimal_utils.h"

#include <QQuickItem>

namespace manual_wipe {

namespace {
qint64 wipeRemainder(qint64 amount, qint64 by)
{
    // The % operator keeps the sign of the amount, so a negative remainder is moved up into the
    // range 0 to by - 1: -7 by 10 gives -7, then 3.
    const qint64 r = amount % by;
    return r < 0 ? r + by : r;
}
} // namespace

// Offers only distinct, non-zero remainders, smallest first, with custom last. 1234 gives 4, 34
// and 234; 1204 gives 4 and 204, as its remainder by 100 is 4 again; 1000 gives custom alone.
// Comparing with the neighbour is enough, because the remainder by a larger unit is never smaller.
QList<Option> options(qint64 amount)
{
    const qint64 fen = wipeRemainder(amount, 10);
    const qint64 jiao = wipeRemainder(amount, 100);
    const qint64 yuan = wipeRemainder(amount, 1000);
    QList<Option> rows;
    if (fen > 0)
        rows << Option{WipeType::fen, fen};
    if (jiao > 0 && jiao != fen)
        rows << Option{WipeType::jiaoAndFen, jiao};
    if (yuan > 0 && yuan != jiao)
        rows << Option{WipeType::belowTenYuan, yuan};
    rows << Option{WipeType::custom, std::nullopt};
    return rows;
}

QString optionText(const Option &option)
{
    static const QHash<QString, QString> keys = {{WipeType::fen, QStringLiteral("manualWipeFen")},
                                                 {WipeType::jiaoAndFen, QStringLiteral("manualWipeJiao")},
                                                 {WipeType::belowTenYuan, QStringLiteral("manualWipeYuan")},
                                                 {WipeType::custom, QStringLiteral("manualWipeCustomAmount")}};
    const QString name = Messages::text(keys.value(option.kind, QStringLiteral("manualWipeCustomAmount")));
    if (!option.shownFen)
        return name;
    return Messages::text(QStringLiteral("manualWipeOptionWithAmount"),
                          {name, CurrencySymbol::instance().symbol(), IntFormating::fenText(*option.shownFen, true)});
}

// Gives the menu's top edge and its distance from the right edge of the screen. With unit 1, a
// 1920 by 1080 overlay and a tap at 1800, 1000, top would be 1022 but is held at 933 (1080 - 147),
// and right is 112, which puts the menu's right edge 8 units past the tap.
Placement placement(QPointF tap, QSizeF overlay, qreal unit)
{
    const qreal height = overlay.isValid() ? overlay.height() : 0;
    const qreal width = overlay.isValid() ? overlay.width() : 0;
    Placement p;
    p.top = tap.y() + 22 * unit;
    const qreal lowest = height - 147 * unit;
    // An overlay no taller than the reserved height, or without a valid size, leaves the top
    // unclamped.
    if (lowest > 0 && p.top > lowest)
        p.top = lowest;
    p.right = std::max<qreal>(0, width - tap.x() - 8 * unit);
    return p;
}

QCoro::Task<> showManualWipeOptionPopup(QPointer<QQuickItem> context, QPointF tap,
                                        std::function<void(const QString &kind, qint64 amount)> onSelect,
                                        qint64 amount)
{
    (void)context;
    const QSizeF overlay = DialogUtils::screenSize();
    const Placement at = placement(tap, overlay, ScreenScale::scaled(1));
    OverlayOptions options;
    options.attached = true;
    // The menu's top-right corner sits on this point.
    options.target = QRectF(QPointF(overlay.width() - at.right, at.top), QSizeF(0, 0));
    options.alignment = Qt::AlignLeft | Qt::AlignBottom;
    options.tag = QStringLiteral("ManualWipeOptionPanel");
    // The mask is invisible, yet a tap on it dismisses the menu.
    options.maskColor = Theme::argbText(Theme::transparent());
    options.maskDismissible = true;
    const DialogHandle menu = DialogUtils::openOverlay(DialogUtils::viewUrl(QStringLiteral("ManualWipeOptionPanel")),
                                                       {{QStringLiteral("amount"), amount}}, std::move(options));
    const std::optional<QVariant> chosen = co_await menu.result();
    if (!chosen)
        co_return;
    const QVariantMap choice = chosen->toMap();
    const QString kind = choice.value(QStringLiteral("kind")).toString();
    // The panel sends 0 as the amount of each row, so here the kind alone tells what was chosen; a
    // real amount comes only on the custom path.
    if (kind != WipeType::custom) {
        if (onSelect)
            onSelect(kind, choice.value(QStringLiteral("amount")).toLongLong());
        co_return;
    }
    // The custom amount is typed in a dialog of its own: the menu has closed before it opens, as
    // a page's menus close before a dialog or a page comes over it, so nothing of the menu stays
    // drawn over the dialog's dim layer. Closed without an amount, nothing is wiped.
    const std::optional<qint64> typed = co_await showManualWipeAmountKeyboardDialog(context, amount);
    if (typed && *typed > 0 && onSelect)
        onSelect(QString(WipeType::custom), *typed);
}

QCoro::Task<std::optional<qint64>> showManualWipeAmountKeyboardDialog(QPointer<QQuickItem> context, qint64 maximum)
{
    (void)context;
    // An overlay, as the menu it follows was: it sits above every route.
    OverlayOptions options;
    options.alignment = Qt::AlignCenter;
    options.tag = QStringLiteral("ManualWipeAmountDialog");
    options.maskDismissible = true;
    const DialogHandle dialog = DialogUtils::openOverlay(DialogUtils::viewUrl(QStringLiteral("ManualWipeAmountDialog")),
                                                         {{QStringLiteral("maximum"), maximum}}, std::move(options));
    const std::optional<QVariant> typed = co_await dialog.result();
    if (!typed)
        co_return std::nullopt;
    bool ok = false;
    const qint64 fen = typed->toLongLong(&ok);
    // A result that does not convert to an integer counts as no amount, like a dismissed dialog.
    if (!ok)
        co_return std::nullopt;
    co_return fen;
}

} // namespace manual_wipe

// ---- the menu ----

void ManualWipeOptionPanelState::setAmount(qint64 amount)
{
    if (_amount == amount)
        return;
    _amount = amount;
    Q_EMIT changed();
}

QVariantList ManualWipeOptionPanelState::rows() const
{
    QVariantList out;
    for (const manual_wipe::Option &o : manual_wipe::options(_amount))
        out << QVariantMap{{QStringLiteral("kind"), o.kind}, {QStringLiteral("text"), manual_wipe::optionText(o)}};
    return out;
}

void ManualWipeOptionPanelState::select(const QString &kind, QQuickItem *view)
{
    // The custom amount is asked for once the menu has closed (showManualWipeOptionPopup).
    cart_dialogs::closeDialogOf(view, QVariantMap{{QStringLiteral("kind"), kind}, {QStringLiteral("amount"), 0}});
}

// ---- the custom amount ----

void ManualWipeAmountState::setMaximum(qint64 maximum)
{
    if (_maximum == maximum)
        return;
    _maximum = maximum;
    Q_EMIT changed();
}

void ManualWipeAmountState::setEntry(QString entry)
{
    if (_entry == entry)
        return;
    _entry = std::move(entry);
    Q_EMIT changed();
}

// Keeps the text to one point and no needless leading zero: a point on empty text gives 0., a 5
// after a lone 0 replaces it, and 00 on empty text or after a lone 0 leaves 0.
void ManualWipeAmountState::key(const QString &key)
{
    const qsizetype point = _entry.indexOf(u'.');
    if (key == QLatin1String(".")) {
        if (point >= 0)
            return;
        setEntry(_entry.isEmpty() ? QStringLiteral("0.") : _entry + key);
        return;
    }
    // At most two decimals ("00" after one decimal still goes in whole: 1.5 -> 1.500).
    if (point >= 0 && _entry.size() - point - 1 >= 2)
        return;
    if (_entry == KeypadKey::zero)
        setEntry(key == KeypadKey::doubleZero ? QStringLiteral("0") : key);
    else if (_entry.isEmpty() && key == KeypadKey::doubleZero)
        setEntry(QStringLiteral("0"));
    else
        setEntry(_entry + key);
}

void ManualWipeAmountState::backspace()
{
    if (!_entry.isEmpty())
        setEntry(_entry.chopped(1));
}

void ManualWipeAmountState::clear() { setEntry(QString()); }

std::optional<qint64> ManualWipeAmountState::value() const
{
    // No entry is kept apart from a typed zero; valid() refuses both.
    if (_entry.isEmpty())
        return std::nullopt;
    // Read exactly: the keypad allows no more than two decimals that count ("1.500" is 150 fen).
    return yuanTextToFen(_entry);
}

bool ManualWipeAmountState::valid() const
{
    const std::optional<qint64> fen = value();
    // The maximum itself is allowed: with a maximum of 1234, 12.34 passes and 12.35 does not.
    return fen && *fen > 0 && *fen <= _maximum;
}

bool ManualWipeAmountState::confirm(QQuickItem *view)
{
    // A refused amount leaves the dialog open with its text, ready for correction.
    if (!valid()) {
        AppToast::showToastCenter(Messages::text(QStringLiteral("manualWipeAmountInvalidToast")));
        return false;
    }
    // valid() has just shown that value() holds an amount, so it can be dereferenced. It goes out
    // in fen, as showManualWipeAmountKeyboardDialog reads it back.
    cart_dialogs::closeDialogOf(view, *value());
    return true;
}

#include "moc_manual_wipe.cpp"
