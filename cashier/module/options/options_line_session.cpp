/*
 * Edits one cart line on behalf of an option dialog and routes the result to the cart that is
 * selling. commit() signals the view and then lets OptionsCarts::handOver choose between the
 * dine-in port and two receiver pointers shared by the whole process. Closing is a gate:
 * missingChoiceKey() must come back empty, and a voucher line also needs a confirmed question and
 * a successful revocation before the overlay goes away. Both of those steps can wait, so close()
 * is a coroutine that rechecks its session after each one.
 */
#include "module/options/options_line_session.h"

#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/config/cart_ports.h"
#include "module/config/goods_util.h"
#include "pub/constants/flag_codes.h"
#include "pub/log/unset_seam_log.h"
#include "pub/manager/shop_manager.h"
#include "pub/service/cache_service.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "utils/app_toast.h"

#include <QPointer>

namespace {

// Borrowed pointers: nothing here deletes them, so a screen has to clear its own before it is
// destroyed. Null means no such screen is installed.
OptionsLineReceiver *optionsPayFirstCart = nullptr;
OptionsLineReceiver *optionsFastFoodCart = nullptr;
OptionsConfirm optionsConfirmOverride;


} // namespace

// ---- carts -------------------------------------------------------------------------------------

void OptionsCarts::setPayFirst(OptionsLineReceiver *cart) { optionsPayFirstCart = cart; }
void OptionsCarts::clearPayFirst(OptionsLineReceiver *cart)
{
    // Only the installed cart can clear itself. If screen B registers before the old screen A is
    // torn down, A's late clear finds B here and leaves it in place.
    if (optionsPayFirstCart == cart)
        optionsPayFirstCart = nullptr;
}
void OptionsCarts::setFastFood(OptionsLineReceiver *cart) { optionsFastFoodCart = cart; }
void OptionsCarts::clearFastFood(OptionsLineReceiver *cart)
{
    if (optionsFastFoodCart == cart)
        optionsFastFoodCart = nullptr;
}

void OptionsCarts::handOver(const GoodsInfo &line, bool isFromQuickMeal)
{
    // isFromQuickMeal plays no part in this branch: outside fast food mode the line goes to the
    // dine-in cart or, with that page closed, nowhere.
    if (ShopManager::instance()._shopBusinessModeType != ShopBusinessModeType::fastFood) {
        // The dine-in cart only while its page is open.
        if (DineInOrderingPort *cart = CartPorts::dineInOrdering())
            cart->replaceSelectedLine(line);
        return;
    }
    OptionsLineReceiver *cart = isFromQuickMeal ? optionsFastFoodCart : optionsPayFirstCart;
    if (!cart) {
        // Without an installed receiver the hand-over is dropped and logged; the dialog's own copy
        // of the line still holds the change.
        UnsetSeamLog::once(isFromQuickMeal ? QStringLiteral("OptionsCarts::fastFood")
                                           : QStringLiteral("OptionsCarts::payFirst"));
        return;
    }
    cart->updateSelectedLine(line);
}

// ---- the question --------------------------------------------------------------------------------

void setOptionsConfirmForTest(OptionsConfirm confirm) { optionsConfirmOverride = std::move(confirm); }

QCoro::Task<bool> optionsConfirm(QString title, QString message, QString confirm)
{
    if (optionsConfirmOverride)
        co_return co_await optionsConfirmOverride(title, message, confirm);
    co_return co_await DialogUtils::showCancelDialog(message, confirm, title);
}

// ---- items -----------------------------------------------------------------------------------------

SubGoodsInfo *optionsItemAt(GoodsInfo &line, int index)
{
    const qsizetype fixed = line.fixedSkuList ? line.fixedSkuList->size() : 0;
    const qsizetype optional = line.optionalSkuList ? line.optionalSkuList->size() : 0;
    if (index < 0)
        return nullptr;
    if (fixed > 0 && index < fixed)
        return &(*line.fixedSkuList)[index];
    // With 2 fixed and 3 optional items, index 1 has already returned as a fixed item, index 3
    // becomes optional position 1, and index 5 becomes 3, which is past the end and gives null.
    // The returned pointer leads into the line's own lists, so replacing or resizing a list
    // invalidates it.
    const qsizetype at = fixed > 0 ? index - fixed : index;
    if (at < optional)
        return &(*line.optionalSkuList)[at];
    return nullptr;
}

// ---- session ---------------------------------------------------------------------------------------

OptionsLineSession::OptionsLineSession(GoodsInfo goods, std::optional<int> index, bool isFromQuickMeal,
                                       bool isContinuousWeigh, QObject *parent)
    : QObject(parent), line(std::move(goods)), subGoodsIndex(index), _isFromQuickMeal(isFromQuickMeal),
      _isContinuousWeigh(isContinuousWeigh)
{
    // The title and the captions made here are in the language of the moment.
    connect(&MessagesController::instance(), &MessagesController::languageChanged, this, &OptionsLineSession::changed);
}

QString OptionsLineSession::title() const
{
    if (GoodsUtil::isPackageGood(line.spuType) || subGoodsIndex)
        return optionsNameOf(line);
    return Messages::text("selectFeatures");
}

OptionsLineSession::Body OptionsLineSession::body() const
{
    // The weight test has to stay first, since commit() relies on Body::weigh to hold back the
    // hand-over even when an item index is set.
    if (GoodsUtil::isWeightGood(line.spuType))
        return Body::weigh;
    if (GoodsUtil::isPackageGood(line.spuType) && !subGoodsIndex)
        return Body::package;
    return Body::ordinary;
}

QUrl OptionsLineSession::bodyUrl() const
{
    switch (body()) {
    case Body::weigh:
        // The weighed-goods body is its own view; a build without it shows the pending dialog.
        return DialogUtils::viewUrl(QStringLiteral("OptionsSpecificationPracticeWeigh"));
    case Body::package:
        return DialogUtils::viewUrl(QStringLiteral("OptionsSpecificationPracticePackage"));
    case Body::ordinary:
        break;
    }
    return DialogUtils::viewUrl(QStringLiteral("OptionsSpecificationPracticeOrdinary"));
}

SubGoodsInfo *OptionsLineSession::item()
{
    if (!subGoodsIndex)
        return nullptr;
    return optionsItemAt(line, *subGoodsIndex);
}

void OptionsLineSession::commit()
{
    Q_EMIT changed();
    // A weighed line goes back as the dialog's result once its weight is confirmed.
    if (body() == Body::weigh)
        return;
    OptionsCarts::handOver(line, _isFromQuickMeal);
}

namespace {
QString optionsMissingKey(bool method, bool attach)
{
    if (method && attach)
        return QStringLiteral("select_method_or_attach");
    if (method)
        return QStringLiteral("select_method");
    if (attach)
        return QStringLiteral("select_attach");
    return {};
}
} // namespace

QString OptionsLineSession::missingChoiceKey(bool attachOnly) const
{
    if (attachOnly)
        return line.isShowAttachTag() ? QStringLiteral("select_attach") : QString();
    QString key = optionsMissingKey(line.isShowMethodTag(), line.isShowAttachTag());
    // The line's own gaps win: the item is looked up only once the line itself lacks nothing, and
    // only for a set meal in item mode.
    if (!key.isEmpty() || !subGoodsIndex || !GoodsUtil::isPackageGood(line.spuType))
        return key;
    // The item as the shared look-up finds it: outside the line it toasts and counts as complete.
    if (const std::optional<SubGoodsInfo> sub = GoodsUtil::getSubGoodsInfo(line, *subGoodsIndex))
        key = optionsMissingKey(sub->isShowMethodTag(), sub->isShowAttachTag());
    return key;
}

QCoro::Task<bool> OptionsLineSession::close()
{
    // The session may be destroyed while the coroutine is suspended, and this guard then reads
    // null. It is tested after each co_await before the coroutine goes on.
    QPointer<OptionsLineSession> self(this);
    const QString missing = missingChoiceKey();
    if (!missing.isEmpty()) {
        AppToast::showToastCenter(Messages::text(missing));
        co_return false;
    }
    // Both a non-empty verification id and the coupon flag set to yes are needed; a line with just
    // one of them closes without a question.
    if (line.verificationRecordId && !line.verificationRecordId->isEmpty()
        && line.isPackageCouponDeduction.value_or(QString()) == Flag::yes) {
        // Copied into the coroutine frame so that the message and the revocation use the same line
        // even if the session's line changes during the question.
        const GoodsInfo voucherLine = line;
        const QString message = Messages::text(QStringLiteral("coupon_delete_cancel_content_tips"),
                                               {voucherLine.languageSkuName.value_or(QString())});
        const bool yes = co_await optionsConfirm(Messages::text("coupon_delete_cancel_title_tips"), message,
                                                 Messages::text("coupon_delete_cancel_tips"));
        if (!yes || !self)
            co_return false;
        // The revocation always goes through the dine-in cart, whichever screen opened the dialog.
        DineInOrderingPort *cart = CartPorts::openDineInOrdering();
        if (!cart)
            co_return false;
        const bool revoked = co_await cart->revokeVoucherLine(voucherLine);
        // A failed revocation keeps the dialog open; the overlay is closed only after the cart
        // reports success.
        if (!revoked || !self)
            co_return false;
    }
    OverlayManager::instance().closeByTag(QString::fromLatin1(mainTag));
    co_return true;
}

// Lets the void closeRequested() start the coroutine; the bool from close() is discarded.
QCoro::Task<> OptionsLineSession::_close() { co_await close(); }

bool OptionsLineSession::closeAttachDialog()
{
    const QString missing = missingChoiceKey(true);
    if (!missing.isEmpty()) {
        AppToast::showToastCenter(Messages::text(missing));
        return false;
    }
    OverlayManager::instance().closeByTag(QString::fromLatin1(reinforcedTag));
    return true;
}

SeamEntries OptionsCarts::seamEntries()
{
    return {{QStringLiteral("OptionsCarts.payFirst"), optionsPayFirstCart != nullptr},
            {QStringLiteral("OptionsCarts.fastFood"), optionsFastFoodCart != nullptr}};
}

#include "moc_options_line_session.cpp"
