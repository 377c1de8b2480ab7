#include "module/advance_payment_home/logic/advance_operation_panel_main_logic.h"

#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/discount_type.h"
#include "pub/widget/navigation/controller_registry.h"
#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/advance_payment_home/logic/advance_shopping_trolley_logic.h"
#include "module/config/advance_coupon_provider.h"
#include "module/advance_payment_home/providers/is_dishes_provider.h"
#include "module/checkout_rows/options_discounts_state.h"
#include "module/config/goods_util.h"
#include "module/operation_panel_widget/attached_option_panel.h"
#include "module/options/options_line_session.h"
#include "module/options/options_remark_state.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "module/take_order/take_order_logic.h"
#include "module/config/coupon_verify_util.h"
#include "module/config/optional_text.h"
#include "module/operation_panel_widget/cart_line_dialogs.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "pub/log/log_work.h"
#include "pub/service/cache_service.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "pub/widget/dialog/pay/checkout_ports.h"
#include "utils/app_toast.h"

#include <memory>

namespace {

AdvancePanelDialogs advPanelDialogs;

void advPanelToast(const char *key) { AppToast::showToastCenter(Messages::text(key)); }

QCoro::Task<std::optional<QString>> advPanelEditPrice(QString name, QString price, QString skuId, QString spuId)
{
    if (advPanelDialogs.editPrice)
        co_return co_await advPanelDialogs.editPrice(name, price, skuId, spuId);
    co_return co_await showLinePriceDialog(std::move(name), std::move(price), std::move(skuId), std::move(spuId));
}

} // namespace

AdvanceOperationPanelMainLogic::AdvanceOperationPanelMainLogic(QObject *parent) : QObject(parent)
{
    connect(&MessagesController::instance(), &MessagesController::languageChanged, this,
            &AdvanceOperationPanelMainLogic::updated);
    connect(&isDishesProvider(), &IsDishesProvider::changed, this, &AdvanceOperationPanelMainLogic::updated);
    watch();
}

AdvanceOperationPanelMainLogic::~AdvanceOperationPanelMainLogic() = default;

void AdvanceOperationPanelMainLogic::registerType()
{
    ControllerRegistry::registerOnce<AdvanceOperationPanelMainLogic>();
}

AdvanceOperationPanelMainLogic *AdvanceOperationPanelMainLogic::find()
{
    return qobject_cast<AdvanceOperationPanelMainLogic *>(ControllerRegistry::instance().find(QString::fromLatin1(typeName)));
}

AdvanceOperationPanelMainLogic *AdvanceOperationPanelMainLogic::to()
{
    if (AdvanceOperationPanelMainLogic *found = find())
        return found;
    registerType();
    ControllerRegistry::instance().put(QString::fromLatin1(typeName), QString(), ControllerRegistry::appOwner);
    return find();
}

void AdvanceOperationPanelMainLogic::setDialogsForTest(AdvancePanelDialogs dialogs) { advPanelDialogs = std::move(dialogs); }

void AdvanceOperationPanelMainLogic::setPanelContext(QQuickItem *item)
{
    if (_panelContext == item)
        return;
    _panelContext = item;
    Q_EMIT panelContextChanged();
}

void AdvanceOperationPanelMainLogic::watch()
{
    if (AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find())
        connect(cart, &AdvanceShoppingTrolleyLogic::updated, this, &AdvanceOperationPanelMainLogic::updated,
                Qt::UniqueConnection);
    if (auto *held = qobject_cast<TakeOrderLogic *>(
            ControllerRegistry::instance().find(QString::fromLatin1(TakeOrderLogic::typeName))))
        connect(held, &TakeOrderLogic::changed, this, &AdvanceOperationPanelMainLogic::updated, Qt::UniqueConnection);
    Q_EMIT updated();
}

// ---- readers -------------------------------------------------------------------------------------------

AdvanceShoppingTrolleyLogic *AdvanceOperationPanelMainLogic::_cart() const { return AdvanceShoppingTrolleyLogic::find(); }

const GoodsInfo *AdvanceOperationPanelMainLogic::_line() const
{
    const AdvanceShoppingTrolleyLogic *cart = _cart();
    return cart ? cart->selectedLine() : nullptr;
}

bool AdvanceOperationPanelMainLogic::_pending() const
{
    const AdvanceShoppingTrolleyLogic *cart = _cart();
    return cart && cart->goodsInfo.has_value();
}

bool AdvanceOperationPanelMainLogic::_itemSelected() const
{
    const AdvanceShoppingTrolleyLogic *cart = _cart();
    return cart && cart->subSelectPos.has_value();
}

bool AdvanceOperationPanelMainLogic::_locked() const
{
    const AdvanceBillPort *bill = CheckoutPorts::advanceBill();
    return bill && bill->isBillLocked();
}

bool AdvanceOperationPanelMainLogic::_isCouponLine() const
{
    const GoodsInfo *line = _line();
    return line && CouponVerifyUtil::isPackageCoupon(line->isPackageCouponDeduction);
}

QString AdvanceOperationPanelMainLogic::_discountType() const
{
    const GoodsInfo *line = _line();
    return line && line->cashierGoodsDiscount ? line->cashierGoodsDiscount->discountType.value_or(QString()) : QString();
}

QString AdvanceOperationPanelMainLogic::goodsNumText() const
{
    const GoodsInfo *line = _line();
    return QString::number(line ? line->num.value_or(0) : 0);
}

bool AdvanceOperationPanelMainLogic::hasSelectedLine() const { return _line() != nullptr; }

bool AdvanceOperationPanelMainLogic::specEnabled() const
{
    const AdvanceShoppingTrolleyLogic *cart = _cart();
    return cart && cart->canOpenSpecificationMethod();
}

bool AdvanceOperationPanelMainLogic::attachEnabled() const
{
    const GoodsInfo *line = _line();
    if (_pending() || !line)
        return false;
    return isAttach(CacheService::instance().queryGoodsDetailByMap(line->spuId).get());
}

bool AdvanceOperationPanelMainLogic::discountEnabled() const
{
    const GoodsInfo *line = _line();
    return !_pending() && line && !_itemSelected() && !OptionalText::is(line->isFixedPrice, Flag::yes) && _discountType() != DiscountType::gift
           && !_isCouponLine();
}

QString AdvanceOperationPanelMainLogic::discountCaption() const
{
    const QString type = _discountType();
    if (type == DiscountType::lineRate)
        return Messages::text("cancelDiscount");
    if (type == DiscountType::lineReduction)
        return Messages::text("cancelReduction");
    return Messages::text("discountReduction");
}

bool AdvanceOperationPanelMainLogic::giftEnabled() const
{
    return !_pending() && _line() && !_itemSelected() && !_isCouponLine();
}

QString AdvanceOperationPanelMainLogic::giftCaption() const
{
    return Messages::text(_discountType() == DiscountType::gift ? "cancelGift" : "giftDishes");
}

bool AdvanceOperationPanelMainLogic::packEnabled() const { return !_pending() && _line() && !_itemSelected(); }

QString AdvanceOperationPanelMainLogic::packCaption() const
{
    const GoodsInfo *line = _line();
    return Messages::text(line && OptionalText::is(line->isPackage, Flag::yes) ? "cancelPack" : "pack");
}

bool AdvanceOperationPanelMainLogic::deleteEnabled() const { return packEnabled(); }

bool AdvanceOperationPanelMainLogic::saveOrderEnabled() const
{
    const AdvanceShoppingTrolleyLogic *cart = _cart();
    return !_pending() && cart && !cart->goodsList.isEmpty();
}

int AdvanceOperationPanelMainLogic::heldCount() const
{
    auto *held = qobject_cast<TakeOrderLogic *>(ControllerRegistry::instance().find(QString::fromLatin1(TakeOrderLogic::typeName)));
    return held ? held->count() : 0;
}

bool AdvanceOperationPanelMainLogic::retrieveEnabled() const { return heldCount() > 0; }

bool AdvanceOperationPanelMainLogic::showGroupPurchase() const { return isDishesProvider().state(); }

bool AdvanceOperationPanelMainLogic::editPriceEnabled() const
{
    const GoodsInfo *line = _line();
    return line && !_pending() && OptionalText::is(line->isVariablePrice, Flag::yes) && !_isCouponLine();
}

// ---- add-ons ---------------------------------------------------------------------------------------------

bool AdvanceOperationPanelMainLogic::getFixedAttach(const GoodsSpuEntityDetail &detail, const std::optional<QString> &skuId)
{
    return skuId && !skuId->isEmpty() && GoodsUtil::packageFixSkuHasAttach(detail, skuId);
}

bool AdvanceOperationPanelMainLogic::getOptionalAttach(const GoodsSpuEntityDetail &detail,
                                                       const std::optional<QString> &skuId,
                                                       const std::optional<QString> &packageSetId)
{
    if (!skuId || skuId->isEmpty() || !packageSetId || packageSetId->isEmpty())
        return false;
    return GoodsUtil::packageOptionalSkuHasAttach(detail, packageSetId, skuId);
}

bool AdvanceOperationPanelMainLogic::isAttach(const GoodsSpuEntityDetail *detail) const
{
    if (!detail)
        return false;
    const GoodsInfo *line = _line();
    if (!GoodsUtil::isPackageGood(detail->spuType))
        return GoodsUtil::hasSpuMethod(detail->spuAttachList);
    const AdvanceShoppingTrolleyLogic *cart = _cart();
    if (!line || !cart || !cart->subSelectPos)
        return false;
    const qsizetype s = *cart->subSelectPos;
    const qsizetype fixed = line->fixedSkuList ? line->fixedSkuList->size() : 0;
    if (fixed > 0 && s < fixed)
        return getFixedAttach(*detail, line->fixedSkuList->at(s).skuId);
    const qsizetype k = fixed > 0 ? s - fixed : s;
    if (!line->optionalSkuList || k < 0 || k >= line->optionalSkuList->size())
        return false;
    const SubGoodsInfo &item = line->optionalSkuList->at(k);
    return getOptionalAttach(*detail, item.skuId, item.packageSetId);
}

// ---- panels ----------------------------------------------------------------------------------------------

QCoro::Task<std::optional<QVariant>> AdvanceOperationPanelMainLogic::_showAttached(QString view, QVariantMap properties,
                                                                                QString tag, bool *flag)
{
    // Not a coroutine itself: g++ 12 mishandles a temporary callback that lives across a co_await.
    QPointer<AdvanceOperationPanelMainLogic> self(this);
    *flag = true;
    return showAttachedOptionPanel(_panelContext, std::move(view), std::move(properties), std::move(tag), true,
                                   [self, flag] {
                                       if (self)
                                           *flag = false;
                                   });
}

QCoro::Task<> AdvanceOperationPanelMainLogic::openSpecificationMethod(std::optional<GoodsInfo> info, bool isAdd)
{
    QPointer<AdvanceOperationPanelMainLogic> self(this);
    if (!_panelContext || specificationOpen)
        co_return;
    AdvanceShoppingTrolleyLogic *cart = _cart();
    std::optional<GoodsInfo> line = info;
    if (!line && cart && cart->selectedLine())
        line = *cart->selectedLine();
    if (!line)
        co_return;
    const std::optional<int> itemIndex = cart ? cart->subSelectPos : std::nullopt;
    const bool continuous =
        SpManager::getBool(QString::fromLatin1(SpKeys::electronicScaleContinuousWeighSwitch), false).value_or(false);
    auto session = std::make_unique<OptionsLineSession>(*line, itemIndex, false, continuous);
    const QVariantMap properties{{QStringLiteral("session"), QVariant::fromValue<QObject *>(session.get())}};
    const QString view = QString::fromLatin1(OptionsLineSession::mainTag);
    const std::optional<QVariant> result = co_await _showAttached(view, properties, view, &specificationOpen);
    if (!self)
        co_return;
    specificationOpen = false;
    if (AdvanceShoppingTrolleyLogic *open = _cart()) {
        open->goodsInfo.reset();
        open->subSelectPos.reset();
        Q_EMIT open->updated();
    }
    CouponVerifyUtil &coupons = CouponVerifyUtil::instance();
    if (!result || !result->isValid()) {
        if (coupons.isGroupPurchaseVerificationGoods(*line)) {
            const GoodsInfo kept = *line;
            bool goOn = false;
            co_await coupons.interruptVerificationCouponGoods([&goOn] { goOn = true; }, kept, [] {
                CouponVerifyUtil::instance().finishVerificationCouponGoods();
            });
            if (self && goOn)
                co_await openSpecificationMethod(kept, true);
        }
        co_return;
    }
    if (AdvanceShoppingTrolleyLogic *target = _cart()) {
        if (isAdd)
            target->addGoodsList(session->line);
        else
            target->updateGoodListInfo(session->line, target->selectPos);
    }
    if (coupons.isVerificationCouponGoods)
        coupons.finishVerificationCouponGoods();
}

QCoro::Task<> AdvanceOperationPanelMainLogic::openOptionsReinforced()
{
    QPointer<AdvanceOperationPanelMainLogic> self(this);
    AdvanceShoppingTrolleyLogic *cart = _cart();
    if (!_panelContext || reinforcedOpen || !cart || !cart->selectedLine())
        co_return;
    auto session = std::make_unique<OptionsLineSession>(*cart->selectedLine(), cart->subSelectPos);
    const QVariantMap properties{{QStringLiteral("session"), QVariant::fromValue<QObject *>(session.get())}};
    const QString view = QString::fromLatin1(OptionsLineSession::reinforcedTag);
    const std::optional<QVariant> result = co_await _showAttached(view, properties, view, &reinforcedOpen);
    if (!self)
        co_return;
    reinforcedOpen = false;
    if (result && result->isValid())
        if (AdvanceShoppingTrolleyLogic *open = _cart())
            open->updateGoodListInfo(session->line, open->selectPos);
}

QCoro::Task<> AdvanceOperationPanelMainLogic::openOptionsDiscounts(GoodsInfo copy)
{
    QPointer<AdvanceOperationPanelMainLogic> self(this);
    if (!_panelContext || discountsOpen || CouponVerifyUtil::instance().isGroupPurchaseVerificationGoods(copy))
        co_return;
    const QVariantMap properties{{QStringLiteral("goodsInfo"), QVariant::fromValue(copy)}};
    const QString view = QString::fromLatin1(discountsTag);
    const std::optional<QVariant> result = co_await _showAttached(view, properties, view, &discountsOpen);
    if (!self)
        co_return;
    discountsOpen = false;
    // The panel answers the line it was handed, with its manual discount replaced.
    if (!result || result->metaType() != QMetaType::fromType<GoodsInfo>())
        co_return;
    AdvanceShoppingTrolleyLogic *cart = _cart();
    if (!cart)
        co_return;
    const bool chosenActivity = cart->actId && !cart->actId->isEmpty();
    if (chosenActivity)
        cart->setIsUpdateInfo();
    cart->updateGoodListInfo(result->value<GoodsInfo>(), cart->selectPos, chosenActivity);
}

QCoro::Task<> AdvanceOperationPanelMainLogic::openGiveGoodInfo(GoodsInfo line)
{
    QPointer<AdvanceOperationPanelMainLogic> self(this);
    if (!_panelContext || CouponVerifyUtil::instance().isGroupPurchaseVerificationGoods(line))
        co_return;
    // The panel answers the count; the reason the cashier chose goes with the gift.
    auto answer = std::make_unique<OptionsDiscountsGiveAnswer>();
    const QVariantMap properties{{QStringLiteral("goodsInfo"), QVariant::fromValue(line)},
                                 {QStringLiteral("answer"), QVariant::fromValue<QObject *>(answer.get())}};
    const QString view = QString::fromLatin1(giveTag);
    const std::optional<QVariant> result = co_await _showAttached(view, properties, view, &discountsOpen);
    if (!self)
        co_return;
    discountsOpen = false;
    bool ok = false;
    const qint64 n = result ? result->toLongLong(&ok) : 0;
    if (ok && n > 0)
        if (AdvanceShoppingTrolleyLogic *cart = _cart())
            cart->giveGoodInfo(n, cart->selectPos, answer->reason);
}

std::optional<RemarkResult> AdvanceOperationPanelMainLogic::parseRemarkResult(const QVariant &result)
{
    if (result.metaType().id() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = result.toMap();
    const QVariant index = map.value(QStringLiteral("index"));
    if (!index.isValid())
        return std::nullopt;
    bool ok = false;
    const int value = index.typeId() == QMetaType::QString ? index.toString().trimmed().toInt(&ok) : index.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return RemarkResult{value, map.value(QStringLiteral("remark")).toString()};
}

QCoro::Task<> AdvanceOperationPanelMainLogic::openOptionsRemark()
{
    QPointer<AdvanceOperationPanelMainLogic> self(this);
    AdvanceShoppingTrolleyLogic *cart = _cart();
    if (!_panelContext || remarkOpen || !cart)
        co_return;
    const QString view = QString::fromLatin1(OptionsRemarkState::tag);
    if (cart->goodsList.isEmpty()) {
        const QVariantMap properties{{QStringLiteral("lineRemark"), QString()},
                                     {QStringLiteral("wholeOrderRemark"), cart->remark},
                                     {QStringLiteral("wholeOnly"), true}};
        const std::optional<QVariant> result = co_await _showAttached(view, properties, view, &remarkOpen);
        if (!self)
            co_return;
        remarkOpen = false;
        if (result && result->metaType().id() == QMetaType::QVariantMap && result->toMap().contains(QStringLiteral("remark")))
            if (AdvanceShoppingTrolleyLogic *open = _cart())
                open->upDataWholeRemark(result->toMap().value(QStringLiteral("remark")).toString());
        co_return;
    }
    if (cart->selectPos < 0 || cart->selectPos >= cart->goodsList.size())
        co_return;
    const GoodsInfo &line = cart->goodsList.at(cart->selectPos);
    QString lineRemark = line.remark.value_or(QString());
    if (GoodsUtil::isPackageGood(line.spuType) && cart->subSelectPos)
        if (const std::optional<SubGoodsInfo> item = GoodsUtil::getSubGoodsInfo(line, *cart->subSelectPos))
            lineRemark = item->remark.value_or(QString());
    const QVariantMap properties{{QStringLiteral("lineRemark"), lineRemark},
                                 {QStringLiteral("wholeOrderRemark"), cart->remark},
                                 {QStringLiteral("wholeOnly"), false}};
    const std::optional<QVariant> result = co_await _showAttached(view, properties, view, &remarkOpen);
    if (!self)
        co_return;
    remarkOpen = false;
    const std::optional<RemarkResult> parsed = result ? parseRemarkResult(*result) : std::nullopt;
    AdvanceShoppingTrolleyLogic *open = _cart();
    if (!parsed || !open)
        co_return;
    if (parsed->index != 0)
        open->upDataWholeRemark(parsed->remark);
    else
        open->upDataSingleRemark(parsed->remark);
}

QCoro::Task<> AdvanceOperationPanelMainLogic::openOptionsReceipt()
{
    QPointer<AdvanceOperationPanelMainLogic> self(this);
    if (!_panelContext || receiptOpen)
        co_return;
    const QString view = QString::fromLatin1(receiptTag);
    co_await _showAttached(view, {}, view, &receiptOpen);
    if (self)
        receiptOpen = false;
}

void AdvanceOperationPanelMainLogic::closeOptions() { OverlayManager::instance().closeByTag(QString::fromLatin1(receiptTag)); }

void AdvanceOperationPanelMainLogic::closeAllOptions()
{
    specificationOpen = reinforcedOpen = discountsOpen = remarkOpen = receiptOpen = false;
    OverlayManager::instance().closeAllAttached();
}

// ---- taps ------------------------------------------------------------------------------------------------

void AdvanceOperationPanelMainLogic::specTapped()
{
    if (!specEnabled())
        return;
    if (_locked()) {
        advPanelToast("cannotChangeFeaturesToast");
        return;
    }
    openSpecificationMethod();
}

void AdvanceOperationPanelMainLogic::attachTapped()
{
    if (!attachEnabled())
        return;
    if (_locked()) {
        advPanelToast("cannotChangeFlavouringToast");
        return;
    }
    openOptionsReinforced();
}

QCoro::Task<bool> AdvanceOperationPanelMainLogic::_gateAndLock(const char *titleKey, StaffPermissionType type,
                                                              const char *lockedToast)
{
    QPointer<AdvanceOperationPanelMainLogic> self(this);
    const QString title = Messages::text(titleKey);
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(title, type);
    if (!self || !allowed)
        co_return false;
    if (_locked()) {
        advPanelToast(lockedToast);
        co_return false;
    }
    co_return true;
}

QCoro::Task<> AdvanceOperationPanelMainLogic::_lineDiscountTapped(bool gift)
{
    QPointer<AdvanceOperationPanelMainLogic> self(this);
    if (!(gift ? giftEnabled() : discountEnabled()))
        co_return;
    const char *titleKey = gift ? "account_authorization_orderGoodsFree" : "account_authorization_orderGoodsManualDiscount";
    const StaffPermissionType right = gift ? StaffPermissionType::orderGoodsFree : StaffPermissionType::orderGoodsManualDiscount;
    const bool allowed = co_await _gateAndLock(titleKey, right, "cannotChangeDiscountToast");
    if (!self || !allowed)
        co_return;
    AdvanceShoppingTrolleyLogic *cart = _cart();
    const GoodsInfo *line = _line();
    if (!cart || !line)
        co_return;
    // A line that carries this button's own discount loses it; any other line opens the panel.
    const QString type = _discountType();
    const bool own = gift ? type == DiscountType::gift : (type == DiscountType::lineRate || type == DiscountType::lineReduction);
    if (own) {
        cart->removeGiveGoodInfo(cart->selectPos);
        co_return;
    }
    if (gift)
        co_await openGiveGoodInfo(*line);
    else
        co_await openOptionsDiscounts(AdvanceShoppingTrolleyLogic::copyLine(*line));
}

void AdvanceOperationPanelMainLogic::packTapped()
{
    AdvanceShoppingTrolleyLogic *cart = _cart();
    if (!packEnabled() || !cart)
        return;
    if (_locked() || cart->goodsList.isEmpty()) {
        advPanelToast("cannotPackageToast");
        return;
    }
    cart->isSinglePackage();
}

void AdvanceOperationPanelMainLogic::remarkTapped()
{
    if (_locked()) {
        advPanelToast("cannotChangeRemarkToast");
        return;
    }
    openOptionsRemark();
}

void AdvanceOperationPanelMainLogic::deleteTapped()
{
    AdvanceShoppingTrolleyLogic *cart = _cart();
    if (!deleteEnabled() || !cart)
        return;
    if (_locked()) {
        advPanelToast("cannotDeleteToast");
        return;
    }
    if (cart->goodsList.isEmpty())
        cart->setSelectPos(0);
    else
        cart->deleteGoodsList(*cart->selectedLine());
    if (AdvanceShoppingTrolleyLogic *after = _cart(); after && after->goodsList.isEmpty() && !isDishesProvider().state())
        isDishesProvider().setState(true);
}

QCoro::Task<> AdvanceOperationPanelMainLogic::_saveOrderTapped()
{
    QPointer<AdvanceOperationPanelMainLogic> self(this);
    if (!saveOrderEnabled())
        co_return;
    const bool allowed = co_await _gateAndLock("account_authorization_orderSaveOrder", StaffPermissionType::orderSaveOrder, "cannotSaveOrdersToast");
    if (!self || !allowed)
        co_return;
    if (auto *held = qobject_cast<TakeOrderLogic *>(
            ControllerRegistry::instance().find(QString::fromLatin1(TakeOrderLogic::typeName))))
        held->depositReceipt();
    if (!isDishesProvider().state())
        isDishesProvider().setState(true);
}

QCoro::Task<> AdvanceOperationPanelMainLogic::_retrieveTapped()
{
    QPointer<AdvanceOperationPanelMainLogic> self(this);
    if (!retrieveEnabled())
        co_return;
    const bool allowed = co_await _gateAndLock("account_authorization_orderTakeOutOrder", StaffPermissionType::orderTakeOutOrder, "cannotRetrieveOrders");
    if (!self || !allowed)
        co_return;
    co_await openOptionsReceipt();
}

QCoro::Task<> AdvanceOperationPanelMainLogic::_editPriceTapped()
{
    QPointer<AdvanceOperationPanelMainLogic> self(this);
    if (!editPriceEnabled())
        co_return;
    // A locked bill keeps its prices, and a line under edit keeps its own.
    const bool allowed = co_await _gateAndLock("account_authorization_orderModifyGoodsPrice",
                                               StaffPermissionType::orderModifyGoodsPrice, "cannotChangeDiscountToast");
    if (!self || !allowed)
        co_return;
    const GoodsInfo *line = _line();
    if (!line || _pending())
        co_return;
    const LinePriceQuestion question = linePriceQuestionOf(*line);
    const std::optional<QString> accepted =
        co_await advPanelEditPrice(question.name, question.price, question.skuId, question.spuId);
    if (!self || !accepted)
        co_return;
    if (AdvanceShoppingTrolleyLogic *cart = _cart())
        co_await cart->editGoodsPrice(*accepted, question.skuId);
}

#include "moc_advance_operation_panel_main_logic.cpp"
