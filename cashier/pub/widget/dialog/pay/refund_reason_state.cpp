/*
 * Keeps the list of reason chips in step with the one chosen reason and reports that reason
 * through a callback. Taps and typed text both end in changeSelectedRefundReason, which matches
 * chips by title, updates the marks, emits changed and then reports.
 */
#include "pub/widget/dialog/pay/refund_reason_state.h"

#include "utils/key_board_utils.h"

#include <QVariantMap>

// The callback already runs inside the constructor, so whatever it writes to must exist before
// this object is built.
RefundReasonState::RefundReasonState(const QList<ShopRemarks> &presets, ChangeCallback onChange, QObject *parent)
    : QObject(parent), _onChange(std::move(onChange))
{
    for (const ShopRemarks &preset : presets) {
        const QString title = preset.remark && !preset.remark->isEmpty() ? *preset.remark : QStringLiteral("--");
        // The list is still empty only for the first preset, which is therefore the selected one.
        _reasons.push_back({title, _reasons.isEmpty()});
    }
    if (!_reasons.isEmpty())
        _chosenReason = _reasons.first().title;
    _report();
}

QVariantList RefundReasonState::chips() const
{
    QVariantList out;
    for (const DiscountsReason &r : _reasons)
        out << QVariantMap{{QStringLiteral("title"), r.title}, {QStringLiteral("isSelect"), r.isSelect}};
    return out;
}

void RefundReasonState::tapChip(int index)
{
    if (index < 0 || index >= _reasons.size())
        return;
    changeSelectedRefundReason(_reasons.at(index));
    KeyBoardUtils::closeKeyBoard();
}

// Passed as unselected, so typing the chosen reason again keeps it instead of toggling it off.
void RefundReasonState::typeReason(const QString &text) { changeSelectedRefundReason({text.trimmed(), false}); }

void RefundReasonState::changeSelectedRefundReason(DiscountsReason reason)
{
    if (reason.title == _chosenReason) {
        // The chosen one again: a selected chip lets go of the reason, an unselected one takes it.
        const bool select = !reason.isSelect;
        for (DiscountsReason &r : _reasons)
            if (r.title == reason.title)
                r.isSelect = select;
        if (!select)
            _chosenReason.clear();
    } else {
        // The former title is needed to unmark its chip; a typed reason without a chip simply
        // matches none.
        const QString previous = _chosenReason;
        for (DiscountsReason &r : _reasons) {
            if (r.title == reason.title)
                r.isSelect = true;
            else if (r.title == previous)
                r.isSelect = false;
        }
        _chosenReason = reason.title;
    }
    Q_EMIT changed();
    _report();
}

void RefundReasonState::_report()
{
    if (_onChange)
        _onChange(_chosenReason);
}

#include "moc_refund_reason_state.cpp"
