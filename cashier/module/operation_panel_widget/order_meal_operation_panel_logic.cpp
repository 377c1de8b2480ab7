/*
 * Drives the dine-in ordering page's operation panel: it tells the buttons what is allowed and
 * carries out their taps on the open cart. Nothing about the order is stored here; readers, rules
 * and actions fetch the cart again through CartPorts and cope with there being none. Actions that
 * open a dialog are coroutines: they copy what they need, wait, check that this object and the
 * cart still exist, and only then write. The three option panels share _showAttached() and an open
 * flag each, which keeps a second tap from opening the same panel twice.
 */
#include "module/operation_panel_widget/order_meal_operation_panel_logic.h"

#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/config/coupon_verify_util.h"
#include "module/config/goods_util.h"
#include "module/config/optional_text.h"
#include "module/operation_panel_widget/attached_option_panel.h"
#include "module/operation_panel_widget/cart_line_dialogs.h"
#include "module/options/options_line_session.h"
#include "module/options/options_remark_state.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "pub/constants/app_edition.h"
#include "pub/constants/flag_codes.h"
#include "pub/log/log_work.h"
#include "pub/service/cache_service.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "utils/app_toast.h"

#include <memory>

namespace {

// Shared by the whole process. Each member is tested on its own, so a test may replace one dialog
// and leave the other real; setting an empty struct brings both real ones back.
OrderMealPanelDialogs panelDialogsOverride;

QCoro::Task<std::optional<qint64>> panelAskCount(GoodsInfo line)
{
    if (panelDialogsOverride.askCount)
        co_return co_await panelDialogsOverride.askCount(std::move(line));
    co_return co_await showLineCountDialog(std::move(line));
}

QCoro::Task<std::optional<QString>> panelEditPrice(QString name, QString price, QString skuId, QString spuId)
{
    if (panelDialogsOverride.editPrice)
        co_return co_await panelDialogsOverride.editPrice(name, price, skuId, spuId);
    co_return co_await showLinePriceDialog(std::move(name), std::move(price), std::move(skuId), std::move(spuId));
}

} // namespace

OrderMealOperationPanelLogic::OrderMealOperationPanelLogic(QObject *parent) : QObject(parent)
{
    // Publishes this object to the selling side; the destructor withdraws it by passing the same
    // pointer, so the two calls must stay paired.
    SellingCartPorts::setDineInOptions(this);
    // The captions made here follow a change of language.
    connect(&MessagesController::instance(), &MessagesController::languageChanged, this,
            &OrderMealOperationPanelLogic::updated);
}

OrderMealOperationPanelLogic::~OrderMealOperationPanelLogic() { SellingCartPorts::clearDineInOptions(this); }

void OrderMealOperationPanelLogic::registerType()
{
    ControllerRegistry::registerOnce<OrderMealOperationPanelLogic>();
}

OrderMealOperationPanelLogic *OrderMealOperationPanelLogic::to() { return findPageController<OrderMealOperationPanelLogic>(); }

void OrderMealOperationPanelLogic::setDialogsForTest(OrderMealPanelDialogs dialogs)
{
    panelDialogsOverride = std::move(dialogs);
}

void OrderMealOperationPanelLogic::setPanelContext(QQuickItem *item)
{
    // Setting the same item again stays silent, so bindings on the context are not run for
    // nothing.
    if (_panelContext == item)
        return;
    _panelContext = item;
    Q_EMIT panelContextChanged();
}

// ---- readers -----------------------------------------------------------------------------------------

DineInOrderingPort *OrderMealOperationPanelLogic::_cart() { return CartPorts::dineInOrdering(); }

QList<GoodsInfo> OrderMealOperationPanelLogic::getGoodsList() const
{
    DineInOrderingPort *cart = _cart();
    return cart ? cart->cartLines() : QList<GoodsInfo>();
}

// The pointer is borrowed from the cart and is null without one. Code that waits on a dialog
// copies the line first, since the cart may change in the meantime.
const GoodsInfo *OrderMealOperationPanelLogic::getSelectGoods() const
{
    DineInOrderingPort *cart = _cart();
    return cart ? cart->selectedLine() : nullptr;
}

std::optional<QString> OrderMealOperationPanelLogic::getSpuId() const
{
    const GoodsInfo *line = getSelectGoods();
    return line ? line->spuId : std::nullopt;
}
std::optional<QString> OrderMealOperationPanelLogic::getSkuId() const
{
    const GoodsInfo *line = getSelectGoods();
    return line ? line->skuId : std::nullopt;
}
std::optional<QString> OrderMealOperationPanelLogic::getSpuType() const
{
    const GoodsInfo *line = getSelectGoods();
    return line ? line->spuType : std::nullopt;
}
std::optional<qint64> OrderMealOperationPanelLogic::getPrice() const
{
    const GoodsInfo *line = getSelectGoods();
    if (!line)
        return std::nullopt;
    // A line without a price reads as 0, while no line at all gives no value. editGoodsPriceTask()
    // turns these into "0" and an empty text.
    return line->price.value_or(0);
}
std::optional<QString> OrderMealOperationPanelLogic::getlanguageSkuName() const
{
    const GoodsInfo *line = getSelectGoods();
    if (!line)
        return std::nullopt;
    // An empty translated name counts as missing, so the plain name is used instead of a blank
    // caption.
    if (line->languageSkuName && !line->languageSkuName->isEmpty())
        return line->languageSkuName;
    return line->skuName;
}
std::optional<GoodsInfo> OrderMealOperationPanelLogic::getSelectGoodsInfo(int index) const
{
    const QList<GoodsInfo> lines = getGoodsList();
    // Unlike a plain list access, a stale or negative index such as -1 yields no value. Callers
    // pass the cart's selectedIndex() straight in and rely on this.
    if (lines.isEmpty() || index < 0 || index >= lines.size())
        return std::nullopt;
    return lines.at(index);
}

bool OrderMealOperationPanelLogic::inBatchOperation() const
{
    DineInOrderingPort *cart = _cart();
    return cart && cart->inBatchOperation();
}

qint64 OrderMealOperationPanelLogic::getGoodsNum() const
{
    // In batch mode the panel shows 0 whatever line is selected, in step with canDecreasedNum(),
    // which then refuses.
    if (inBatchOperation())
        return 0;
    const GoodsInfo *line = getSelectGoods();
    return line ? line->num.value_or(0) : 0;
}

QString OrderMealOperationPanelLogic::getBatchOperationTitle() const
{
    return Messages::text(inBatchOperation() ? "dinner_cancel_batch_operation_title" : "dinner_batch_operation_title");
}

QString OrderMealOperationPanelLogic::getAfterOrderMealPackageDes() const
{
    const GoodsInfo *line = getSelectGoods();
    // The caption offers to undo packing only when the selected line is already packed; an empty
    // cart or a missing selection falls back to the plain caption.
    return Messages::text(_hasLines() && line && OptionalText::is(line->isPackage, Flag::yes) ? "cancelPack" : "pack");
}

bool OrderMealOperationPanelLogic::showBatchButton() { return !AppEdition::isPelkan; }

bool OrderMealOperationPanelLogic::_hasLines() const
{
    DineInOrderingPort *cart = _cart();
    return cart && !cart->cartLines().isEmpty();
}
bool OrderMealOperationPanelLogic::_isCouponLine() const
{
    const GoodsInfo *line = getSelectGoods();
    return line && OptionalText::is(line->isPackageCouponDeduction, Flag::yes);
}
bool OrderMealOperationPanelLogic::_itemSelected() const
{
    DineInOrderingPort *cart = _cart();
    return cart && cart->selectedItemIndex().has_value();
}
// True while the cart holds a line that is still being composed. Options, add-ons, packing and
// deleting are held back for that time, because they are meant for lines already in the cart.
bool OrderMealOperationPanelLogic::_pending() const
{
    DineInOrderingPort *cart = _cart();
    return cart && cart->composedLine().has_value();
}

// ---- rules --------------------------------------------------------------------------------------------

bool OrderMealOperationPanelLogic::canDecreasedNum() const
{
    const GoodsInfo *line = getSelectGoods();
    if (inBatchOperation() || _isCouponLine() || _itemSelected())
        return false;
    // Weighed goods cannot be stepped. A missing line does not refuse here, so changeGoodNumTask()
    // tests the selection itself.
    return !(line && GoodsUtil::isWeightGood(line->spuType));
}

bool OrderMealOperationPanelLogic::canChangeGoodNum() const { return canDecreasedNum(); }

bool OrderMealOperationPanelLogic::canOpenSpecificationMethod() const
{
    if (!_hasLines() || _pending())
        return false;
    const GoodsInfo *line = getSelectGoods();
    // What can be chosen comes from the cached goods detail, not from the cart line; without a
    // cached detail the button stays off.
    const CacheService::DetailPtr detail = CacheService::instance().queryGoodsDetailByMap(line->spuId);
    if (!detail)
        return false;
    if (GoodsUtil::isWeightGood(detail->spuType))
        return true;
    if (GoodsUtil::isPackageGood(detail->spuType)) {
        const std::optional<int> itemIndex = _cart()->selectedItemIndex();
        // With the set meal itself selected, rather than one of its items, the dialog is available
        // only if the line passes isCouponGood().
        if (!itemIndex)
            return CouponVerifyUtil::isCouponGood(*line);
        // An item may belong to the fixed part of the set meal or to an optional group, so both
        // are searched. When neither has a method, the test goes on to the properties and methods
        // of the set meal as a whole.
        if (const std::optional<SubGoodsInfo> item = GoodsUtil::getSubGoodsInfo(*line, *itemIndex))
            if (GoodsUtil::packageFixSkuHasMethod(*detail, item->skuId)
                || GoodsUtil::packageOptionalSkuHasMethod(*detail, item->packageSetId, item->skuId))
                return true;
    }
    return GoodsUtil::hasSpuProperty(detail->spuPropertyList) || GoodsUtil::hasSpuMethod(detail->spuMethodList);
}

// Follows the same path as canOpenSpecificationMethod() but is stricter: voucher lines are
// refused, a set meal needs one of its items selected, and weighed goods get no shortcut.
bool OrderMealOperationPanelLogic::canOpenAttach() const
{
    if (!_hasLines() || _pending() || _isCouponLine())
        return false;
    const GoodsInfo *line = getSelectGoods();
    const CacheService::DetailPtr detail = CacheService::instance().queryGoodsDetailByMap(line->spuId);
    if (!detail)
        return false;
    if (GoodsUtil::isPackageGood(detail->spuType)) {
        const std::optional<int> itemIndex = _cart()->selectedItemIndex();
        if (!itemIndex)
            return false;
        if (const std::optional<SubGoodsInfo> item = GoodsUtil::getSubGoodsInfo(*line, *itemIndex))
            if (GoodsUtil::packageFixSkuHasAttach(*detail, item->skuId)
                || GoodsUtil::packageOptionalSkuHasAttach(*detail, item->packageSetId, item->skuId))
                return true;
    }
    return GoodsUtil::hasSpuMethod(detail->spuAttachList);
}

// Packing applies to a whole line, so it is off while a single set-meal item is selected.
bool OrderMealOperationPanelLogic::afterOrderMealCanPackage() const { return _hasLines() && !_itemSelected(); }

bool OrderMealOperationPanelLogic::getIsVariablePrice() const
{
    const GoodsInfo *line = getSelectGoods();
    // A voucher line keeps its price even when the goods themselves are marked as variable in
    // price.
    return line && !_isCouponLine() && OptionalText::is(line->isVariablePrice, Flag::yes);
}

bool OrderMealOperationPanelLogic::canDeleteGoods() const { return !_pending() && _hasLines() && !_itemSelected(); }

bool OrderMealOperationPanelLogic::canBatchOperation() const { return _hasLines(); }

// ---- actions -------------------------------------------------------------------------------------------

void OrderMealOperationPanelLogic::decreasedNum()
{
    // The rule that greys out the button is applied again here, so a call that does not come from
    // the button is held to it too.
    if (!canDecreasedNum())
        return;
    if (DineInOrderingPort *cart = CartPorts::openDineInOrdering())
        cart->decreaseSelected();
}

// Has its own checks instead of canDecreasedNum(): a voucher line is refused silently, while
// reaching the stock or the sale limit is explained with a toast.
void OrderMealOperationPanelLogic::increasedNum()
{
    if (!_hasLines())
        return;
    DineInOrderingPort *cart = _cart();
    const std::optional<GoodsInfo> line = getSelectGoodsInfo(cart->selectedIndex());
    if (!line || OptionalText::is(line->isPackageCouponDeduction, Flag::yes))
        return;
    const qint64 num = line->num.value_or(0);
    // Compares the quantity before the step: with a stock of 5, going from 4 to 5 passes and a
    // further tap at 5 is refused. A line without a stock figure is not limited here.
    if (line->latestStockNum && entity::numberToDouble(*line->latestStockNum) <= double(num)) {
        AppToast::showToastCenter(Messages::text("dialog_stockLack"));
        return;
    }
    // A limit of 0 means no limit, just like a missing one. With a limit of 3, the tap at 3 is
    // refused and the toast names the goods, the limit and the unit.
    if (line->saleMaxNum && *line->saleMaxNum != 0 && num >= *line->saleMaxNum) {
        AppToast::showToastCenter(Messages::text(QStringLiteral("quotaToast"),
                                                 {line->skuName.value_or(QString()), QString::number(*line->saleMaxNum),
                                                  line->unitName.value_or(QString())}));
        return;
    }
    cart->increaseSelected();
}

QCoro::Task<> OrderMealOperationPanelLogic::changeGoodNumTask()
{
    QPointer<OrderMealOperationPanelLogic> self(this);
    const GoodsInfo *selected = getSelectGoods();
    if (!selected || !canChangeGoodNum())
        co_return;
    // Copied before the wait: the count must go to the line the user tapped, even if the selection
    // moves or the cart's list is rebuilt while the dialog is open.
    const GoodsInfo line = *selected;
    const std::optional<qint64> count = co_await panelAskCount(line);
    if (!self || !count)
        co_return;
    DineInOrderingPort *cart = _cart();
    if (!cart)
        co_return;
    // A count of 0 is a request to remove the line, so it goes to deleteLine() and never to
    // setLineCount().
    if (*count != 0)
        cart->setLineCount(*count, line);
    else
        cart->deleteLine(line);
    Q_EMIT updated();
}

QCoro::Task<std::optional<QVariant>> OrderMealOperationPanelLogic::_showAttached(QString view, QVariantMap properties,
                                                                              QString tag, bool maskDismissible,
                                                                              bool *flag)
{
    // Not a coroutine itself: g++ 12 mishandles a temporary callback that lives across a co_await.
    QPointer<OrderMealOperationPanelLogic> self(this);
    return showAttachedOptionPanel(_panelContext, std::move(view), std::move(properties), std::move(tag),
                                   maskDismissible, [self, flag] {
                                       // The flag is a member of this object, so the callback may
                                       // write it only while the object lives; a panel can close
                                       // after its controller is gone.
                                       if (self)
                                           *flag = false;
                                   });
}

void OrderMealOperationPanelLogic::openSpecificationMethod(bool isAdd)
{
    std::optional<GoodsInfo> info;
    // Only an add picks up the composed line. If there is none, or this is an edit, info stays
    // empty and the task falls back to the selected line.
    if (isAdd)
        if (DineInOrderingPort *cart = _cart())
            info = cart->composedLine();
    // The returned task is dropped on purpose: it runs by itself up to its first wait and resumes
    // when the dialog closes.
    openSpecificationMethodTask(std::move(info), isAdd);
}

void OrderMealOperationPanelLogic::openSpecificationMethod(std::optional<GoodsInfo> line)
{
    // A new line goes through the cart, which holds it as the line being composed and asks for it
    // to be added; without one the dialog edits the line the cart just selected.
    if (!line) {
        openSpecificationMethodTask(std::nullopt, false);
        return;
    }
    if (DineInOrderingPort *cart = CartPorts::openDineInOrdering())
        cart->composeWithOptions(std::move(*line));
}

// Runs the options dialog from opening to the cart update. The line comes from the caller or else
// from the selection; isAdd decides only at the end whether the result becomes a new line or
// replaces the selected one. Closing without a result leaves the cart's lines alone, except that a
// voucher line being verified must be either chosen again or revoked.
QCoro::Task<> OrderMealOperationPanelLogic::openSpecificationMethodTask(std::optional<GoodsInfo> info, bool isAdd)
{
    QPointer<OrderMealOperationPanelLogic> self(this);
    if (specPanelOpen)
        co_return;
    std::optional<GoodsInfo> line = info;
    DineInOrderingPort *cart = _cart();
    if (!line && cart)
        line = getSelectGoodsInfo(cart->selectedIndex());
    if (!line)
        co_return;
    const std::optional<int> itemIndex = cart ? cart->selectedItemIndex() : std::nullopt;
    specPanelOpen = true;
    const bool continuous =
        SpManager::getBool(QString::fromLatin1(SpKeys::electronicScaleContinuousWeighSwitch), false).value_or(false);
    // The view receives a bare pointer to the session, so the session must outlive the panel. Held
    // in the coroutine's frame, it lasts through the wait and until its line has been handed to
    // the cart.
    auto session = std::make_unique<OptionsLineSession>(*line, itemIndex, false, continuous);
    const QVariantMap properties{{QStringLiteral("session"), QVariant::fromValue<QObject *>(session.get())}};
    const QString mainView = QString::fromLatin1(OptionsLineSession::mainTag);
    const std::optional<QVariant> result = co_await _showAttached(mainView, properties, mainView, false, &specPanelOpen);
    if (!self)
        co_return;
    // Done for a confirmed and a dismissed dialog alike. If the composed line stayed, _pending()
    // would remain true and keep the other buttons off.
    if (DineInOrderingPort *open = _cart())
        open->clearComposedLine();
    // Has to be down before the retry below, which would otherwise stop at the guard at the top
    // and never show the dialog.
    specPanelOpen = false;
    CouponVerifyUtil &coupons = CouponVerifyUtil::instance();
    const QString recordId = line->verificationRecordId.value_or(QString());
    if (!result) {
        // Only a voucher line in the middle of its verification asks what to do next. It needs a
        // record id, since its redemption has already been recorded; any other dismissed line
        // simply ends here.
        if (!recordId.isEmpty() && coupons.isVerificationCouponGoods && OptionalText::is(line->isPackageCouponDeduction, Flag::yes)) {
            const QString title = Messages::text("group_purchase_first");
            const QString message = Messages::text("coupon_verify_group_goods_no_add_tips");
            const QString confirm = Messages::text("coupon_verify_add_goods_tips");
            const bool more = co_await optionsConfirm(title, message, confirm);
            if (!self)
                co_return;
            LogWork::writeLog(QStringLiteral("团购券核销或者取消:") + (more ? QStringLiteral("true") : QStringLiteral("false"))
                                  + QStringLiteral(" verificationRecordId:") + recordId,
                              LogErrorType::scanCode);
            if (more) {
                // Starts again from the info of the first opening, with a new session, so choices
                // made in the dismissed dialog are not carried over. The retry is an add.
                co_await openSpecificationMethodTask(info, true);
                co_return;
            }
            // The user gave up on the goods, so the voucher's redemption is taken back; the whole
            // line is passed because it carries the verification record.
            if (DineInOrderingPort *revoking = CartPorts::openDineInOrdering())
                co_await revoking->revokeVoucherLine(*line);
            LogWork::writeLog(QStringLiteral("撤销团购核销成功，结束核销流程 verificationRecordId:") + recordId,
                              LogErrorType::scanCode);
        }
        co_return;
    }
    // A body that confirms with a result hands back its line.
    if (DineInOrderingPort *target = CartPorts::openDineInOrdering()) {
        if (isAdd)
            target->addGoodsToCart(session->line);
        else
            target->replaceSelectedLine(session->line);
    }
    // Reached only after a confirmed dialog. Ending the verification here keeps a later, ordinary
    // options dialog from being treated as part of it.
    if (coupons.isVerificationCouponGoods) {
        coupons.finishVerificationCouponGoods();
        LogWork::writeLog(QStringLiteral("团购核销商品确认规格/做法选择，结束核销流程 verificationRecordId:") + recordId,
                          LogErrorType::scanCode);
    }
}

// Opens the add-ons panel for the selected line. It follows the options dialog but needs a cart,
// never adds a line, and may be dismissed by tapping the mask.
QCoro::Task<> OrderMealOperationPanelLogic::openOptionsReinforcedTask()
{
    QPointer<OrderMealOperationPanelLogic> self(this);
    if (attachPanelOpen)
        co_return;
    DineInOrderingPort *cart = _cart();
    if (!cart)
        co_return;
    const std::optional<GoodsInfo> line = getSelectGoodsInfo(cart->selectedIndex());
    if (!line)
        co_return;
    attachPanelOpen = true;
    auto session = std::make_unique<OptionsLineSession>(*line, cart->selectedItemIndex());
    const QVariantMap properties{{QStringLiteral("session"), QVariant::fromValue<QObject *>(session.get())}};
    const QString attachView = QString::fromLatin1(OptionsLineSession::reinforcedTag);
    const std::optional<QVariant> result = co_await _showAttached(attachView, properties, attachView, true, &attachPanelOpen);
    if (!self)
        co_return;
    attachPanelOpen = false;
    // The dialog closes without a result: its changes reached the cart with every tap.
    if (result && result->isValid() && _cart())
        _cart()->replaceSelectedLine(session->line);
}

void OrderMealOperationPanelLogic::afterOrderMealPackage()
{
    // A line still being composed is not in the cart yet, so a toggle now would land on some other
    // line.
    if (!_pending() && _cart())
        _cart()->togglePackSelected();
}

QCoro::Task<> OrderMealOperationPanelLogic::openOptionsRemarkTask()
{
    QPointer<OrderMealOperationPanelLogic> self(this);
    if (remarkPanelOpen)
        co_return;
    DineInOrderingPort *cart = _cart();
    const QString whole = cart ? cart->wholeOrderRemark() : QString();
    const GoodsInfo *selected = getSelectGoods();
    // Fixed before the wait, because the answer is read against what the dialog offered: with no
    // line selected it shows the whole-order remark only.
    const bool hasLine = selected != nullptr;
    QString lineRemark;
    if (selected) {
        // The cart needs no null check here, since a selected line can only have come from it.
        const std::optional<int> itemIndex = cart->selectedItemIndex();
        // With an item of a set meal selected, the item's own remark is edited and not that of the
        // set meal. If the item cannot be found, the text starts empty.
        if (GoodsUtil::isPackageGood(selected->spuType) && itemIndex) {
            if (const std::optional<SubGoodsInfo> item = GoodsUtil::getSubGoodsInfo(*selected, *itemIndex))
                lineRemark = item->remark.value_or(QString());
        } else {
            lineRemark = selected->remark.value_or(QString());
        }
    }
    remarkPanelOpen = true;
    QVariantMap properties;
    properties.insert(QStringLiteral("lineRemark"), lineRemark);
    properties.insert(QStringLiteral("wholeOrderRemark"), whole);
    properties.insert(QStringLiteral("wholeOnly"), !hasLine);
    const QString remarkView = QString::fromLatin1(OptionsRemarkState::tag);
    const std::optional<QVariant> result = co_await _showAttached(remarkView, properties, remarkView, true, &remarkPanelOpen);
    if (!self)
        co_return;
    remarkPanelOpen = false;
    // Covers both a dismissed panel and an answer of another type, which would otherwise turn into
    // an empty map and wipe the whole-order remark.
    if (!result || result->metaType().id() != QMetaType::QVariantMap)
        co_return;
    const QVariantMap map = result->toMap();
    const QString text = map.value(QStringLiteral("remark")).toString();
    bool ok = false;
    // Going through text accepts an index sent as a number or as a string. A missing index becomes
    // an empty text, which leaves ok false.
    const int index = map.value(QStringLiteral("index")).toString().toInt(&ok);
    DineInOrderingPort *open = _cart();
    if (!open)
        co_return;
    // Index 0 means the line's remark, provided a line was selected at the start. An index of 1,
    // an unreadable one, or no line all lead to the whole-order remark.
    if (hasLine && ok && index == 0)
        open->setLineRemark(text);
    else
        open->setWholeOrderRemark(text);
}

QCoro::Task<> OrderMealOperationPanelLogic::editGoodsPriceTask()
{
    QPointer<OrderMealOperationPanelLogic> self(this);
    const QString gateTitle = Messages::text("account_authorization_orderModifyGoodsPrice");
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(gateTitle, StaffPermissionType::orderModifyGoodsPrice);
    if (!allowed || !self)
        co_return;
    // Read after the permission wait, so name, price and ids describe the line selected now and
    // not the one selected when the button was tapped. They are taken together so the dialog shows
    // one consistent line.
    const QString skuId = getSkuId().value_or(QString());
    const QString name = getlanguageSkuName().value_or(QString());
    // The price is passed as the plain stored integer, with no scaling: 1250 becomes "1250".
    const QString priceNow = getPrice() ? QString::number(*getPrice()) : QString();
    const QString spuId = getSpuId().value_or(QString());
    const std::optional<QString> price = co_await panelEditPrice(name, priceNow, skuId, spuId);
    if (!self || !price || !_cart())
        co_return;
    // The sku id read before the dialog goes along with the new price, so the cart is told which
    // goods the price was entered for.
    co_await _cart()->editPrice(*price, skuId);
}

QCoro::Task<> OrderMealOperationPanelLogic::deleteGoodsTask()
{
    QPointer<OrderMealOperationPanelLogic> self(this);
    const GoodsInfo *selected = getSelectGoods();
    if (!selected)
        co_return;
    // The cart's pointer may not last through the question and the revocation below, so the line
    // is kept by value.
    const GoodsInfo line = *selected;
    if (OptionalText::is(line.isPackageCouponDeduction, Flag::yes)) {
        // Built before the await: g++ 12 mishandles a braced list inside a co_await expression.
        const QStringList nameArg{line.languageSkuName.value_or(QString())};
        const QString message = Messages::text(QStringLiteral("coupon_delete_cancel_content_tips"), nameArg);
        const QString title = Messages::text("coupon_delete_cancel_title_tips");
        const QString confirm = Messages::text("coupon_delete_cancel_tips");
        // A voucher line takes two steps more than an ordinary one, which is deleted below without
        // a question: the user confirms, then the redemption is revoked.
        const bool yes = co_await optionsConfirm(title, message, confirm);
        if (!yes || !self)
            co_return;
        DineInOrderingPort *revoking = CartPorts::openDineInOrdering();
        if (!revoking)
            co_return;
        const bool revoked = co_await revoking->revokeVoucherLine(line);
        // The line is removed only once the revocation succeeded; otherwise it would vanish from
        // the order while its voucher stayed used.
        if (!revoked || !self || !_cart())
            co_return;
    }
    if (DineInOrderingPort *cart = _cart())
        cart->deleteLine(line);
}

void OrderMealOperationPanelLogic::batchOperation()
{
    if (DineInOrderingPort *cart = _cart())
        cart->toggleBatchOperation();
}

#include "moc_order_meal_operation_panel_logic.cpp"
