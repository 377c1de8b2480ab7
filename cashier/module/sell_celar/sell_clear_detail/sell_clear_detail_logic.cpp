/*
 * Runs the stock dialog of one goods item: it loads the stock record into the form, keeps the
 * choice of SKUs and sends the save or the release. open() starts the loading; for goods from a
 * browser the SKU list is fetched beside the stock record, and either may arrive first. submit()
 * and release() ask for staff permission before going on, and setStockInfo() builds the request
 * from the form and the chosen SKUs. After success the dialog asks to be closed and the screen
 * that shows the goods is refreshed.
 */
#include "module/sell_celar/sell_clear_detail/sell_clear_detail_logic.h"

#include "intl/messages.h"
#include "module/cashier/list_goods_spu_controller.h"
#include "module/config/goods_util.h"
#include "module/sell_celar/sell_celar_dialogs.h"
#include "module/sell_celar/sell_clear/sell_clear_logic.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/repository/goods_api.h"
#include "net/repository/goods_edit_api.h"
#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/stock_codes.h"
#include "pub/entity/request/request_set_stock_info_entity.h"
#include "pub/image/image_utils.h"
#include "pub/service/cache_service.h"
#include "pub/service/goods_stock_events.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/controller_registry.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"
#include "utils/decimal_utils.h"

#include <QPointer>

SellClearDetailLogic::SellClearDetailLogic(QObject *parent)
    : StockFormLogic(parent)
{
}

SellClearDetailLogic::~SellClearDetailLogic() = default;

void SellClearDetailLogic::open(const QVariantMap &args)
{
    const auto text = [&args](const char *key) {
        const QVariant v = args.value(QString::fromLatin1(key));
        return v.isNull() ? QString() : v.toString();
    };
    const QVariant stock = args.value(QStringLiteral("stockNum"));
    // "0" counts as a stock, for it is the sold-out state; a missing, null or empty value means
    // that the opener had none.
    _openerHasStock = stock.isValid() && !stock.isNull() && !stock.toString().isEmpty();
    _isProduct = args.value(QStringLiteral("isProduct")).toBool();
    _spuType = text("spuType");
    _unitName = text("unitName");
    const QString skuId = text("skuId");
    const QString spuId = text("spuId");
    if (_isProduct) {
        _spuId = spuId;
        // The cached goods can show the SKU chips before the reply comes. They do not fill the
        // selection, so with several SKUs canSave() refuses until the reply or a tap does.
        _goodsDetail = CacheService::instance().queryGoodsDetailByMap(_spuId);
        loadGoodsDetail(_spuId);
    } else {
        // Without a browser there is no choice of SKUs; the empty selection makes _itemSkuIds()
        // use the SKU of the stock record.
        setSelectSkuIdList(std::nullopt);
    }
    fetchApi(skuId, spuId);
}

// The id is taken by value because the coroutine outlives the call: a reference to the caller's
// text could be gone after the wait.
QCoro::Task<> SellClearDetailLogic::loadGoodsDetail(QString spuId)
{
    QPointer<SellClearDetailLogic> self(this);
    const std::optional<GoodsSpuEntity> reply = co_await GoodsApi::instance().queryGoodsSpu(spuId);
    if (!self)
        co_return;
    if (!reply || !reply->detail) {
        AppToast::showToastCenter(Messages::text("tips_get_goods_detail_fail"));
        co_return;
    }
    // Starts with every SKU of the goods chosen, so the user takes away those the setting should
    // not reach.
    setSelectSkuIdList(reply->detail->skuList);
    if (!_closed)
        _goodsDetail = CacheService::instance().addGoodsDetailByMap(spuId, *reply->detail);
    _update();
}

QCoro::Task<> SellClearDetailLogic::fetchApi(QString skuId, QString spuId)
{
    QPointer<SellClearDetailLogic> self(this);
    // Runs before the request, so values of an earlier load are not left standing if this one
    // fails.
    resetData();
    const std::optional<QuerySkuStockInfoEntity> reply =
        co_await GoodsEditApi::instance().querySkuStockInfo(skuId, spuId);
    if (!self)
        co_return;
    if (reply) {
        _stockInfoEntity = reply;
        // A reply without a detail is treated as an empty record, so the defaults below fill the
        // form: the largest stock as daily amount, "0" as current stock and 05:00:00 as refill
        // time.
        const query_sku_stock_info::Detail record = reply->detail.value_or(query_sku_stock_info::Detail());
        _state.latestAutoLoadNum = record.latestAutoLoadNum ? sell_clear_stock::stockText(*record.latestAutoLoadNum)
                                                            : QString::number(sell_clear_stock::maxStock);
        _state.latestStockNum = record.latestStockNum ? sell_clear_stock::stockText(*record.latestStockNum) : QStringLiteral("0");
        _state.isAutoLoad = record.isAutoLoad;
        _state.isRegularReleaseStock = record.isRegularReleaseStock;
        _state.autoLoadTime = record.autoLoadTime.value_or(QStringLiteral("05:00:00"));
        _state.regularReleaseStockTime = record.regularReleaseStockTime;
    }
    // Outside the reply's branch, so that a failed load also leaves a release time to start from.
    if (!_state.regularReleaseStockTime)
        _state.regularReleaseStockTime = sell_clear_stock::nextHourText();
    _update();
}

void SellClearDetailLogic::setSelectSkuIdList(const std::optional<QList<goods_spu::SkuList>> &skus)
{
    _selectSkuIdList.clear();
    _hasZeroStockSku = false;
    if (skus)
        for (const goods_spu::SkuList &sku : *skus) {
            // A SKU without an id enters as an empty text, which canSave() later refuses. A SKU
            // without a stock number does not count as sold out; only a number equal to 0 does.
            _selectSkuIdList << sku.skuId.value_or(QString());
            if (sku.latestStockNum && entity::numberToDouble(*sku.latestStockNum) == 0.0)
                _hasZeroStockSku = true;
        }
    _update();
}

void SellClearDetailLogic::changeSelectSkuIdList(const QString &skuId)
{
    // removeOne() reports whether the id was there, which makes this a switch: with A and B
    // chosen, a tap on B leaves A, and a second tap adds B again.
    if (!_selectSkuIdList.removeOne(skuId))
        _selectSkuIdList << skuId;
    _update();
}

QVariantList SellClearDetailLogic::skuChips() const
{
    QVariantList out;
    // A single SKU leaves nothing to choose and gives no chips. canSave() relies on this empty
    // list to know that no choice is on screen.
    if (!_goodsDetail || !_goodsDetail->skuList || _goodsDetail->skuList->size() <= 1)
        return out;
    for (const goods_spu::SkuList &sku : *_goodsDetail->skuList) {
        const QString id = sku.skuId.value_or(QString());
        out << QVariantMap{{QStringLiteral("skuId"), id},
                           {QStringLiteral("name"), sku.skuName.value_or(QString())},
                           {QStringLiteral("chosen"), _selectSkuIdList.contains(id)}};
    }
    return out;
}

QStringList SellClearDetailLogic::packageNames() const
{
    if (!_stockInfoEntity || !_stockInfoEntity->detail)
        return {};
    return _stockInfoEntity->detail->packageStrList.value_or(QStringList());
}

QString SellClearDetailLogic::minimumSaleNote() const
{
    if (!_stockInfoEntity || !_stockInfoEntity->detail || !_stockInfoEntity->detail->saleMinNum || isPackage())
        return {};
    const query_sku_stock_info::Detail &d = *_stockInfoEntity->detail;
    if (isWeighed())
        return Messages::text("sellClear_startWeight") + QStringLiteral(":")
            + (d.saleMinWeight ? shortestDecimalText(*d.saleMinWeight) : QString()) + _unitName;
    // A minimum of 2 gives the label, a colon, 2 and the unit word.
    return Messages::text("sellClear_startNum") + QStringLiteral(":") + QString::number(*d.saleMinNum)
        + Messages::text("sellClear_unit_name");
}

bool SellClearDetailLogic::isPackage() const { return GoodsUtil::isPackageGood(_spuType); }

bool SellClearDetailLogic::isWeighed() const { return GoodsUtil::isWeightGood(_spuType); }

QString SellClearDetailLogic::releasePattern() const { return Messages::text("hc_text_yue_ri_time"); }

QList<std::optional<QString>> SellClearDetailLogic::_itemSkuIds() const
{
    QList<std::optional<QString>> out;
    for (const QString &id : _selectSkuIdList)
        out << id;
    // The result holds at least one entry. Before the stock record has arrived that entry is
    // empty, and canSave() refuses it.
    if (out.isEmpty())
        out << (_stockInfoEntity && _stockInfoEntity->detail ? _stockInfoEntity->detail->skuId : std::nullopt);
    return out;
}

bool SellClearDetailLogic::canSave() const
{
    if (_saving)
        return false;
    // With a SKU choice on screen the user's choice counts; an emptied one would fall back to the
    // default SKU, which nobody chose.
    if (!skuChips().isEmpty() && _selectSkuIdList.isEmpty())
        return false;
    // One missing id blocks the whole save, as the request carries all SKUs together.
    for (const std::optional<QString> &id : _itemSkuIds())
        if (!id || id->isEmpty())
            return false;
    return true;
}

void SellClearDetailLogic::submit() { submitSellClear(); }

void SellClearDetailLogic::release() { secureSellClear(); }

QCoro::Task<> SellClearDetailLogic::submitSellClear()
{
    QPointer<SellClearDetailLogic> self(this);
    hiddenNumkeyboardView();
    // The permission query may wait for a person, so the dialog can be gone when it returns; both
    // that and a refusal end here without a message.
    const bool granted = co_await StaffPermissionHelper::staffPermissionQuery(
        Messages::text("account_authorization_sellClearGoods"), StaffPermissionType::sellClearGoods);
    if (!self || !granted)
        co_return;
    // The release time matters for a total limit alone: setStockInfo() does not send it for a
    // daily one.
    if (_state.isRegularReleaseStock == Flag::yes && !_state.regularReleaseStockTime
        && _state.isAutoLoad == StockMode::total) {
        AppToast::showToastCenter(Messages::text("sellClear_pleaseSelectCancelSellTime"));
        co_return;
    }
    co_await setStockInfo(QString(StockSetType::save), _isProduct);
}

QCoro::Task<> SellClearDetailLogic::secureSellClear()
{
    QPointer<SellClearDetailLogic> self(this);
    hiddenNumkeyboardView();
    const bool granted = co_await StaffPermissionHelper::staffPermissionQuery(
        Messages::text("account_authorization_sellClearCancel"), StaffPermissionType::sellClearCancel);
    if (!self || !granted)
        co_return;
    SellCelarDialogs::ReleaseInputs inputs;
    inputs.isProduct = _isProduct;
    // The question works on this same controller, so the release uses the SKUs chosen in the stock
    // dialog.
    inputs.detailLogic = this;
    DialogUtils::present(SellCelarDialogs::release, inputs);
}

void SellClearDetailLogic::saveStock(const QString &stockType, bool isProduct) { setStockInfo(stockType, isProduct); }

QCoro::Task<bool> SellClearDetailLogic::setStockInfo(QString stockType, bool isProduct)
{
    QPointer<SellClearDetailLogic> self(this);
    // Checked again although the button may have been off: two taps can both be waiting for
    // permission, and the second must not send while the first is saving.
    if (_saving || !canSave())
        co_return false;
    hiddenNumkeyboardView();
    QList<query_sku_stock_info::Detail> items;
    // Every SKU gets its own item with the same settings: three chosen SKUs and a stock of 5 make
    // three items of 5 each.
    for (const std::optional<QString> &skuId : _itemSkuIds()) {
        query_sku_stock_info::Detail::Settings settings;
        // For any other type the settings stay empty and the item names just its SKU.
        if (stockType == StockSetType::save) {
            settings.latestStockNum = sell_clear_stock::typedNumber(_state.latestStockNum);
            // The two modes exclude each other: a daily limit sends its refill amount and time, a
            // total limit its release settings. What the form still holds for the other mode is
            // left out.
            if (_state.isAutoLoad == StockMode::daily) {
                settings.isAutoLoad = _state.isAutoLoad;
                settings.latestAutoLoadNum = sell_clear_stock::typedNumber(_state.latestAutoLoadNum);
                settings.autoLoadTime = _state.autoLoadTime;
            } else {
                // A record without a mode is saved as a total: the section the user saw.
                settings.isAutoLoad = _state.isAutoLoad.value_or(QString(StockMode::total));
                settings.isRegularReleaseStock = _state.isRegularReleaseStock;
                if (_state.isRegularReleaseStock == Flag::yes)
                    settings.regularReleaseStockTime = _state.regularReleaseStockTime;
            }
        }
        items << query_sku_stock_info::Detail(skuId, std::move(settings));
    }
    const RequestSetStockInfoEntity request(stockType, std::move(items));
    const QString body = requestSetStockInfoEntityToJson(request);
    // Set before the wait and announced at once, so that canSave() turns false for the view while
    // the request runs.
    _saving = true;
    _update();
    const auto reply = co_await GoodsEditApi::instance().setStockInfo(body);
    // The dialog may have been destroyed meanwhile; the result is still returned, but no member is
    // touched.
    if (!self)
        co_return bool(reply);
    _saving = false;
    _update();
    // After a failure the dialog stays open with its entries, and as _saving is cleared the user
    // can try again.
    if (!reply)
        co_return false;
    Q_EMIT closeRequested();
    AppToast::showToastCenter(Messages::text(stockType == StockSetType::save ? "sellClear_sellClearSuccess"
                                                                             : "sellClear_secureSellclearSuccess"));
    if (!isProduct) {
        // Looks the page up with find() and not with SellClearLogic::to(), which would register a
        // controller when none exists. The refresh keeps the page's content visible while it
        // loads.
        if (SellClearLogic *page = qobject_cast<SellClearLogic *>(
                ControllerRegistry::instance().find(QString::fromLatin1(SellClearLogic::typeName))))
            page->fetchApi(true);
    } else if (!_spuId.isEmpty()) {
        // The check comes first, so that to() is asked only when a browser is registered. It then
        // reloads this one goods item and not its whole list.
        if (CommonUtils::isRegisteredListGoodsSpuController())
            if (ListGoodsSpuController *browser = ListGoodsSpuController::to())
                browser->getNewGoodsListSpu({_spuId});
        // The fast-food browser is no ListGoodsSpuController: it hears of the save.
        EventBusUtil::fire(GoodsStockSaved(_spuId));
    }
    co_return true;
}

#include "moc_sell_clear_detail_logic.cpp"
