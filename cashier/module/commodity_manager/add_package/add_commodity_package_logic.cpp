/*
 * Holds the state of one set meal while it is edited, loads it from the server, checks it, and
 * sends it as a create or a modify. Typed text lives in the text models, the other settings in
 * plain members, and the goods in two pickers made on demand; `requestBody` joins the three. A
 * load fills them in the same way and announces the sections so the dialog redraws. A successful
 * save starts the refresh of the selling screens and the goods page, then asks the dialog to
 * close. The network calls are coroutines, so the editor can be destroyed while one is waiting.
 */
#include "module/commodity_manager/add_package/add_commodity_package_logic.h"

#include "intl/messages.h"
#include "module/cashier/list_goods_spu_controller.h"
#include "module/commodity_manager/add_commodity/add_commodity_logic.h"
#include "module/commodity_manager/commodity_manager_dialogs.h"
#include "module/commodity_manager/commodity_manager_main/logic/commodity_manager_main_logic.h"
#include "net/repository/goods_api.h"
#include "net/repository/goods_edit_api.h"
#include "pub/entity/codes/spu_type.h"
#include "pub/entity/goods/creat_goods_package_data.h"
#include "pub/entity/goods/query_goods_package_entity.h"
#include "pub/ext/int_formating.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"

#include <QPointer>

namespace {
using Json = entity::Json;

// Keeps absent and empty apart: an absent text is sent as JSON null, a present but empty one as
// "".
Json textOrNull(const std::optional<QString> &text) { return text ? Json(text->toStdString()) : Json(nullptr); }
Json texts(const QStringList &list)
{
    Json array = Json::array();
    for (const QString &t : list)
        array.push_back(t.toStdString());
    return array;
}

// The registered controller of type T, none when there is none.
template <class T>
T *registered()
{
    // The class's `typeName` is the registry key, so it has to match the name the controller was
    // registered under. Asking `contains` first keeps `find` from being called for a missing
    // entry, and the cast gives null if the entry is of another type.
    const QString type = QString::fromLatin1(T::typeName);
    if (!ControllerRegistry::instance().contains(type))
        return nullptr;
    return qobject_cast<T *>(ControllerRegistry::instance().find(type));
}

// Takes a message key, not the shown text; callers pass what `firstFailedCheck` returns or a
// success key.
void toastCenter(const QString &key) { AppToast::showToastCenter(Messages::text(key.toLatin1().constData())); }
} // namespace

AddCommodityPackageLogic::AddCommodityPackageLogic(QObject *parent) : QObject(parent)
{
    // `fieldCount` closes the `Field` enum, so a new enumerator placed before it gets its text
    // model and focus node here without further change. Both are children of this controller and
    // are deleted with it.
    for (int i = 0; i < fieldCount; ++i) {
        _fields[size_t(i)] = new TextEditingController(this);
        _focus[size_t(i)] = new FocusNode(this);
    }
}

AddCommodityPackageLogic::~AddCommodityPackageLogic()
{
    // The children still exist at this point, because QObject deletes them after this body has
    // run. If the editor was already closed, the call returns at once.
    onClose();
}

SelectFixedCommodityLogic *AddCommodityPackageLogic::fixedPicker()
{
    // `_fixed` stays null until a view or the load asks for the picker. The check and the request
    // body read the pointer directly, so they treat a picker that was not made as an empty
    // selection instead of creating one.
    if (!_fixed)
        _fixed = new SelectFixedCommodityLogic(this);
    return _fixed;
}

SelectOptionalCommodityLogic *AddCommodityPackageLogic::optionalPicker()
{
    if (!_optional)
        _optional = new SelectOptionalCommodityLogic(this);
    return _optional;
}

void AddCommodityPackageLogic::setFieldText(Field field, const QString &text)
{
    // Late replies and scans may arrive after `onClose`, so a closed editor ignores the text. A
    // model that already holds the text is not set again.
    if (!_closed && _fields[size_t(field)]->text() != text)
        _fields[size_t(field)]->setText(text);
}

// ---- setters ----

void AddCommodityPackageLogic::setName(const QString &text)
{
    spuName = text;
    update("packageName");
}

void AddCommodityPackageLogic::setGroupId(const QString &id, const QString &name)
{
    groupId = id;
    groupName = name;
    update("packageGroupId");
}

// Stores nothing: the amount stays in its text model, where `firstFailedCheck` and `requestBody`
// read it. The call just announces the section.
void AddCommodityPackageLogic::setSalePrice() { update("packageSalePrice"); }

void AddCommodityPackageLogic::setVipPrice(const QString &fen)
{
    // The amount itself stays in its field; the save reads it from there.
    Q_UNUSED(fen)
    update("packageVipPrice");
}

void AddCommodityPackageLogic::setCrossedPrice(const QString &fen)
{
    // Unlike the sale and VIP prices, this amount is sent from the member without conversion, so
    // callers must pass fen, not yuan.
    crossedPrice = fen;
    update("setCrossedPrice");
}

void AddCommodityPackageLogic::setBarcode(const std::optional<QString> &text)
{
    skuBarcode = text;
    update("barcode");
}

void AddCommodityPackageLogic::setSpuTags(const QStringList &ids, const QStringList &names)
{
    spuTags = ids;
    // The names become one bracketed text for display: "Hot" and "New" give "[Hot, New]", and an
    // empty list gives "[]".
    spuTagsName = QLatin1Char('[') + names.join(QStringLiteral(", ")) + QLatin1Char(']');
    update("packageSpuTags");
}

void AddCommodityPackageLogic::setDescription(const QString &text)
{
    description = text;
    update("packageDescription");
}

void AddCommodityPackageLogic::setIsFixedPrice(const QString &code)
{
    isFixedPrice = code;
    update("packageIsFixedPrice");
}

void AddCommodityPackageLogic::setShowInPhone(const QString &code)
{
    isShowInPhone = code;
    update("packageIsShowInPhone");
}

void AddCommodityPackageLogic::setStatus(const QString &code)
{
    status = code;
    update("packageStatus");
}

void AddCommodityPackageLogic::setisVariablePrice(const QString &code)
{
    isVariablePrice = code;
    update("packageIsVariablePrice");
}

void AddCommodityPackageLogic::unFocus()
{
    for (FocusNode *node : _focus)
        node->unfocus();
}

void AddCommodityPackageLogic::onClose()
{
    if (_closed)
        return;
    // Focus is given up before the nodes are disposed, and `_closed` is set before the teardown so
    // that a second call does not dispose them again.
    unFocus();
    _closed = true;
    for (FocusNode *node : _focus)
        node->dispose();
    // The text models go with the controller; from here on nobody writes to them.
    for (TextEditingController *field : _fields)
        field->disconnect();
}

QString AddCommodityPackageLogic::fenText(const QString &yuan)
{
    // An empty input stays empty instead of turning into an amount, so a cleared price can be told
    // from a price of zero.
    return yuan.isEmpty() ? QString() : QString::number(AddCommodityLogic::yuanToFen(yuan));
}

void AddCommodityPackageLogic::inputBarcode(const QString &text)
{
    const QString trimmed = text.trimmed();
    setBarcode(text.isEmpty() ? std::nullopt : std::optional<QString>(trimmed));
}

QVariant AddCommodityPackageLogic::field(const QString &name) const
{
    // Maps the names the dialog may ask for to members, so a lookup reads the current value. An
    // unlisted name gives an invalid QVariant; a new section has to be added here before `field`
    // can show it.
    static const QHash<QString, QString AddCommodityPackageLogic::*> shown{
        {QStringLiteral("groupName"), &AddCommodityPackageLogic::groupName},
        {QStringLiteral("spuTagsName"), &AddCommodityPackageLogic::spuTagsName},
        {QStringLiteral("status"), &AddCommodityPackageLogic::status},
        {QStringLiteral("isShowInPhone"), &AddCommodityPackageLogic::isShowInPhone},
        {QStringLiteral("isVariablePrice"), &AddCommodityPackageLogic::isVariablePrice},
        {QStringLiteral("isFixedPrice"), &AddCommodityPackageLogic::isFixedPrice}};
    const auto member = shown.constFind(name);
    return member == shown.cend() ? QVariant() : QVariant(this->*member.value());
}

QVariantMap AddCommodityPackageLogic::filterEdit(const QString &allowed, bool limit, const QString &oldText,
                                                 const QString &newText, int caret, int decimals) const
{
    return AddCommodityLogic::filterText(allowed, limit, oldText, newText, caret, decimals);
}

void AddCommodityPackageLogic::open(const QString &id)
{
    if (!id.isEmpty())
        queryGoodsDetail(id);
}

void AddCommodityPackageLogic::save(bool modifying)
{
    // The task is dropped, not awaited, so the outcome reaches the dialog through `savingChanged`
    // and `closeRequested`.
    unFocus();
    if (modifying)
        modifyGoods();
    else
        createPackageGoods();
}

void AddCommodityPackageLogic::openChooser(const QString &kind)
{
    unFocus();
    CommodityManagerDialogs::SetMealChooserInputs inputs;
    inputs.seclectType = kind;
    inputs.editor = this;
    DialogUtils::present(CommodityManagerDialogs::packageSelectType, inputs);
}

void AddCommodityPackageLogic::openGroupEditor()
{
    CommodityManagerDialogs::PackageGroupsInputs inputs;
    // Asking through `optionalPicker()` makes the picker if need be. The groups are passed on as
    // text, and with no groups the input keeps its default.
    const QList<SelectOptionalCommodityLogic::Group> &groups = optionalPicker()->optionalGroupList;
    if (!groups.isEmpty())
        inputs.optionalGroupList = SelectOptionalCommodityLogic::variantOf(groups).toString();
    inputs.setMeal = this;
    DialogUtils::open(CommodityManagerDialogs::newAddPackageGroup, std::move(inputs));
}

// Gives QML a plain void call; the coroutine runs on by itself after this returns.
void AddCommodityPackageLogic::checkCamera() { _checkCamera(); }

QCoro::Task<> AddCommodityPackageLogic::_checkCamera()
{
    QPointer<AddCommodityPackageLogic> self(this);
    const bool available = co_await CommonUtils::useCamera();
    // `self` is tested first because the editor may be gone once the camera has answered, and
    // `_cameraShown` must not be read then. An unchanged answer emits nothing.
    if (!self || available == _cameraShown)
        co_return;
    _cameraShown = available;
    Q_EMIT cameraShownChanged();
}

void AddCommodityPackageLogic::scanBarcode() { _scanBarcode(); }

QCoro::Task<> AddCommodityPackageLogic::_scanBarcode()
{
    QPointer<AddCommodityPackageLogic> self(this);
    const QString route = QStringLiteral("/managerQrScan");
    const std::optional<QVariant> scanned = co_await AppNavigator::instance().pushForResult(route);
    // Leaving the scan page without a result, or with an empty one, keeps the barcode as it was.
    if (!self || !scanned || scanned->toString().isEmpty())
        co_return;
    const QString code = scanned->toString();
    // Both steps are needed: the text model is what the user sees, `skuBarcode` is what the save
    // sends.
    setFieldText(barcode, code);
    setBarcode(code);
}

// ---- load ----

QCoro::Task<> AddCommodityPackageLogic::queryGoodsDetail(QString id)
{
    // Set before the request goes out, so the id stays even when the reply fails. `addgoodList`
    // later takes a filled `spuId` as the sign of an edit.
    spuId = id;
    QPointer<AddCommodityPackageLogic> self(this);
    const ServerArea::Text asked = id;
    const std::optional<QueryGoodsPackageEntity> reply = co_await GoodsApi::instance().queryGoodsPackage(asked);
    if (!self || !reply || !reply->detail)
        co_return;
    const query_goods_package::Detail &d = *reply->detail;

    spuName = d.spuName.value_or(QString());
    groupId = d.groupId.value_or(QString());
    groupName = d.groupName.value_or(QString());
    // `name`, `salePrice` and the like are `Field` enumerators here, not values; the set meal's
    // name is `spuName`.
    setFieldText(name, spuName);
    setFieldText(salePrice, IntFormating::currencyFormatWithDef(d.salePrice.value_or(0)));
    // An absent VIP price must show as empty text, not as zero, because `requestBody` sends null
    // for an empty field and an amount for anything else.
    setFieldText(vipPrice, d.vipPrice ? IntFormating::currencyFormatWithDef(d.vipPrice) : QString());
    crossedPrice = d.crossedPrice ? QString::number(*d.crossedPrice) : QString();
    setFieldText(crossed, d.crossedPrice ? IntFormating::currencyFormatWithDef(d.crossedPrice) : QString());
    skuBarcode = d.skuBarcode.value_or(QString());
    setFieldText(barcode, *skuBarcode);
    isVariablePrice = d.isVariablePrice.value_or(switchOff);
    static constexpr const char *loadedSections[] = {"packageName", "packageSalePrice", "packageVipPrice",
                                                     "crossedPrice", "barcode",     "packageIsVariablePrice"};
    // Announced after the values above are in place, so a listener that reads another of these
    // sections does not find a stale one.
    for (const char *key : loadedSections)
        update(key);

    // The getters make the pickers when no view has done so yet, so the loaded goods and groups
    // are there for the save even if the user never opens a picker.
    fixedPicker()->setFixedData(d.fixedSkuList);
    optionalPicker()->setOptionalData(d.optionalGroupList);

    description = d.description.value_or(QString());
    setFieldText(desc, description);
    setIsFixedPrice(d.isFixedPrice.value_or(switchOff));
    update("packageDescription");
    isShowInPhone = d.isShowInPhone.value_or(QString());
    update("packageIsShowInPhone");
    status = d.status.value_or(QString());
    update("packageStatus");

    for (const query_goods_package::SpuImage &image : d.spuImage.value_or(QList<query_goods_package::SpuImage>()))
        spuImage << image.simpleImageUrl.value_or(QString());
    update("packageImage");
    update("packageGroupId");

    QStringList tagIds;
    QStringList tagNames;
    for (const query_goods_package::SpuTags &tag : d.spuTags.value_or(QList<query_goods_package::SpuTags>())) {
        // Ids and names are added in step, with an empty text for a missing one, so the same index
        // means the same label in both lists.
        tagIds << tag.tagId.value_or(QString());
        tagNames << tag.tagName.value_or(QString());
    }
    // Without labels the setter is skipped, as it would show "[]".
    if (!tagIds.isEmpty())
        setSpuTags(tagIds, tagNames);
    update("packageSpuTags");
}

// ---- save ----

QString AddCommodityPackageLogic::firstFailedCheck(bool modifying) const
{
    // The order decides which message the user sees, since the first failure ends the check. The
    // price test looks for empty text, so "0" passes.
    if (spuName.isEmpty())
        return QStringLiteral("commodity_inputPackageName");
    if (groupId.isEmpty())
        return modifying ? QStringLiteral("commodity_packageClassification")
                         : QStringLiteral("commodity_selectPackageClassification");
    if (_fields[salePrice]->text().isEmpty())
        return QStringLiteral("commodity_inputPrice");
    const bool noFixed = !_fixed || _fixed->selectedGoodsList.isEmpty();
    const bool noOptional = !_optional || _optional->optionalGroupList.isEmpty();
    // One kind of content is enough: no fixed goods but one optional group passes, and the check
    // fails when both are empty.
    if (noFixed && noOptional)
        return QStringLiteral("commodity_selectPackageFixedOroptional");
    return QString();
}

Json AddCommodityPackageLogic::requestBody(bool modifying)
{
    // Emptied first because the lists are members that outlive a save: after a refused attempt
    // with three goods, the next one must send three entries, not six.
    fixedSkuList.clear();
    latestOptionalGroupList.clear();
    if (_fixed)
        for (const package_goods_selection::GoodsDetail &goods : _fixed->selectedGoodsList) {
            // An emptied count is one never typed: the server takes null as one.
            const bool counted = goods.skuNum && !goods.skuNum->isEmpty();
            // The count travels as text, not as a number: goods "88" with count "2" give {"skuId":
            // "88", "skuNum": "2"}.
            fixedSkuList << Json{{"skuId", textOrNull(goods.skuId)},
                                 {"skuNum", counted ? textOrNull(goods.skuNum) : Json(nullptr)}};
        }
    if (_optional)
        for (const query_goods_package::OptionalGroupList &group : _optional->optionalGroupList)
            latestOptionalGroupList << group.toJson();

    const QString vipText = _fields[vipPrice]->text();
    Json body = Json::object();
    body["spuName"] = spuName.toStdString();
    body["groupId"] = groupId.toStdString();
    // Converted without a test for empty text, so `firstFailedCheck` has to pass before this body
    // is built.
    body["salePrice"] = AddCommodityLogic::yuanToFen(_fields[salePrice]->text());
    body["vipPrice"] = vipText.isEmpty() ? Json(nullptr) : Json(AddCommodityLogic::yuanToFen(vipText));
    body["crossedPrice"] = crossedPrice.toStdString();
    // Starts as an array so that a set meal without fixed goods sends [] and not a missing key.
    body["fixedSkuList"] = Json::array();
    for (const Json &entry : fixedSkuList)
        body["fixedSkuList"].push_back(entry);
    body["latestOptionalGroupList"] = Json::array();
    for (const Json &entry : latestOptionalGroupList)
        body["latestOptionalGroupList"].push_back(entry);
    body["spuTags"] = texts(spuTags);
    body["status"] = status.toStdString();
    body["isShowInPhone"] = isShowInPhone.toStdString();
    body["spuImage"] = texts(spuImage);
    body["spuSmallImage"] = texts(spuSmallImage);
    body["description"] = description.toStdString();
    if (modifying)
        body["spuId"] = spuId.toStdString();
    body["isVariablePrice"] = isVariablePrice.toStdString();
    body["isFixedPrice"] = isFixedPrice.toStdString();
    body["skuBarcode"] = textOrNull(skuBarcode);
    return body;
}

QCoro::Task<bool> AddCommodityPackageLogic::createPackageGoods() { return send(false); }

QCoro::Task<bool> AddCommodityPackageLogic::modifyGoods() { return send(true); }

QCoro::Task<bool> AddCommodityPackageLogic::send(bool modifying)
{
    // A second press while a request is under way ends here, which prevents a duplicate set meal.
    if (_saving)
        co_return false;
    const QString refused = firstFailedCheck(modifying);
    if (!refused.isEmpty()) {
        toastCenter(refused);
        co_return false;
    }
    Json body = requestBody(modifying);
    QPointer<AddCommodityPackageLogic> self(this);
    // Set after the checks, so a refusal cannot leave the editor marked as saving.
    _saving = true;
    Q_EMIT savingChanged();
    bool saved = false;
    QString savedId;
    if (modifying) {
        const NetResult<PlainBaseResult> reply = co_await GoodsEditApi::instance().modifyGoodsPackage(std::move(body));
        saved = reply.has_value();
        savedId = spuId;
    } else {
        const std::optional<CreatGoodsPackageData> reply =
            co_await GoodsEditApi::instance().createGoodsPackage(std::move(body));
        saved = reply.has_value();
        if (reply)
            savedId = reply->detail.value_or(QString());
    }
    if (!self)
        co_return saved;
    // Cleared on failure as well as success, so the user can correct the entries and save again; a
    // failure leaves the dialog open.
    _saving = false;
    Q_EMIT savingChanged();
    if (!saved)
        co_return false;
    toastCenter(modifying ? QStringLiteral("commodity_editCommoditySuccess") : QStringLiteral("commodity_addCommoditySuccess"));
    // A create reply without the new id leaves nothing to fetch; the page's reload still shows it.
    if (!savedId.isEmpty())
        addgoodList(savedId);
    if (!modifying)
        CommodityManagerMainLogic::to()->getGoodListInfo();
    else if (CommodityManagerMainLogic *page = registered<CommodityManagerMainLogic>())
        page->getGoodListInfo();
    Q_EMIT closeRequested();
    co_return true;
}

QCoro::Task<> AddCommodityPackageLogic::addgoodList(QString id)
{
    // The editor may be closed and released before the fetch answers: what the refresh needs is
    // taken now.
    const QString savedGroupId = groupId;
    const QStringList savedTags = spuTags;
    // A filled `spuId` means a stored set meal was being edited; a new one has none.
    const bool edited = !spuId.isEmpty();
    QPointer<AddCommodityPackageLogic> self(this);
    const ServerArea::Text asked = id;
    const std::optional<QueryGoodsPackageEntity> reply = co_await GoodsApi::instance().queryGoodsPackage(asked);
    // A set meal the server no longer gives is not put into the selling screens half-empty.
    if (!reply || !reply->detail)
        co_return;
    const query_goods_package::Detail &d = *reply->detail;
    SpuList record(std::nullopt, d.groupId, std::nullopt, std::nullopt, std::nullopt, d.salePrice, d.vipPrice, d.spuId,
                   d.spuName, QString(SpuType::setMeal), d.status, QStringLiteral("份"));
    // The classification comes first, then the labels: group "7" with labels "3" and "5" gives
    // "7", "3", "5". An empty group id is left out.
    QStringList ids;
    if (!savedGroupId.isEmpty())
        ids << savedGroupId;
    ids << savedTags;
    // The editor is needed just for this copy; the refresh below works from local values and goes
    // on without it.
    if (self)
        self->tagAndGroupIdList = ids;
    record.setTagAndGroupIdList(ids);
    // With no goods browser registered there is no list to bring up to date, and `to()` is not
    // called.
    if (!CommonUtils::isRegisteredListGoodsSpuController())
        co_return;
    ListGoodsSpuController *browser = ListGoodsSpuController::to();
    // An edited set meal is updated by the groups and labels in its record, a new one is added
    // under its classification.
    if (edited)
        browser->updateGoodsByGroupIdAndTag(record);
    else
        browser->addGoodsByGroupId(savedGroupId, record);
}

#include "moc_add_commodity_package_logic.cpp"
