/*
 * Runs the reason chooser's two dialogs and reports through the one signal chosen, whether the
 * cashier typed a text or confirmed a deletion. Nothing is stored between calls: each opening
 * carries its own data. An answer may arrive after this object has been destroyed, so both paths
 * hold it through a QPointer and test that before emitting.
 */
#include "module/cart_dialogs/discounts_reason_state.h"

#include "intl/messages.h"
#include "module/cart_dialogs/cart_dialogs_dialogs.h"
#include "pub/widget/dialog/dialog_utils.h"

#include <QPointer>
#include <QQuickItem>

bool DiscountsReasonState::isCustom(const QString &reason, const QStringList &presets)
{
    return !reason.isEmpty() && !presets.contains(reason);
}

void DiscountsReasonState::askCustomReason(QQuickItem *anchor, bool centred)
{
    // The lambda captures nothing and takes everything as parameters. Parameters are copied into
    // the coroutine frame, while captures would die with the temporary lambda at the first
    // suspension.
    [](QPointer<DiscountsReasonState> self, QPointer<QQuickItem> item, bool centre) -> QCoro::Task<> {
        CartDialogsDialogs::RemarkInputs inputs;
        inputs.textLenth = 50;
        DialogPlacement placement;
        placement.context = item;
        placement.alignment = centre ? Qt::AlignCenter : (Qt::AlignTop | Qt::AlignHCenter);
        const std::optional<QString> text =
            co_await DialogUtils::open(CartDialogsDialogs::remark, std::move(inputs), std::move(placement));
        // A dialog closed without a text and one closed with an empty text both end here without a
        // signal, so the chooser keeps its reason.
        if (self && text && !text->isEmpty())
            Q_EMIT self->chosen(*text);
    }(QPointer<DiscountsReasonState>(this), QPointer<QQuickItem>(anchor), centred);
}

void DiscountsReasonState::askDelete(const QString &fallback)
{
    QPointer<DiscountsReasonState> self(this);
    DialogUtils::showSampleAlertDialog(Messages::text(QStringLiteral("confirmDelete")), std::nullopt,
                                       [self, fallback] {
                                           if (self)
                                               Q_EMIT self->chosen(fallback);
                                       },
                                       std::nullopt, std::nullopt);
}

#include "moc_discounts_reason_state.cpp"
