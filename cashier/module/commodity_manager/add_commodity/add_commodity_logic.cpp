/*
 * Runs the goods editor, for new goods and for changes to existing ones. open keeps the id and,
 * when there is one, starts queryGoodsDetail, which fills _state and the text fields, mostly
 * through the setters. Typed text enters through the input methods, which parse it and hand the
 * value to a setter; a setter writes _state and, with few exceptions, announces a key. save
 * gathers _state into one request, sends it through createGoods or modifyGoods and has the goods
 * lists refreshed. The network steps are coroutines, so this object may be gone after an await.
 */
#include "module/commodity_manager/add_commodity/add_commodity_logic.h"

#include "intl/messages.h"
#include "module/cashier/list_goods_spu_controller.h"
#include "module/commodity_manager/add_commodity/pinyin_initials.h"
#include "module/commodity_manager/add_commodity/stock_edit_dialog_hooks.h"
#include "module/commodity_manager/commodity_manager_dialogs.h"
#include "module/commodity_manager/commodity_manager_main/logic/commodity_manager_main_logic.h"
#include "net/repository/device_api.h"
#include "net/repository/goods_api.h"
#include "net/repository/goods_edit_api.h"
#include "pub/entity/codes/spu_type.h"
#include "pub/entity/goods/create_goods_entity.h"
#include "pub/entity/goods/goods_spu_entity.h"
#include "pub/entity/goods/query_goods_detail_entity.h"
#include "pub/ext/int_formating.h"
#include "pub/provider/currency_symbol.h"
#include "pub/service/cache_service.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "pub/widget/navigation/app_navigator.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"
#include "utils/decimal_utils.h"
#include "utils/number_input_limit.h"

#include <QPointer>

namespace {
// The usual decimal text of a value, "null" for none: a field is rewritten only when its text
// differs from this, so that what the user is typing is not disturbed.
QString valueText(const std::optional<qint64> &value) { return value ? QString::number(*value) : QStringLiteral("null"); }
// "null" differs from an empty field, so a setter given no value still reaches its rewrite:
// setSpuBoxNum without a value finds "" unequal to "null" and writes "1".
QString valueText(const std::optional<QString> &value) { return value ? *value : QStringLiteral("null"); }

// A real number as its usual decimal text; a whole number keeps a point and a zero ("1.0").
QString realText(double value) { return QString::fromStdString(entity::Json(value).dump()); }

QString numberText(const entity::Number &number)
{
    if (const qint64 *whole = std::get_if<qint64>(&number))
        return QString::number(*whole);
    return realText(std::get<double>(number));
}

QString joined(const QStringList &names) { return names.join(QLatin1Char(',')); }

// An optional text as a QML value: undefined when absent.
QVariant orUndefined(const std::optional<QString> &text) { return text ? QVariant(*text) : QVariant(); }
QVariant orUndefined(const std::optional<qint64> &value) { return value ? QVariant(*value) : QVariant(); }

// Reads a decimal with a point whatever the system's locale: " 1.5 " gives 1.5, while "1,5", "abc"
// and an empty text give none.
std::optional<double> decimalOf(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

void toastCenter(const char *key) { AppToast::showToastCenter(Messages::text(key)); }
} // namespace

AddCommodityLogic::AddCommodityLogic(QObject *parent)
    : QObject(parent), _state(this)
{
}

// onClose may have run before, so _state.close() can be called a second time from here.
AddCommodityLogic::~AddCommodityLogic() { onClose(); }


// The one way this class writes to a text field. It does nothing once the state is closed, which
// matters for work that ends late, and it leaves a field alone that already shows the text.
void AddCommodityLogic::setFieldText(TextEditingController *field, const QString &text)
{
    if (!_state.isClosed() && field->text() != text)
        field->setText(text);
}

// ---- setters ----

void AddCommodityLogic::setName(const QString &name)
{
    _state.name = name;
    // Each new name replaces the code, a hand-typed one included. queryGoodsDetail therefore sets
    // the stored code after the name.
    aotoPingyinCode(name);
    update(QStringLiteral("name"));
}

// Upper-cases the initials and then drops what is not an ASCII letter or digit, so a code "nc-1"
// ends as "NC1". An empty name gives an empty code. Field and state are both written, since
// setSpuPinyinCode touches the state only.
void AddCommodityLogic::aotoPingyinCode(const QString &name)
{
    static const QRegularExpression notAlphanumeric(QStringLiteral("[^a-zA-Z0-9]"));
    QString code = name.isEmpty() ? QString() : PinyinInitials::of(name).toUpper();
    code.remove(notAlphanumeric);
    setFieldText(_state.spuPinyinCodeController, code);
    setSpuPinyinCode(code);
}

void AddCommodityLogic::setSpuPinyinCode(const QString &code)
{
    _state.spuPinyinCode = code;
    update(QStringLiteral("spuPinyinCode"));
}

void AddCommodityLogic::setDescription(const QString &description)
{
    _state.description = description;
    update(QStringLiteral("description"));
}

void AddCommodityLogic::setGroupId(const QString &groupId, const QString &groupName)
{
    _state.groupId = groupId;
    _state.groupName = groupName;
    update(QStringLiteral("groupId"));
}

void AddCommodityLogic::setGoodsUnitId(const QString &goodsUnitId, const QString &goodsUnitName)
{
    _state.goodsUnitId = goodsUnitId;
    _state.goodsUnitName = goodsUnitName;
    update(QStringLiteral("goodsUnitId"));
}

// isChange tells a choice made in the editor from a type being loaded: only a choice drops the
// unit, because a loaded unit already belongs to the loaded type.
void AddCommodityLogic::setSpuType(qint64 type, bool isChange)
{
    _state.spuType = type;
    // Units are of one kind (counted or weighed): a change of type drops the chosen one.
    if (_state.goodsUnitName && isChange) {
        _state.goodsUnitId.clear();
        _state.goodsUnitName.reset();
        update(QStringLiteral("goodsUnitId"));
    }
    update(QStringLiteral("spuType"));
    if (_state.saleMaxNumController->text().isEmpty())
        update(QStringLiteral("saleMaxNum"));
    // Weighed goods always have exactly one variant.
    if (type == AddCommodityState::weighedType && _state.isVariousSpec) {
        // The list is cut to one fresh variant before isVariousSpec(false) runs. With several
        // variants still in it, that call would refill from spec0 the fields that specClear has
        // just emptied.
        _state.salePropertyList = {RequestSaleProperty(0)};
        specClear();
        isVariousSpec(false);
    }
}

void AddCommodityLogic::setStatus(int status)
{
    _state.status = status;
    update(QStringLiteral("status"));
}

void AddCommodityLogic::setPrint(int isPrint)
{
    _state.isPrint = isPrint;
    update(QStringLiteral("isPrint"));
}

void AddCommodityLogic::setShowInPhone(int isShowInPhone)
{
    _state.isShowInPhone = isShowInPhone;
    update(QStringLiteral("isShowInPhone"));
}

void AddCommodityLogic::setChangeDiscount(int changeDiscount)
{
    _state.changeDiscount = changeDiscount;
    update(QStringLiteral("changeDiscount"));
}

void AddCommodityLogic::setIsVariablePrice(const std::optional<QString> &value)
{
    _state.isVariablePrice = value;
    // The key differs from the member's name, so a listener has to match exactly this spelling.
    update(QStringLiteral("ChangeIsVariablePrice"));
}

void AddCommodityLogic::setIsFixedPrice(const QString &value)
{
    _state.isFixedPrice = value;
    update(QStringLiteral("isFixedPrice"));
}

void AddCommodityLogic::setSpuTags(const QStringList &ids, const QStringList &names)
{
    _state.spuTags = ids;
    _state.spuTagNames = joined(names);
    update(QStringLiteral("spuTags"));
}

// Takes the names already joined, unlike setSpuTags, which joins them itself.
void AddCommodityLogic::setPrintArea(const QStringList &ids, const QString &names)
{
    _state.printArea = ids;
    _state.printAreaNames = names;
    update(QStringLiteral("printArea"));
}

void AddCommodityLogic::setBoxId(const QString &boxId, const QString &boxName)
{
    _state.boxId = boxId;
    _state.boxName = boxName;
    // A chosen box needs a count, so a missing one becomes "1"; a count already entered is kept.
    if (!_state.spuBoxNum)
        setSpuBoxNum(QStringLiteral("1"));
    update(QStringLiteral("boxId"));
}

void AddCommodityLogic::setSpuBoxNum(const std::optional<QString> &value)
{
    _state.spuBoxNum = value;
    // An emptied box count shows "1" again at once; the count itself stays absent.
    if (_state.spuBoxNumController->text() != valueText(value))
        setFieldText(_state.spuBoxNumController, value.value_or(QStringLiteral("1")));
    update(QStringLiteral("spuBoxNum"));
}

void AddCommodityLogic::setSaleMinNum(std::optional<qint64> value)
{
    _state.saleMinNum = value;
    // The field is rewritten only if it differs from the plain number: for 12 a field "12" stays,
    // and "012" becomes "12". Without a value the field is emptied.
    if (_state.saleMinNumController->text() != valueText(value))
        setFieldText(_state.saleMinNumController, value ? QString::number(*value) : QString());
    update(QStringLiteral("saleMinNum"));
}

void AddCommodityLogic::setSaleMaxNum(std::optional<qint64> value)
{
    _state.saleMaxNum = value;
    if (_state.saleMaxNumController->text() != valueText(value))
        setFieldText(_state.saleMaxNumController, value ? QString::number(*value) : QString());
    update(QStringLiteral("saleMaxNum"));
}

void AddCommodityLogic::setSaleMinWeight(const std::optional<QString> &text)
{
    // A typed weight is read when the goods is saved; only an emptied one is dropped here.
    if (!text || text->isEmpty())
        _state.saleMinWeight.reset();
    // While the user types, the text comes from this very field and equals it, so an unfinished
    // "1." is not disturbed.
    if (_state.saleMinNumController->text() != valueText(text))
        setFieldText(_state.saleMinNumController, text.value_or(QString()));
    // Weight and count share one field and therefore one key.
    update(QStringLiteral("saleMinNum"));
}

// An empty text is no number either and returns early; only a call without a text empties the
// field.
void AddCommodityLogic::setSaleMaxWeight(const std::optional<QString> &text)
{
    // Weighed goods keep no maximum; a text that is no number changes nothing.
    if (text && !decimalOf(*text))
        return;
    if (_state.saleMaxNumController->text() != valueText(text))
        setFieldText(_state.saleMaxNumController, text.value_or(QString()));
    update(QStringLiteral("saleMaxNum"));
}

// No list and an empty list stay distinct in the state, though both give an empty name text and
// are sent as an empty list. A group without a name still takes its place between the commas.
void AddCommodityLogic::setAttach(const std::optional<QList<RequestAttachSpu>> &groups)
{
    _state.attachSpuList = groups;
    QStringList names;
    for (const RequestAttachSpu &g : groups.value_or(QList<RequestAttachSpu>()))
        names << g.attachGroupName.value_or(QString());
    _state.attachGroupNames = joined(names);
    update(QStringLiteral("attach"));
}

void AddCommodityLogic::setMethod(const std::optional<QList<RequestMethodGroup>> &groups)
{
    _state.methodGroupList = groups;
    QStringList names;
    for (const RequestMethodGroup &g : groups.value_or(QList<RequestMethodGroup>()))
        names << g.methodGroupName.value_or(QString());
    _state.methodGroupNames = joined(names);
    update(QStringLiteral("method"));
}

// The sale and VIP price setters write the variant and announce nothing, so a caller that needs a
// redraw has to announce it itself.
void AddCommodityLogic::setSalePrice(qint64 fen) { _state.spec0().salePrice = fen; }

void AddCommodityLogic::setVipPrice(std::optional<qint64> fen) { _state.spec0().vipPrice = fen; }

void AddCommodityLogic::setCrossedPrice(std::optional<qint64> fen)
{
    _state.spec0().crossedPrice = fen;
    // The crossed-out price goes out under the VIP price's key; there is no key of its own here.
    update(QStringLiteral("vipPrice"));
}

void AddCommodityLogic::setBarcode(const std::optional<QString> &barcode)
{
    _state.spec0().skuBarcode = barcode;
    update(QStringLiteral("barcode"));
}

// Copies the stock settings alone, so the variant's prices, name and barcode stay as they are. The
// dialog's result can thus be passed in as a whole variant.
void AddCommodityLogic::setStockNum(const RequestSaleProperty &stock)
{
    RequestSaleProperty &spec = _state.spec0();
    spec.isAutoLoad = stock.isAutoLoad;
    spec.latestStockNum = stock.latestStockNum;
    spec.latestAutoLoadNum = stock.latestAutoLoadNum;
    spec.isRegularReleaseStock = stock.isRegularReleaseStock;
    // The release time is kept only while regular release is on, so that a time left over from an
    // earlier setting is not sent.
    if (stock.isRegularReleaseStock == AddCommodityState::textOn)
        spec.regularReleaseStockTime = stock.regularReleaseStockTime;
    else
        spec.regularReleaseStockTime.reset();
    spec.autoLoadTime = stock.autoLoadTime;
    update(QStringLiteral("latestStockNum"));
}

void AddCommodityLogic::setVariousSpec(const QList<RequestSaleProperty> &specs)
{
    // The variants editor always hands over at least one; an empty list would leave no variant.
    if (specs.isEmpty())
        return;
    _state.salePropertyList = specs;
    update(QStringLiteral("variousSpec"));
    // Turning the mode on never shortens the list, so the variants just stored stay whole.
    if (!_state.isVariousSpec)
        isVariousSpec(true);
    // One variant always means single-variant mode.
    if (specs.size() == 1) {
        // The flag is set directly, and setSpecText is called by hand: isVariousSpec(false)
        // refreshes the fields only for a list longer than one.
        _state.isVariousSpec = false;
        setSpecText();
        update(QStringLiteral("spec"));
    }
}

// Switches between one and several variants. Going back to one keeps the first variant and drops
// the others for good: of three variants, the second and third are gone from the state, and the
// single-variant fields show the first.
void AddCommodityLogic::isVariousSpec(bool various)
{
    _state.isVariousSpec = various;
    if (!various && _state.salePropertyList.size() > 1) {
        setSpecText();
        _state.salePropertyList = {_state.salePropertyList.first()};
    }
    update(QStringLiteral("spec"));
}

// Copies the spec0 variant into the four single-variant fields. It is needed after the list is
// replaced or cut, because the fields don't follow the list by themselves.
void AddCommodityLogic::setSpecText()
{
    const RequestSaleProperty &spec = _state.spec0();
    setFieldText(_state.salePriceController, IntFormating::currencyFormatWithDef(spec.salePrice));
    setFieldText(_state.vipPriceController, spec.vipPrice ? IntFormating::currencyFormatWithDef(spec.vipPrice) : QString());
    // A crossed-out price of 0 stands for none, so the field stays empty instead of showing a zero
    // amount.
    setFieldText(_state.crossedPriceController, spec.crossedPrice && *spec.crossedPrice != 0
                                                    ? IntFormating::currencyFormatWithDef(spec.crossedPrice)
                                                    : QString());
    setFieldText(_state.barcodeController, spec.skuBarcode.value_or(QString()));
    update(QStringLiteral("spec"));
}

// Empties the fields only; the variant keeps its values, so the caller has to replace it as
// setSpuType does.
void AddCommodityLogic::specClear()
{
    setFieldText(_state.salePriceController, QString());
    setFieldText(_state.vipPriceController, QString());
    setFieldText(_state.crossedPriceController, QString());
    setFieldText(_state.barcodeController, QString());
}

// Only announces the change: _state.spuImage has to be written before the call.
void AddCommodityLogic::setImage() { update(QStringLiteral("image")); }

void AddCommodityLogic::unFocus()
{
    for (FocusNode *node : _state.focusNodes())
        node->unfocus();
}

void AddCommodityLogic::onClose() { _state.close(); }

// ---- load ----

QCoro::Task<> AddCommodityLogic::queryGoodsDetail(QString spuId)
{
    // The order of the steps below matters, since some setters overwrite what others have set: the
    // code follows the name, the type comes before the minimum, and the box count comes before the
    // box.
    QPointer<AddCommodityLogic> self(this);
    const ServerArea::Text id = spuId;
    const std::optional<QueryGoodsDetailEntity> reply = co_await GoodsApi::instance().queryGoodsDetail(id);
    // The editor may have been closed during the request. A failed or empty reply leaves the
    // fields as they were.
    if (!self || !reply || !reply->detail)
        co_return;
    const QueryGoodsDetailEntityDetail &d = *reply->detail;

    const QString name = d.spuName.value_or(QString());
    setFieldText(_state.nameController, name);
    // Also derives a code from the name, which the stored code replaces further down.
    setName(name);
    setGroupId(d.groupId.value_or(QString()), d.groupName.value_or(QString()));
    setGoodsUnitId(d.goodsUnitId.value_or(QString()), d.goodsUnitName.value_or(QString()));
    setIsFixedPrice(d.isFixedPrice.value_or(AddCommodityState::textOff));

    // A reply without variants keeps the one the editor starts with.
    const QList<query_goods_detail::SalePropertyList> skus =
        d.salePropertyList.value_or(QList<query_goods_detail::SalePropertyList>());
    // Several variants go through setVariousSpec, which turns the mode on. A single one is written
    // below field by field, without that detour.
    if (skus.size() > 1) {
        QList<RequestSaleProperty> specs;
        for (const query_goods_detail::SalePropertyList &sku : skus)
            specs << RequestSaleProperty::fromGoods(sku);
        setVariousSpec(specs);
    } else if (!skus.isEmpty()) {
        // Leaves several-variant mode before the list is replaced, as a reload may follow a goods
        // with several variants.
        if (_state.isVariousSpec)
            isVariousSpec(false);
        const query_goods_detail::SalePropertyList &sku = skus.first();
        _state.salePropertyList = {RequestSaleProperty::fromGoods(sku)};
        // A price missing from the reply leaves its field empty here, whereas setSpecText formats
        // a missing sale price through currencyFormatWithDef.
        setFieldText(_state.salePriceController,
                     sku.salePrice ? IntFormating::currencyFormatWithDef(sku.salePrice) : QString());
        setFieldText(_state.vipPriceController, sku.vipPrice ? IntFormating::currencyFormatWithDef(sku.vipPrice) : QString());
        // The server writes 0 for a goods without a crossed-out price: the field stays empty.
        setFieldText(_state.crossedPriceController, sku.crossedPrice && *sku.crossedPrice != 0
                                                        ? IntFormating::currencyFormatWithDef(sku.crossedPrice)
                                                        : QString());
        setFieldText(_state.barcodeController, sku.skuBarcode.value_or(QString()));
        // The variant was written without its setters, so its stock and barcode are announced
        // here, both in one signal.
        Q_EMIT updated({QStringLiteral("latestStockNum"), QStringLiteral("barcode")});
    }

    // Anything but "0" (an absent type too) loads as weighed; the loaded unit stays.
    const bool ordinary = d.spuType && *d.spuType == SpuType::normal;
    setSpuType(ordinary ? AddCommodityState::ordinaryType : AddCommodityState::weighedType, false);
    _state.spuId = d.spuId;
    // Flags arrive as texts; an absent one counts as off, like any text other than textOn.
    const auto on = [](const std::optional<QString> &flag) { return flag && *flag == AddCommodityState::textOn; };
    setChangeDiscount(on(d.changeDiscount) ? 1 : 0);
    const QString description = d.description.value_or(QString());
    setFieldText(_state.descriptionController, description);
    setDescription(description);
    setIsVariablePrice(d.isVariablePrice);
    setPrint(on(d.isPrint) ? 1 : 0);
    setShowInPhone(on(d.isShowInPhone) ? 1 : 0);
    // Depends on the type set above. The weight goes into the field as text, 2 as "2.0", and
    // reaches _state.saleMinWeight only when checkSaleMinWeight reads the field on saving.
    if (_state.isWeighed())
        setSaleMinWeight(d.saleMinWeight ? std::optional<QString>(realText(*d.saleMinWeight)) : std::nullopt);
    else
        setSaleMinNum(d.saleMinNum);
    setSpuBoxNum(d.spuBoxNum);
    // Has to follow setSpuBoxNum: with no stored count setBoxId fills in "1", which the other
    // order would take away again. A box with only an id or only a name is not taken over.
    if (d.boxId && d.boxName)
        setBoxId(*d.boxId, *d.boxName);
    setSaleMaxNum(d.saleMaxNum);
    // Ids and names are gathered side by side, a missing one as an empty text, so that both keep
    // the same length and order.
    if (d.printArea) {
        QStringList ids;
        QStringList names;
        for (const query_goods_detail::PrintArea &stall : *d.printArea) {
            ids << stall.stallId.value_or(QString());
            names << stall.stallName.value_or(QString());
        }
        setPrintArea(ids, joined(names));
    }
    // Replaces the code derived from the name, so a code that was edited by hand survives loading.
    // A reply without a code empties it.
    const QString pinyin = d.spuPinyinCode.value_or(QString());
    setFieldText(_state.spuPinyinCodeController, pinyin);
    setSpuPinyinCode(pinyin);
    setStatus(on(d.status) ? AddCommodityState::onSale : AddCommodityState::offSale);

    // A missing list is passed on as missing, not as an empty one; setMethod below is treated
    // alike.
    if (!d.attachSpuList) {
        setAttach(std::nullopt);
    } else {
        QList<RequestAttachSpu> groups;
        for (const query_goods_detail::AttachSpuList &g : *d.attachSpuList)
            groups << RequestAttachSpu::fromGoods(g);
        setAttach(groups);
    }
    if (!d.methodGroupList) {
        setMethod(std::nullopt);
    } else {
        QList<RequestMethodGroup> groups;
        for (const query_goods_detail::MethodGroupList &g : *d.methodGroupList)
            groups << RequestMethodGroup::fromGoods(g);
        setMethod(groups);
    }
    if (d.spuTags) {
        QStringList ids;
        QStringList names;
        for (const query_goods_detail::SpuTags &tag : *d.spuTags) {
            ids << tag.tagId.value_or(QString());
            names << tag.tagName.value_or(QString());
        }
        // An empty list leaves spuTags untouched, since createGoods takes its presence as the sign
        // that there are tags.
        if (!ids.isEmpty())
            setSpuTags(ids, names);
    }
    if (d.spuImage) {
        QStringList images;
        for (const query_goods_detail::SpuImage &image : *d.spuImage)
            images << image.simpleImageUrl.value_or(QString());
        // Stored first, because setImage only announces.
        _state.spuImage = images;
        setImage();
    }
}

// ---- save ----

CreateGoodsRequestEntity AddCommodityLogic::encapsulateRequestData() const
{
    const AddCommodityState &s = _state;
    // In single-variant mode just the spec0 variant is sent, whatever else the list may hold. The
    // minimum weight is current only after checkSaleMinWeight, so both callers run that first.
    QList<RequestSaleProperty> specs = s.salePropertyList;
    if (!s.isVariousSpec)
        specs = {s.spec0()};
    CreateGoodsRequestEntity r(s.name, s.groupId, s.goodsUnitId, specs);
    r.spuTags = s.spuTags;
    r.isPrint = s.isPrint;
    r.printArea = s.printArea;
    r.spuPinyinCode = s.spuPinyinCode;
    r.changeDiscount = s.changeDiscount;
    r.isShowInPhone = s.isShowInPhone;
    r.saleMinNum = s.saleMinNum;
    r.description = s.description;
    r.spuImage = s.spuImage;
    r.status = s.status;
    r.spuBoxNum = s.spuBoxNum;
    r.boxId = s.boxId;
    r.spuType = s.spuType;
    r.saleMinWeight = s.saleMinWeight;
    r.spuId = s.spuId;
    r.saleMaxNum = s.saleMaxNum;
    // Missing groups are sent as an empty list, so the request does not tell "none" from "not
    // set".
    r.methodGroupList = s.methodGroupList.value_or(QList<RequestMethodGroup>());
    r.attachSpuList = s.attachSpuList.value_or(QList<RequestAttachSpu>());
    r.isVariablePrice = s.isVariablePrice;
    r.isFixedPrice = s.isFixedPrice;
    return r;
}

// True means the price must be refused. With a sale price of 1000, a crossed-out price of 800
// gives true, while 1000, 0 and none give false. With several variants the comparison is not made.
bool AddCommodityLogic::crossed() const
{
    if (_state.salePropertyList.size() != 1)
        return false;
    const RequestSaleProperty &spec = _state.spec0();
    // 0 is no crossed-out price (the server's record of a goods without one), never one below the
    // sale price.
    return spec.crossedPrice && *spec.crossedPrice != 0 && *spec.crossedPrice < spec.salePrice.value_or(0);
}

// Reads the minimum field at the moment of saving, since typing does not store a weight. A text
// outside the pattern shows a message and stops the save, leaving the stored weight unchanged.
bool AddCommodityLogic::checkSaleMinWeight()
{
    const QString text = _state.saleMinNumController->text();
    if (!text.isEmpty() && !_saleMinWeightPattern.match(text).hasMatch()) {
        AppToast::showToast(Messages::text("sale_min_weight_err"));
        return false;
    }
    // An emptied field clears the weight, so an earlier value is not sent again.
    _state.saleMinWeight = text.isEmpty() ? std::nullopt : decimalOf(text);
    return true;
}

namespace {
// Name, classification and unit must be present. A missing sale price counts as 0 and passes; only
// a negative one is refused.
bool missesRequired(const AddCommodityState &s)
{
    return s.name.isEmpty() || s.groupId.isEmpty() || s.goodsUnitId.isEmpty() || s.spec0().salePrice.value_or(0) < 0;
}
} // namespace

// Builds the goods list's row from the editor's own values, so that new goods can appear without
// another request. The prices are those of the spec0 variant, also when there are several, and a
// missing unit name is shown as "份".
SpuList AddCommodityLogic::browserRecord(const QString &spuId) const
{
    const AddCommodityState &s = _state;
    const QString type = s.isWeighed() ? QString(SpuType::weighed) : QString(SpuType::normal);
    return SpuList(std::nullopt, s.groupId, s.saleMaxNum, s.saleMinNum, std::nullopt, s.spec0().salePrice,
                   s.spec0().vipPrice, spuId, s.name, type, QString::number(s.status),
                   s.goodsUnitName.value_or(QStringLiteral("份")));
}

// The result has three values: false when a check refused the input and a message was shown, none
// when the request gave no reply, true when the goods were created.
QCoro::Task<std::optional<bool>> AddCommodityLogic::createGoods()
{
    // Comes first because it stores the weight that the request body below contains.
    if (!checkSaleMinWeight())
        co_return false;
    if (missesRequired(_state)) {
        toastCenter("commodity_setMustInput");
        co_return false;
    }
    if (crossed()) {
        toastCenter("commodity_croessedPriceNotBelowBasePrice");
        co_return false;
    }
    const QString body = createGoodsRequestEntityToJson(encapsulateRequestData());
    QPointer<AddCommodityLogic> self(this);
    const std::optional<CreateGoodsEntity> reply = co_await GoodsEditApi::instance().createGoods(body);
    if (!reply)
        co_return std::nullopt;
    // The goods exist on the server even if the editor is gone, so the answer is still true; the
    // steps below need _state and are left out.
    if (!self)
        co_return true;
    // The reply's detail serves as the id of the new goods, and a missing one becomes an empty id.
    const SpuList record = browserRecord(reply->detail.value_or(QString()));
    ListGoodsSpuController *browser = ListGoodsSpuController::to();
    if (browser) {
        // Tagged goods take the call that receives the tags as well; presence decides here, not
        // the length of the list.
        if (!_state.spuTags)
            browser->addGoodsByGroupId(_state.groupId, record);
        else
            browser->addGoodsByGroupIdAndTag(_state.groupId, _state.spuTags, record);
    }
    // The management page may not be open, so it is looked up by name and refreshed only if
    // registered under the expected type.
    const QString page = QString::fromLatin1(CommodityManagerMainLogic::typeName);
    if (ControllerRegistry::instance().contains(page))
        if (auto *main = qobject_cast<CommodityManagerMainLogic *>(ControllerRegistry::instance().find(page)))
            main->getGoodListInfo();
    co_return true;
}

// Reports plain success or failure, without the separate "no reply" that createGoods has. The
// lists are fetched anew rather than patched, since a change may move goods between
// classifications.
QCoro::Task<bool> AddCommodityLogic::modifyGoods()
{
    if (!checkSaleMinWeight())
        co_return false;
    // The body is built before the remaining checks, but nothing is sent until they have passed.
    const QString body = createGoodsRequestEntityToJson(encapsulateRequestData());
    // A change may not blank the name, classification or unit either.
    if (missesRequired(_state)) {
        toastCenter("commodity_setMustInput");
        co_return false;
    }
    if (crossed()) {
        toastCenter("commodity_croessedPriceNotBelowBasePrice");
        co_return false;
    }
    // Nothing of this object is used after the await, so no QPointer is needed; a read of _state
    // below would require one.
    const bool saved = co_await GoodsEditApi::instance().modifyGoods(body);
    if (!saved)
        co_return false;
    if (ListGoodsSpuController *browser = ListGoodsSpuController::to())
        browser->refreshApi();
    if (CommodityManagerMainLogic *main = CommodityManagerMainLogic::to())
        main->getGoodListInfo();
    co_return true;
}

// ---- the dialog ----

void AddCommodityLogic::open(const QString &spuId, const QVariant &spuType)
{
    _openedSpuId = spuId;
    // The task is not awaited: open returns while the request is still running, and the fields
    // fill when the reply comes.
    if (!spuId.isEmpty())
        queryGoodsDetail(spuId);
    // QML may pass undefined or null, which leaves the starting type alone, as does a type other
    // than weighed. Weighed is set as a change, so a unit already chosen is dropped.
    if (spuType.isValid() && !spuType.isNull() && spuType.toInt() == int(AddCommodityState::weighedType))
        setSpuType(AddCommodityState::weighedType, true);
}

void AddCommodityLogic::save()
{
    // A second tap during a save is ignored. This works because _save runs up to its first await
    // before save returns, so _saving is already true by then.
    if (_saving)
        return;
    _save(_openedSpuId);
}

// Takes the id by value: the coroutine keeps its own copy across the awaits, even if this object
// is destroyed. An empty id means new goods, any other a change.
QCoro::Task<> AddCommodityLogic::_save(QString spuId)
{
    unFocus();
    QPointer<AddCommodityLogic> self(this);
    _saving = true;
    Q_EMIT savingChanged();
    bool done = false;
    if (spuId.isEmpty()) {
        const std::optional<bool> created = co_await createGoods();
        // No reply counts as a failure here, so the editor stays open and no success message
        // appears.
        done = created.value_or(false);
        if (done)
            toastCenter("commodity_addCommoditySuccess");
    } else {
        done = co_await modifyGoods();
        if (done) {
            // The selling screens show the new values from the goods cache.
            const ServerArea::Text id = spuId;
            // A failed read skips the cache update but not the success message, because the change
            // itself has been saved.
            const std::optional<GoodsSpuEntity> spu = co_await GoodsApi::instance().queryGoodsSpu(id);
            if (spu && spu->detail)
                CacheService::instance().addGoodsDetailByMap(spuId, *spu->detail);
            toastCenter("commodity_editCommoditySuccess");
        }
    }
    // The message and the cache update above don't need the object; the flag and the signals below
    // do.
    if (!self)
        co_return;
    // Cleared after success and failure alike; otherwise save would refuse each later try.
    _saving = false;
    Q_EMIT savingChanged();
    // Asks for closing only after a success, so that after a failure the typed values remain for
    // another try.
    if (done)
        Q_EMIT closeRequested();
}

// Lets QML read one value by name. An absent optional and an unknown name both come back as
// undefined, so a misspelt name gives no error.
QVariant AddCommodityLogic::field(const QString &name) const
{
    const AddCommodityState &s = _state;
    // Built once and shared by all editors, so the functions capture nothing and take the state as
    // an argument; a captured s would refer to the first editor's state. A new field for QML needs
    // an entry here.
    static const QHash<QString, std::function<QVariant(const AddCommodityState &)>> fields = {
        {QStringLiteral("name"), [](const AddCommodityState &s) { return QVariant(s.name); }},
        {QStringLiteral("groupName"), [](const AddCommodityState &s) { return orUndefined(s.groupName); }},
        {QStringLiteral("goodsUnitName"), [](const AddCommodityState &s) { return orUndefined(s.goodsUnitName); }},
        {QStringLiteral("isWeighed"), [](const AddCommodityState &s) { return QVariant(s.isWeighed()); }},
        {QStringLiteral("spuType"), [](const AddCommodityState &s) { return orUndefined(s.spuType); }},
        {QStringLiteral("isVariousSpec"), [](const AddCommodityState &s) { return QVariant(s.isVariousSpec); }},
        {QStringLiteral("status"), [](const AddCommodityState &s) { return QVariant(s.status); }},
        {QStringLiteral("isPrint"), [](const AddCommodityState &s) { return orUndefined(s.isPrint); }},
        {QStringLiteral("isShowInPhone"), [](const AddCommodityState &s) { return QVariant(s.isShowInPhone); }},
        {QStringLiteral("changeDiscount"), [](const AddCommodityState &s) { return QVariant(s.changeDiscount); }},
        {QStringLiteral("isVariablePrice"), [](const AddCommodityState &s) { return orUndefined(s.isVariablePrice); }},
        {QStringLiteral("isFixedPrice"), [](const AddCommodityState &s) { return QVariant(s.isFixedPrice); }},
        {QStringLiteral("boxName"), [](const AddCommodityState &s) { return orUndefined(s.boxName); }},
        {QStringLiteral("spuTagNames"), [](const AddCommodityState &s) { return orUndefined(s.spuTagNames); }},
        {QStringLiteral("printAreaNames"), [](const AddCommodityState &s) { return orUndefined(s.printAreaNames); }},
        {QStringLiteral("attachGroupNames"), [](const AddCommodityState &s) { return orUndefined(s.attachGroupNames); }},
        {QStringLiteral("methodGroupNames"), [](const AddCommodityState &s) { return orUndefined(s.methodGroupNames); }},
        {QStringLiteral("saleMinNum"), [](const AddCommodityState &s) { return orUndefined(s.saleMinNum); }},
        {QStringLiteral("saleMaxNum"), [](const AddCommodityState &s) { return orUndefined(s.saleMaxNum); }},
        {QStringLiteral("spuBoxNum"), [](const AddCommodityState &s) { return orUndefined(s.spuBoxNum); }},
        {QStringLiteral("specCount"), [](const AddCommodityState &s) { return QVariant(s.salePropertyList.size()); }},
    };
    const auto it = fields.constFind(name);
    return it == fields.cend() ? QVariant() : (*it)(s);
}

// No stock number means the stock is unlimited, which is shown in words; a stock of 0 is a number
// and shows as "0".
QString AddCommodityLogic::stockText() const
{
    const QString stock = stockNumber();
    return stock.isEmpty() ? Messages::text("commodity_noLimit") : stock;
}

QString AddCommodityLogic::stockNumber() const { return stockNumberText(_state.spec0().latestStockNum); }

QString AddCommodityLogic::stockNumberText(const std::optional<entity::Number> &stock)
{
    return stock ? numberText(*stock) : QString();
}

// One row per variant. A variant without a stock number shows an empty text here, not the words of
// stockText, and missing prices still get the symbol and a formatted default.
QVariantList AddCommodityLogic::specRows() const
{
    const QString symbol = CurrencySymbol::instance().symbol();
    QVariantList rows;
    for (const RequestSaleProperty &spec : _state.salePropertyList)
        rows << QVariantMap{
            {QStringLiteral("name"), spec.propertyName.value_or(QString())},
            {QStringLiteral("price"), symbol + IntFormating::currencyFormatWithDef(spec.salePrice)},
            {QStringLiteral("vipPrice"), symbol + IntFormating::currencyFormatWithDef(spec.vipPrice)},
            {QStringLiteral("crossedPrice"), symbol + IntFormating::currencyFormatWithDef(spec.crossedPrice)},
            {QStringLiteral("stock"), spec.latestStockNum ? numberText(*spec.latestStockNum) : QString()},
            {QStringLiteral("barcode"), spec.skuBarcode.value_or(QString())},
        };
    return rows;
}

// Turns typed yuan into whole fen: "12.34" becomes 1234. A text from which no number results gives
// 0, so a caller that wants "no price" has to catch an empty text first.
qint64 AddCommodityLogic::yuanToFen(const QString &text)
{
    bool ok = false;
    // The product is left to multiplyDecStr because the cast below cuts instead of rounding: with
    // plain doubles 0.29 * 100 is 28.999999999999996, which would end as 28.
    const double fen = multiplyDecStr(text.trimmed(), QStringLiteral("100")).toDouble(&ok);
    return ok ? qint64(fen) : 0;
}

// An emptied sale price becomes 0, never absent, while an emptied VIP or crossed-out price is
// stored as none.
void AddCommodityLogic::inputSalePrice(const QString &text)
{
    setSalePrice(text.trimmed().isEmpty() ? 0 : yuanToFen(text));
}

void AddCommodityLogic::inputVipPrice(const QString &text)
{
    // None means there is no VIP price, which differs from a VIP price of 0.
    setVipPrice(text.isEmpty() ? std::nullopt : std::optional<qint64>(yuanToFen(text)));
}

void AddCommodityLogic::inputCrossedPrice(const QString &text)
{
    setCrossedPrice(text.isEmpty() ? std::nullopt : std::optional<qint64>(yuanToFen(text)));
}

void AddCommodityLogic::inputBarcode(const QString &text)
{
    // Spaces around the code are dropped, as a pasted code may carry them; an empty field removes
    // the barcode.
    setBarcode(text.isEmpty() ? std::nullopt : std::optional<QString>(text.trimmed()));
}

void AddCommodityLogic::inputSaleMin(const QString &text)
{
    if (_state.isWeighed()) {
        // A weight is handed on as text, so that a half-typed "0." is not turned into a number and
        // written back.
        setSaleMinWeight(text.isEmpty() ? std::nullopt : std::optional<QString>(text));
        return;
    }
    // Six digits at most (999999); a zero is no minimum.
    const qint64 minimum = text.left(6).toLongLong();
    // A text that is no whole number also reads as 0 and clears the minimum. "1234567" is cut to
    // 123456, and setSaleMinNum writes the cut number back into the field.
    if (minimum == 0)
        setSaleMinNum(std::nullopt);
    else
        setSaleMinNum(minimum);
}

void AddCommodityLogic::inputSaleMax(const QString &text)
{
    // Follows the minimum's rules: "1234567" gives 123456 and "007" gives 7, each written back to
    // the field, while "0" removes the maximum.
    const qint64 maximum = text.left(6).toLongLong();
    if (maximum == 0)
        setSaleMaxNum(std::nullopt);
    else
        setSaleMaxNum(maximum);
}

void AddCommodityLogic::inputBoxNum(const QString &text)
{
    // An emptied field is stored as no count, and setSpuBoxNum shows "1" in it at once.
    setSpuBoxNum(text.isEmpty() ? std::nullopt : std::optional<QString>(text));
}

QVariantMap AddCommodityLogic::filterEdit(const QString &allowed, bool limit, const QString &oldText,
                                          const QString &newText, int caret, int decimals) const
{
    return filterText(allowed, limit, oldText, newText, caret, decimals);
}

// Filters an edit in two steps: characters that don't match are dropped, then, if limit is set,
// NumberInputLimit compares the remainder with the old text. It returns text and caret together,
// so that QML can set both.
QVariantMap AddCommodityLogic::filterText(const QString &allowed, bool limit, const QString &oldText,
                                          const QString &newText, int caret, int decimals)
{
    // The pattern is tried on one character at a time, so it has to describe a single character,
    // not the whole text.
    const QRegularExpression pattern(allowed);
    QString kept;
    int keptCaret = 0;
    for (int i = 0; i < newText.size(); ++i) {
        const QString ch = newText.mid(i, 1);
        if (pattern.match(ch).hasMatch()) {
            kept += ch;
            // The caret moves back by the characters dropped before it: with only digits allowed,
            // "1a2" and caret 2 give "12" and caret 1.
            if (i < caret)
                ++keptCaret;
        }
    }
    TextEditValue value{kept, keptCaret};
    if (limit) {
        NumberInputLimit numberLimit(QStringLiteral("-.0123456789"), decimals);
        // The old caret is not known here, so it is taken to stand at the end of the old text.
        value = numberLimit.formatEditUpdate({oldText, int(oldText.size())}, value);
    }
    return {{QStringLiteral("text"), value.text}, {QStringLiteral("caret"), value.caret}};
}

void AddCommodityLogic::openStock()
{
    unFocus();
    // The stock dialog opens only for named goods; otherwise the user is told to enter the name
    // first.
    if (_state.name.isEmpty()) {
        AppToast::showToast(Messages::text("commodity_firstInputCommodityName"));
        return;
    }
    StockEditSpecification specification;
    // With a single variant there is nothing to tell apart, so its name is not shown.
    specification.showPropertyName = _state.salePropertyList.size() > 1;
    // The variant is passed as JSON text, so the dialog works on a copy and the state stays
    // unchanged until a setter is called.
    specification.property = QString::fromStdString(_state.spec0().toJson().dump());
    specification.specificationsType = QStringLiteral("simple");
    specification.spuType = _state.spuType ? QString::number(*_state.spuType) : QString();
    specification.editor = this;
    stock_edit_dialog_out::openStockEdit(specification);
}

void AddCommodityLogic::openChooser(const QString &kind)
{
    unFocus();
    CommodityManagerDialogs::GoodsChooserInputs inputs;
    inputs.seclectType = kind;
    // Units depend on the goods type, so only the unit chooser is told the type; for other kinds
    // the input keeps its default.
    if (kind == QLatin1String("unitType") && _state.spuType)
        inputs.spuType = int(*_state.spuType);
    inputs.editor = this;
    DialogUtils::present(CommodityManagerDialogs::commoditySelectType, inputs);
}

void AddCommodityLogic::openSpecifications()
{
    unFocus();
    CommodityManagerDialogs::VariantsInputs inputs;
    inputs.editor = this;
    DialogUtils::present(CommodityManagerDialogs::selectSpecifications, inputs);
}

void AddCommodityLogic::openMethods()
{
    unFocus();
    CommodityManagerDialogs::OptionsTabInputs inputs;
    inputs.editor = this;
    DialogUtils::present(CommodityManagerDialogs::selectMethod, inputs);
}

void AddCommodityLogic::openAttaches()
{
    unFocus();
    CommodityManagerDialogs::OptionsTabInputs inputs;
    inputs.editor = this;
    DialogUtils::present(CommodityManagerDialogs::selectAttach, inputs);
}

void AddCommodityLogic::checkCamera() { _checkCamera(); }

QCoro::Task<> AddCommodityLogic::_checkCamera()
{
    QPointer<AddCommodityLogic> self(this);
    const bool available = co_await CommonUtils::useCamera();
    // The signal is sent only if the answer differs from the last one, and not after the editor is
    // gone.
    if (!self || available == _cameraShown)
        co_return;
    _cameraShown = available;
    Q_EMIT cameraShownChanged();
}

void AddCommodityLogic::scanBarcode() { _scanBarcode(); }

QCoro::Task<> AddCommodityLogic::_scanBarcode()
{
    QPointer<AddCommodityLogic> self(this);
    const QString route = QStringLiteral("/managerQrScan");
    const std::optional<QVariant> scanned = co_await AppNavigator::instance().pushForResult(route);
    // Going back without a scan, or an empty result, leaves the present barcode in place.
    if (!self || !scanned || scanned->toString().isEmpty())
        co_return;
    const QString code = scanned->toString();
    // Both calls are needed: setBarcode stores the code in the variant but does not write the
    // field.
    setFieldText(_state.barcodeController, code);
    setBarcode(code);
}

#include "moc_add_commodity_logic.cpp"
