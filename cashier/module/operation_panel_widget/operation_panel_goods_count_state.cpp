/*
 * Shows and changes the quantity of one line of the pay-first cart. The cart is reached through a
 * single process-wide pointer that is read afresh at each use, so the state object keeps no cart
 * of its own. The readers and the actions pick their line through _line(). The step buttons then
 * obey stepLocked(), while a tap on the number has its own, looser test and goes through a dialog.
 * The actions that reach the cart end with changed(), which makes the views read everything again.
 */
#include "module/operation_panel_widget/operation_panel_goods_count_state.h"

#include "intl/messages.h"
#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/spu_type.h"
#include "pub/log/unset_seam_log.h"
#include "module/config/cart_dialog_calls.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "utils/app_toast.h"

#include <QPointer>

namespace {
CounterCartPort *&counterCart()
{
    static CounterCartPort *cart = nullptr;
    return cart;
}

OperationPanelGoodsCountState::AskCount &askCountForTest()
{
    static OperationPanelGoodsCountState::AskCount ask;
    return ask;
}

bool lineLockedForCount(const GoodsInfo &line)
{
    return line.spuType == SpuType::weighed || line.isNDiscount == Flag::yes ||
           line.isPackageCouponDeduction == Flag::yes;
}
} // namespace

CounterCartPort *CounterCartPort::installed() { return counterCart(); }
void CounterCartPort::install(CounterCartPort *cart) { counterCart() = cart; }
// Clears the pointer only while it still names the caller, so a cart that goes away after its
// successor was installed does not unhook the successor.
void CounterCartPort::uninstall(CounterCartPort *cart)
{
    if (counterCart() == cart)
        counterCart() = nullptr;
}

void OperationPanelGoodsCountState::setAskCountForTest(AskCount ask) { askCountForTest() = std::move(ask); }

OperationPanelGoodsCountState::OperationPanelGoodsCountState(QObject *parent)
    : QObject(parent)
{
}

bool OperationPanelGoodsCountState::shown() const
{
    if (!counterCart())
        UnsetSeamLog::once(QStringLiteral("CounterCartPort"));
    return counterCart() != nullptr;
}

std::optional<GoodsInfo> OperationPanelGoodsCountState::_line() const
{
    CounterCartPort *cart = counterCart();
    if (!cart)
        return std::nullopt;
    const QList<GoodsInfo> lines = cart->lines();
    if (lines.isEmpty())
        return std::nullopt;
    const int at = cart->selectedIndex();
    // Without a usable selection the last line counts: with three lines, an index of -1 or 3 both
    // give the line at 2.
    return at >= 0 && at < lines.size() ? lines.at(at) : lines.last();
}

QString OperationPanelGoodsCountState::countText() const
{
    const std::optional<GoodsInfo> line = _line();
    return QString::number(line ? line->num.value_or(0) : 0);
}

bool OperationPanelGoodsCountState::stepLocked() const
{
    const std::optional<GoodsInfo> line = _line();
    // No line, or no cart, counts as locked. This is also what lets minus() and plus() use
    // counterCart() without a null check.
    if (!line)
        return true;
    return lineLockedForCount(*line) || counterCart()->hasSelectedItem();
}

void OperationPanelGoodsCountState::minus()
{
    if (!stepLocked())
        counterCart()->decreasedNum();
    Q_EMIT changed();
}

void OperationPanelGoodsCountState::plus()
{
    if (!stepLocked())
        counterCart()->increasedNum();
    Q_EMIT changed();
}

void OperationPanelGoodsCountState::countTapped()
{
    const std::optional<GoodsInfo> line = _line();
    // A selected set-meal item does not block the dialog.
    if (!line || lineLockedForCount(*line))
        return;
    if (counterCart()->hasPayments()) {
        AppToast::showToastCenter(Messages::text(QStringLiteral("cannotOperateQuantityToast")));
        return;
    }
    _askAndModify(*line);
}

// Takes the line by value because countTapped() returns at the first suspension and its local copy
// is gone by then.
QCoro::Task<> OperationPanelGoodsCountState::_askAndModify(GoodsInfo line)
{
    QPointer<OperationPanelGoodsCountState> self(this);
    std::optional<qint64> count;
    if (askCountForTest()) {
        count = co_await askCountForTest()(line);
    } else {
        count = co_await CartDialogCalls::lineCount(line);
    }
    // The panel or the cart may disappear while the dialog is open, so both are tested again; a
    // dialog left without a count changes nothing.
    if (!self || !count || !counterCart())
        co_return;
    counterCart()->modifyGoodsNum(*count, line);
    Q_EMIT changed();
}

SeamEntries CounterCartPort::seamEntries()
{
    return {{QStringLiteral("CounterCartPort"), counterCart() != nullptr}};
}

#include "moc_operation_panel_goods_count_state.cpp"
