/*
 * Runs the temporary goods dialog from loading its choices to putting the finished goods in a
 * cart. onInit starts three independent loads, whose replies stay in memory so that a row index
 * from the view can be turned back into an id. The setters collect the typed and chosen values,
 * and createGoods checks them, creates the goods on the server, reads it back and builds the cart
 * line. The id of a created goods is held until its read-back succeeds, and changes to values sent
 * at creation discard it. Coroutines check a guarded pointer to the controller after waiting,
 * because the dialog may be gone by then.
 */
#include "module/temp_goods/add_temp_product_logic.h"

#include "module/temp_goods/custom_num_dialog_state.h"
#include "pub/entity/codes/goods_group_type.h"
#include "pub/widget/navigation/controller_registry.h"
#include "intl/messages.h"
#include "module/config/cart_ports.h"
#include "module/config/init_goods_detail.h"
#include "module/options/options_weight_specification_practice_body_state.h"
#include "module/temp_goods/cashier_dialog_utils.h"
#include "net/repository/device_api.h"
#include "net/repository/goods_api.h"
#include "net/repository/goods_edit_api.h"
#include "net/repository/stall_api.h"
#include "pub/ext/string_ext.h"
#include "pub/get_logic/local_remark_logic.h"
#include "pub/log/log_work.h"
#include "pub/log/unset_seam_log.h"
#include "pub/manager/shop_manager.h"
#include "module/config/cart_dialog_calls.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "utils/app_toast.h"
#include "utils/decimal_utils.h"
#include "utils/key_board_utils.h"
#include "pub/entity/goods/create_goods_entity.h"

namespace {

void tempLog(const QString &text) { LogWork::writeLog(text, LogErrorType::logic); }

} // namespace

void AddTempProductLogic::registerType()
{
    ControllerRegistry::registerOnce<AddTempProductLogic>();
}

AddTempProductLogic *AddTempProductLogic::to()
{
    return qobject_cast<AddTempProductLogic *>(ControllerRegistry::instance().find(QString::fromLatin1(typeName)));
}

AddTempProductLogic::AddTempProductLogic(QObject *parent) : QObject(parent) {}

void AddTempProductLogic::onInit()
{
    // The selector controllers must exist before the loads start, since listGoodsUnit writes its
    // preselected unit into one of them. They are children of this object and are destroyed with
    // it.
    _groupController = new SelectedMenuController(this);
    _unitController = new SelectedMenuController(this);
    _stallController = new SelectedMenuController(this);
    listStall();
    listGoodsUnit();
    listGoodsGroup();
}

void AddTempProductLogic::presetGroup(const QString &groupId, const QString &groupName, const QString &groupType)
{
    if (groupType != GoodsGroupType::temporaryGoods)
        return;
    _groupId = groupId;
    _groupName = groupName;
    Q_EMIT groupList();
}

void AddTempProductLogic::onClose()
{
    KeyBoardUtils::closeKeyBoard();
    // Dropping the callback also releases what it captured, and a createGoods still waiting for
    // the server then finds nothing to call at its end.
    closeDialog = {};
}

// ---- the three lists -----------------------------------------------------------------------------------

QCoro::Task<> AddTempProductLogic::listGoodsGroup()
{
    // The controller can be destroyed while the request is pending. The pointer then turns null,
    // and no member may be touched after the wait without checking it.
    QPointer<AddTempProductLogic> self(this);
    const std::optional<ListGoodsGroupEntity> reply = co_await GoodsApi::instance().listGoodsGroup();
    if (!self || !reply)
        co_return;
    // The whole reply is kept because updateGroupId looks up the id by row index. The name list
    // must therefore match it row for row, which is why a missing name is added as an empty text
    // and not skipped.
    _groupReply = *reply;
    _groupNameList.clear();
    if (_groupReply.rows)
        for (const list_goods_group::Rows &row : *_groupReply.rows)
            _groupNameList << row.groupName.value_or(QString());
    Q_EMIT groupList();
}

QCoro::Task<> AddTempProductLogic::listGoodsUnit()
{
    QPointer<AddTempProductLogic> self(this);
    const std::optional<qint64> anyUnitType;
    const std::optional<ListGoodsUnitEntity> reply = co_await GoodsApi::instance().listGoodsUnit(anyUnitType);
    if (!self || !reply)
        co_return;
    _unitReply = *reply;
    _unitNameList.clear();
    const QString pieces = Messages::text("pieces");
    if (_unitReply.rows)
        for (const list_goods_unit::Rows &row : *_unitReply.rows) {
            // The piece unit is preselected, so the user need not choose a unit for ordinary
            // goods. If no row carries that name, no unit is set here and createGoods asks for
            // one.
            if (row.unitName == pieces) {
                _unitName = row.unitName;
                _goodsUnitId = row.unitId;
                if (_unitController)
                    _unitController->setSelectedListText({pieces});
            }
            _unitNameList << row.unitName.value_or(QString());
        }
    Q_EMIT unitList();
}

QCoro::Task<> AddTempProductLogic::listStall()
{
    QPointer<AddTempProductLogic> self(this);
    // Kitchen and label stalls.
    const std::optional<QStringList> types = QStringList{QStringLiteral("1"), QStringLiteral("2")};
    const std::optional<QString> anyType;
    const std::optional<ListStallEntity> reply = co_await StallApi::instance().listStall(anyType, types, true);
    if (!self)
        co_return;
    // A failed reply empties the stall list here, whereas the group and unit loads keep what they
    // had.
    _stallList = reply && reply->rows ? *reply->rows : QList<StallInfo>();
    _stallNameList.clear();
    for (const StallInfo &stall : _stallList)
        _stallNameList << stall.stallName.value_or(QString());
    Q_EMIT stallList();
}

// ---- choices and typed values -------------------------------------------------------------------------

void AddTempProductLogic::setName(const QString &name)
{
    // Writing the same name again must not count as an edit, or it would discard the id of a goods
    // that still waits for its read-back.
    if (_name == name)
        return;
    _name = name;
    _forgetCreated();
    Q_EMIT nameChanged();
}

void AddTempProductLogic::updateGroupId(int index)
{
    // Covers a tap before the reply has arrived as well as an index such as -1 for no selection.
    if (!_groupReply.rows || index < 0 || index >= _groupReply.rows->size())
        return;
    const list_goods_group::Rows &row = _groupReply.rows->at(index);
    _groupId = row.groupId;
    _groupName = row.groupName;
    if (_groupController)
        _groupController->setSelectedListText({_groupName.value_or(QString())});
    _forgetCreated();
    Q_EMIT groupList();
}

void AddTempProductLogic::updateGoodsUnitId(int index)
{
    if (!_unitReply.rows || index < 0 || index >= _unitReply.rows->size())
        return;
    const list_goods_unit::Rows &row = _unitReply.rows->at(index);
    _goodsUnitId = row.unitId;
    _unitName = row.unitName;
    if (_unitController)
        _unitController->setSelectedListText({_unitName.value_or(QString())});
    _forgetCreated();
    Q_EMIT unitList();
}

void AddTempProductLogic::updateStall(int index)
{
    if (index < 0 || index >= _stallList.size())
        return;
    const StallInfo &stall = _stallList.at(index);
    const QString id = stall.stallId.value_or(QString());
    // A tap toggles the stall. The ids and the names are parallel lists, so both are changed at
    // the same position: choosing A, then B, then A again leaves only B in each.
    const qsizetype at = _printArea.indexOf(id);
    if (at >= 0) {
        _printArea.removeAt(at);
        _chosenStallNames.removeAt(at);
    } else {
        _printArea << id;
        _chosenStallNames << stall.stallName.value_or(QString());
    }
    if (_stallController)
        _stallController->setSelectedListText(_chosenStallNames);
    _forgetCreated();
    Q_EMIT stallList();
}

void AddTempProductLogic::updateSalePrice(const QString &fen)
{
    _salePrice = fen;
    _forgetCreated();
    Q_EMIT salePrice();
}

void AddTempProductLogic::updateSalePriceYuan(const QString &yuan)
{
    // The dialog works in yuan and the controller in fen, so 12.5 yuan becomes 1250 fen. The
    // multiplication works on decimal texts and avoids binary rounding.
    updateSalePrice(multiplyDecStr(yuan, QStringLiteral("100")));
}

void AddTempProductLogic::updateskuNum(const QString &text)
{
    _skuNum = text;
    // A decimal point marks the goods as weighed, so "1.5" tries to move the unit from pieces to
    // jin, while "2" leaves it alone. The number is not part of the creation request, so changing
    // it alone keeps an already created goods.
    if (text.contains(QLatin1Char('.')))
        changeWeightUnit();
    Q_EMIT skuNumChanged();
}

void AddTempProductLogic::changeWeightUnit()
{
    // Only the piece unit is replaced; a unit the user picked, such as a box, stays. Nothing can
    // be replaced before the units have loaded.
    if (_unitName != Messages::text("pieces") || !_unitReply.rows)
        return;
    const QString jin = QStringLiteral("斤");
    bool found = false;
    for (const list_goods_unit::Rows &row : *_unitReply.rows)
        if (row.unitName == jin) {
            _unitName = row.unitName;
            _goodsUnitId = row.unitId;
            found = true;
        }
    // When the shop has no jin unit, the piece unit remains selected and the created id is kept.
    if (!found)
        return;
    if (_unitController)
        _unitController->setSelectedListText({jin});
    _forgetCreated();
    Q_EMIT unitList();
}

void AddTempProductLogic::updateRemark(const QString &text)
{
    // A second tap on the same preset takes it off again. Remarks travel only on the cart line, so
    // no remark setter forgets the created goods.
    const qsizetype at = _remarkList.indexOf(text);
    if (at >= 0)
        _remarkList.removeAt(at);
    else
        _remarkList << text;
    Q_EMIT remark();
}

void AddTempProductLogic::updateCustomSingleRemark(const QString &text)
{
    _customRemark = text;
    Q_EMIT remark();
}

void AddTempProductLogic::clearCustomSingleRemark()
{
    _customRemark.reset();
    Q_EMIT remark();
}

QString AddTempProductLogic::getRemark()
{
    if (_customRemark)
        _remarkList << *_customRemark;
    return _remarkList.join(QLatin1Char(','));
}

// ---- what the rows show ---------------------------------------------------------------------------------

QString AddTempProductLogic::chosenStallText() const
{
    // Without this check an empty choice would show as a pair of brackets.
    if (_chosenStallNames.isEmpty())
        return {};
    return QStringLiteral("[") + _chosenStallNames.join(QStringLiteral(", ")) + QStringLiteral("]");
}

QString AddTempProductLogic::salePriceText() const
{
    return _salePrice ? StringExt::formatMoney(_salePrice) : QString();
}

QVariantList AddTempProductLogic::remarkPresets() const
{
    QVariantList out;
    for (const ShopRemarks &preset : LocalRemarkLogic::to()->goodsRemarkList()) {
        const QString text = preset.remark.value_or(QString());
        // Whether a preset is chosen is worked out at each read by comparing texts, so the view
        // has to read the list again after the remark signal.
        out << QVariantMap{{QStringLiteral("remark"), text}, {QStringLiteral("chosen"), _remarkList.contains(text)}};
    }
    return out;
}

// ---- the number dialogs ---------------------------------------------------------------------------------

void AddTempProductLogic::editSalePrice()
{
    KeyBoardUtils::closeKeyBoard();
    _editSalePrice();
}

void AddTempProductLogic::editSkuNum()
{
    KeyBoardUtils::closeKeyBoard();
    _editSkuNum();
}

QCoro::Task<> AddTempProductLogic::_editSalePrice()
{
    QPointer<AddTempProductLogic> self(this);
    const QString current = salePriceText();
    const QString mode = CustomNumMode::price;
    const QString title = Messages::text("product_price");
    const std::optional<QString> typed = co_await CashierDialogUtils::showCustomNumDialog(mode, current, title);
    // A cancelled dialog gives no value and leaves the price as it was.
    if (self && typed)
        self->updateSalePriceYuan(*typed);
}

QCoro::Task<> AddTempProductLogic::_editSkuNum()
{
    QPointer<AddTempProductLogic> self(this);
    const QString current = _skuNum;
    const QString mode = CustomNumMode::quantity;
    const QString title = Messages::text("buy_num");
    const std::optional<QString> typed = co_await CashierDialogUtils::showCustomNumDialog(mode, current, title);
    // Going through updateskuNum makes a typed decimal switch the unit as well.
    if (self && typed)
        self->updateskuNum(*typed);
}

void AddTempProductLogic::askCustomRemark(QQuickItem *anchor)
{
    // The lambda captures nothing and takes both pointers as parameters. Parameters are copied
    // into the coroutine's own frame, while captures would vanish with the temporary lambda at the
    // first suspension.
    [](QPointer<AddTempProductLogic> self, QPointer<QQuickItem> item) -> QCoro::Task<> {
        CartDialogCalls::RemarkQuestion question;
        question.anchor = item;
        question.alignment = Qt::AlignTop | Qt::AlignHCenter;
        const std::optional<QString> text = co_await CartDialogCalls::remark(std::move(question));
        // An empty answer keeps the earlier remark; removing it goes through
        // askDeleteCustomRemark.
        if (self && text && !text->isEmpty())
            self->updateCustomSingleRemark(*text);
    }(QPointer<AddTempProductLogic>(this), QPointer<QQuickItem>(anchor));
}

void AddTempProductLogic::askDeleteCustomRemark()
{
    // The confirmation can be answered after the controller is gone, so the callback holds a
    // guarded pointer instead of a bare one.
    QPointer<AddTempProductLogic> self(this);
    DialogUtils::showSampleAlertDialog(Messages::text("confirmDelete"), std::nullopt,
                                       [self] {
                                           if (self)
                                               self->clearCustomSingleRemark();
                                       },
                                       std::nullopt, std::nullopt);
}

// ---- creating the goods ---------------------------------------------------------------------------------

QCoro::Task<> AddTempProductLogic::createGoods(bool isFromQuickMeal)
{
    // A second tap while a request is running is ignored, otherwise it could create the goods
    // twice. Each exit after the flag is set must clear it if the controller still exists, or the
    // button stays dead.
    if (_isCreating)
        co_return;
    // The checks run before the flag is set, so they can return without cleaning up. The first
    // missing value is reported alone, and a missing group is not reported at all: it goes out as
    // null.
    if (_name.isEmpty()) {
        AppToast::showToast(Messages::text("tips_dishes_name"));
        co_return;
    }
    if (!_salePrice) {
        AppToast::showToast(Messages::text("tips_dishes_price"));
        co_return;
    }
    if (_chosenStallNames.isEmpty()) {
        AppToast::showToast(Messages::text("tips_selected_stall"));
        co_return;
    }
    if (!_unitName) {
        AppToast::showToast(Messages::text("tips_selected_unit"));
        co_return;
    }
    QPointer<AddTempProductLogic> self(this);
    _isCreating = true;
    // An id left by an earlier tap whose read-back failed skips the creation and goes straight to
    // the query.
    std::optional<QString> spuId = _createdSpuId;
    if (!spuId) {
        // The name goes out only as a JSON string value, exactly as typed.
        nlohmann::ordered_json body;
        body["spuName"] = _name.toStdString();
        body["groupId"] = _groupId ? nlohmann::ordered_json(_groupId->toStdString()) : nlohmann::ordered_json(nullptr);
        body["goodsUnitId"] = _goodsUnitId ? nlohmann::ordered_json(_goodsUnitId->toStdString()) : nlohmann::ordered_json(nullptr);
        // The nested braces build an array with one object in it: a price of 1250 gives
        // [{"salePrice":"1250"}], with the amount as text.
        body["salePropertyList"] = nlohmann::ordered_json::array({{{"salePrice", _salePrice->toStdString()}}});
        nlohmann::ordered_json area = nlohmann::ordered_json::array();
        for (const QString &id : _printArea)
            area.push_back(id.toStdString());
        body["printArea"] = area;
        body["spuType"] = "4";
        body["status"] = "1";
        body["isPrint"] = "1";
        const std::optional<CreateGoodsEntity> created =
            co_await GoodsEditApi::instance().createGoods(std::move(body), true);
        if (!self)
            co_return;
        // Without an id there is nothing to read back. No id is stored, so the next tap sends the
        // creation again.
        if (!created || !created->detail || created->detail->isEmpty()) {
            _isCreating = false;
            co_return;
        }
        spuId = created->detail;
        // Stored before the query is sent, so that a failed query still leaves the id for the next
        // tap.
        _createdSpuId = spuId;
    }
    const std::optional<GoodsSpuEntity> read = co_await GoodsApi::instance().queryGoodsSpu(spuId);
    if (!self)
        co_return;
    // _lineOf dereferences the detail and its sku list and takes the first entry unchecked, so an
    // empty list has to be stopped here.
    if (!read || !read->detail || !read->detail->skuList || read->detail->skuList->isEmpty()) {
        // The goods exists on the server; the next tap reads it back instead of creating another.
        tempLog(QStringLiteral("临时菜创建后查询失败, spuId: ") + spuId.value_or(QString()));
        _isCreating = false;
        co_return;
    }
    const GoodsInfo line = _lineOf(*read->detail);
    // The goods is complete now; without the reset a later tap would reuse it instead of creating
    // a new one.
    _createdSpuId.reset();
    _toCart(line, isFromQuickMeal);
    // The flag is cleared before the callback because closing the dialog may destroy this
    // controller, and no member is used after that call.
    _isCreating = false;
    if (closeDialog)
        closeDialog();
}

GoodsInfo AddTempProductLogic::_lineOf(const GoodsSpuEntityDetail &detail)
{
    const bool weighed = _skuNum.contains(QLatin1Char('.'));
    const goods_spu::SkuList &sku = detail.skuList->first();
    GoodsInfo line;
    line.skuId = sku.skuId;
    line.skuName = detail.spuName;
    line.spuId = detail.spuId;
    line.groupId = detail.groupId;
    // A weighed goods counts as one item and carries its amount in the weight: "2.5" gives num 1
    // and weight 2.5, while "3" gives num 3 and weight 0. A whole number that cannot be parsed
    // gives 0.
    line.num = weighed ? 1 : StringExt::toInt(_skuNum).value_or(0);
    // The price comes from what was typed, not from the goods read back.
    line.price = StringExt::toInt(_salePrice).value_or(0);
    line.spuType = weighed ? QStringLiteral("2") : QStringLiteral("0");
    line.goodsWeight = 0.0;
    if (weighed) {
        // The typed number to three decimals, halves away from zero, exactly.
        const qint64 micro = std::max<qint64>(WeighDecimal::micro(_skuNum).value_or(0), 0);
        // For "1.2345" the 1234500 millionths plus 500 make 1235000, and the integer division by
        // 1000 leaves 1235 thousandths, so the weight is 1.235. Adding half a step rounds
        // correctly only because negative values were raised to 0 before.
        line.goodsWeight = StringExt::toDouble(WeighDecimal::thousandthsText((micro + 500) / 1000));
    }
    line.unitName = detail.unitName;
    line.spuImage = detail.spuImageUrl;
    line.remark = getRemark();
    line.languageSkuName = detail.languageSpuName;
    line.multiSkuLanguageList = sku.multiSkuLanguageList;
    line.multiSpuLanguageList = detail.multiSpuLanguageList;
    line.isFixedPrice = detail.isFixedPrice;
    return line;
}

void AddTempProductLogic::_toCart(const GoodsInfo &line, bool isFromQuickMeal)
{
    // The shop's mode decides first: outside fast food the line goes to the dine-in cart, whatever
    // isFromQuickMeal says. In fast food that flag picks between the quick meal trolley and the
    // pay-first cart.
    if (ShopManager::instance()._shopBusinessModeType != ShopBusinessModeType::fastFood) {
        DineInCartPort *cart = CartPorts::dineIn();
        // The cart is reached through a port that may not be set. The line is then not added and
        // the gap is only logged, while createGoods carries on and closes the dialog.
        if (!cart) {
            UnsetSeamLog::once(QStringLiteral("AddTempProductLogic: dine-in cart"));
            return;
        }
        cart->addGoodsToCart(line);
        return;
    }
    if (isFromQuickMeal) {
        InitGoodsDetail::addGoodsInfoToShoppingTrolley(line);
        return;
    }
    PayFirstCartPort *cart = SellingCartPorts::payFirst();
    if (!cart) {
        UnsetSeamLog::once(QStringLiteral("PayFirstCartPort"));
        return;
    }
    cart->addGoodsList(line);
}

#include "moc_add_temp_product_logic.cpp"
