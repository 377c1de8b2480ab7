/*
 * Turns the goods detail of the session's line into maps for the view, and turns taps into changes
 * on that line or on one of its set-meal items. _init looks up the detail and, for an item, the
 * groups it is offered; drawing and tap methods then read the same group lists, so the view's
 * indexes fit the taps. A practice or add-on tap edits a copy of the chosen list and stores it
 * through a setter ending in commit, so a refused tap leaves the line as it was.
 */
#include "module/options/options_specification_practice_body_state.h"

#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/spu_type.h"
#include "pub/provider/currency_symbol.h"
#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/config/goods_util.h"
#include "pub/ext/int_formating.h"
#include "pub/ext/string_ext.h"
#include "pub/service/cache_service.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "utils/app_toast.h"

namespace {

QString bodyBracketed(const std::optional<QString> &name)
{
    return QStringLiteral("「") + name.value_or(QString()) + QStringLiteral("」");
}
bool bodyFlag(const std::optional<QString> &flag) { return flag.value_or(QString()) == Flag::yes; }

// Picks the practice or the add-on list of a row by the type asked for, so one search serves both
// kinds and both row types. An empty list counts as absent, which lets the callers go on to a
// later row. The result is a copy, independent of the detail.
template <class Groups, class Row>
std::optional<Groups> bodyGroupsOf(const Row &row)
{
    if constexpr (std::is_same_v<Groups, QList<SpuMethod>>) {
        if (row.spuMethodList && !row.spuMethodList->isEmpty())
            return *row.spuMethodList;
    } else {
        if (row.spuAttachList && !row.spuAttachList->isEmpty())
            return *row.spuAttachList;
    }
    return std::nullopt;
}

template <class Groups>
std::optional<Groups> bodyFixedGroups(const GoodsSpuEntityDetail *detail, const std::optional<QString> &skuId)
{
    // A missing SKU id ends the search here; otherwise it would compare equal to a row that has no
    // id either.
    if (!detail || !skuId || !detail->fixedSkuList)
        return std::nullopt;
    for (const FixedSkuList &row : *detail->fixedSkuList)
        if (row.skuId == skuId)
            if (std::optional<Groups> groups = bodyGroupsOf<Groups>(row))
                return groups;
    return std::nullopt;
}

// Looks only inside groups with the item's packageSetId, since one SKU may be listed in several
// groups with different choices. With SKU 7 in groups A and B, an item picked from B gets the
// practices of B's row.
template <class Groups>
std::optional<Groups> bodyOptionalGroups(const GoodsSpuEntityDetail *detail, const std::optional<QString> &skuId,
                                         const std::optional<QString> &packageSetId)
{
    if (!detail || !skuId || !packageSetId || !detail->optionalGroupList)
        return std::nullopt;
    for (const OptionalGroupList &group : *detail->optionalGroupList) {
        if (group.packageSetId != packageSetId || !group.skuList)
            continue;
        for (const goods_spu::SkuList &row : *group.skuList)
            if (row.skuId == skuId)
                if (std::optional<Groups> groups = bodyGroupsOf<Groups>(row))
                    return groups;
    }
    return std::nullopt;
}

// Decides membership by looking for the chosen methodId among the group's options. The chosen
// lists are flat, one list for all groups, so the rules per group in tapMethod rest on this test.
bool bodyMethodInGroup(const MethodInfo &chosen, const SpuMethod &group)
{
    if (!group.methodLists)
        return false;
    for (const goods_spu::MethodList &option : *group.methodLists)
        if (option.methodId == chosen.methodId)
            return true;
    return false;
}

} // namespace

OptionsSpecificationPracticeBodyState::OptionsSpecificationPracticeBodyState(QObject *parent) : QObject(parent)
{
    // Texts made here follow a change of language.
    connect(&MessagesController::instance(), &MessagesController::languageChanged, this,
            &OptionsSpecificationPracticeBodyState::changed);
}

void OptionsSpecificationPracticeBodyState::setSession(OptionsLineSession *session)
{
    if (_session == session)
        return;
    // Without this the old session would go on emitting changed through this object after it was
    // replaced.
    if (_session)
        disconnect(_session, nullptr, this, nullptr);
    _session = session;
    if (_session)
        connect(_session, &OptionsLineSession::changed, this, &OptionsSpecificationPracticeBodyState::changed);
    // Has to run before the signal, because the view reads the properties again on changed and
    // must find the new session's detail and groups.
    _init();
    Q_EMIT changed();
}

void OptionsSpecificationPracticeBodyState::setAttachOnly(bool on)
{
    if (_attachOnly == on)
        return;
    // Nothing is looked up again here: the flag is read at each use, by _methodGroupList, name,
    // skuBoxes and confirm.
    _attachOnly = on;
    Q_EMIT changed();
}

// Clears what was derived from the previous session, then derives it anew. It runs only from
// setSession, so the detail and the offered groups stay the same while choices on the line change.
void OptionsSpecificationPracticeBodyState::_init()
{
    _detail.reset();
    _marketingTag.reset();
    _subMethodGroups.reset();
    _subAttachGroups.reset();
    if (!_session)
        return;
    const GoodsInfo &line = _session->line;
    _detail = CacheService::instance().queryGoodsDetailByMap(line.spuId);
    if (_session->subGoodsIndex) {
        if (SubGoodsInfo *item = _session->item()) {
            // The item index counts the fixed items first. With three fixed items, indexes 0 to 2
            // use the fixed rows and index 3 is looked up in the optional groups by its
            // packageSetId.
            const bool fixedItem = line.fixedSkuList && !line.fixedSkuList->isEmpty()
                                   && *_session->subGoodsIndex < line.fixedSkuList->size();
            if (fixedItem) {
                _subMethodGroups = getFixed(_detail.get(), item->skuId);
                _subAttachGroups = getFixedAttach(_detail.get(), item->skuId);
            } else {
                _subMethodGroups = getOptional(_detail.get(), item->skuId, item->packageSetId);
                _subAttachGroups = getOptionalAttach(_detail.get(), item->skuId, item->packageSetId);
            }
            // The set meal lists no practices for an item whose own goods requires one: the item
            // is chosen from its own goods' practices, as the cart's tag asks.
            if (!_subMethodGroups || _subMethodGroups->isEmpty())
                _subMethodGroups = GoodsUtil::requiredOwnMethodGroups(item->spuId);
        } else {
            // An index past the items: choices start from empty lists and reach no item.
            _strayMethods = QList<MethodInfo>();
        }
    }
    // The tag shown at opening is the first one of the row that matches the line's SKU; tapSku
    // replaces it when another row is picked.
    if (_detail && _detail->skuList)
        for (const goods_spu::SkuList &row : *_detail->skuList)
            if (row.skuId == line.skuId)
                _marketingTag = row.marketingTags && !row.marketingTags->isEmpty()
                                    ? std::optional<QString>(row.marketingTags->first())
                                    : std::nullopt;
}

// ---- look-ups ----------------------------------------------------------------------------------------

std::optional<QList<SpuMethod>> OptionsSpecificationPracticeBodyState::getFixed(const GoodsSpuEntityDetail *detail,
                                                                                const std::optional<QString> &skuId)
{
    return bodyFixedGroups<QList<SpuMethod>>(detail, skuId);
}
std::optional<QList<SpuMethod>> OptionsSpecificationPracticeBodyState::getOptional(
    const GoodsSpuEntityDetail *detail, const std::optional<QString> &skuId, const std::optional<QString> &packageSetId)
{
    return bodyOptionalGroups<QList<SpuMethod>>(detail, skuId, packageSetId);
}
std::optional<QList<SpuAttachList>> OptionsSpecificationPracticeBodyState::getFixedAttach(
    const GoodsSpuEntityDetail *detail, const std::optional<QString> &skuId)
{
    return bodyFixedGroups<QList<SpuAttachList>>(detail, skuId);
}
std::optional<QList<SpuAttachList>> OptionsSpecificationPracticeBodyState::getOptionalAttach(
    const GoodsSpuEntityDetail *detail, const std::optional<QString> &skuId, const std::optional<QString> &packageSetId)
{
    return bodyOptionalGroups<QList<SpuAttachList>>(detail, skuId, packageSetId);
}

// Compares by SKU, not by name or price, so an entry already on the line is found even if its
// texts differ from the detail's.
int OptionsSpecificationPracticeBodyState::isSelect(const std::optional<QList<AttachInfo>> &chosen,
                                                    const AttachVos &option)
{
    if (!chosen)
        return -1;
    for (int i = 0; i < chosen->size(); ++i)
        if (chosen->at(i).skuId == option.skuId)
            return i;
    return -1;
}

bool OptionsSpecificationPracticeBodyState::isAttachCancellation(const std::optional<QList<AttachInfo>> &chosen,
                                                                 const SpuAttachList &group)
{
    if (!chosen || !group.attachVos)
        return false;
    int count = 0;
    for (const AttachInfo &a : *chosen)
        for (const AttachVos &option : *group.attachVos)
            if (option.skuId == a.skuId) {
                ++count;
                // Stops at the first match, so an entry counts once even if two options of the
                // group share its SKU. Two different chosen add-ons of the group give 2, and
                // either may then be removed.
                break;
            }
    return count == 1;
}

bool OptionsSpecificationPracticeBodyState::_isSetMealDetail() const
{
    return _detail && _detail->spuType.value_or(QString()) == SpuType::setMeal;
}

// Points into _detail or _subMethodGroups, so the pointer must not be kept past the next _init.
// Null means there is nothing to choose: the add-on dialog always gets null here, which empties
// methodGroups and makes tapMethod do nothing.
const QList<SpuMethod> *OptionsSpecificationPracticeBodyState::_methodGroupList() const
{
    if (!_detail || _attachOnly)
        return nullptr;
    if (_session && _session->subGoodsIndex)
        return _subMethodGroups ? &*_subMethodGroups : nullptr;
    return _detail->spuMethodList ? &*_detail->spuMethodList : nullptr;
}

// Unlike the practices, add-ons do not depend on _attachOnly, since both dialogs offer them.
const QList<SpuAttachList> *OptionsSpecificationPracticeBodyState::_attachGroupList() const
{
    if (!_detail)
        return nullptr;
    if (_session && _session->subGoodsIndex)
        return _subAttachGroups ? &*_subAttachGroups : nullptr;
    return _detail->spuAttachList ? &*_detail->spuAttachList : nullptr;
}

// Gives the place where the choice is stored, not a copy: the item's list, the stray list or the
// line's. Reading and writing both go through it, so they cannot end up at different lists. It
// dereferences the session, which must be set.
std::optional<QList<MethodInfo>> &OptionsSpecificationPracticeBodyState::_chosenMethods()
{
    if (_session->subGoodsIndex) {
        if (SubGoodsInfo *item = _session->item())
            return item->methodList;
        return _strayMethods;
    }
    return _session->line.methodList;
}
const std::optional<QList<MethodInfo>> &OptionsSpecificationPracticeBodyState::_chosenMethodsConst() const
{
    // The cast lets the const drawing methods share the one decision about where choices live; the
    // result is const again, so nothing is changed through it.
    return const_cast<OptionsSpecificationPracticeBodyState *>(this)->_chosenMethods();
}

std::optional<QList<AttachInfo>> &OptionsSpecificationPracticeBodyState::_chosenAttaches()
{
    // A set meal's add-ons belong to its items.
    if (_isSetMealDetail() || _session->subGoodsIndex) {
        if (SubGoodsInfo *item = _session->item())
            return item->attachList;
        return _strayAttaches;
    }
    return _session->line.attachList;
}
const std::optional<QList<AttachInfo>> &OptionsSpecificationPracticeBodyState::_chosenAttachesConst() const
{
    return const_cast<OptionsSpecificationPracticeBodyState *>(this)->_chosenAttaches();
}

// ---- what the view draws -----------------------------------------------------------------------------

QString OptionsSpecificationPracticeBodyState::name() const
{
    // An item's name comes from the item, and the add-on dialog's from the line. Otherwise the
    // detail's name in the current language is preferred, with spuName used when that is missing
    // or empty.
    if (!_session)
        return {};
    if (_session->subGoodsIndex) {
        if (SubGoodsInfo *item = _session->item())
            return optionsNameOf(*item);
        return {};
    }
    if (_attachOnly)
        return optionsNameOf(_session->line);
    if (!_detail)
        return {};
    if (_detail->languageSpuName && !_detail->languageSpuName->isEmpty())
        return *_detail->languageSpuName;
    return _detail->spuName.value_or(QString());
}

// Gives one box per SKU row, in row order, because tapSku takes the box's position as its row
// index. A single SKU leaves nothing to choose, so fewer than two rows give no boxes.
QVariantList OptionsSpecificationPracticeBodyState::skuBoxes() const
{
    QVariantList out;
    if (!_session || !_detail || _attachOnly || _session->subGoodsIndex || !_detail->skuList
        || _detail->skuList->size() < 2)
        return out;
    const GoodsInfo &line = _session->line;
    const bool locked = line.verificationRecordId && !line.verificationRecordId->isEmpty();
    for (const goods_spu::SkuList &row : *_detail->skuList) {
        // A row without properties still gets a box, with an empty label, price 0 and never
        // selected. Skipping it would shift the index of the boxes after it.
        std::optional<SkuPropertyList> prop;
        if (row.skuPropertyList && !row.skuPropertyList->isEmpty())
            prop = row.skuPropertyList->first();
        QVariantMap box;
        box.insert(QStringLiteral("label"), prop ? prop->propValue.value_or(QString()) : QString());
        box.insert(QStringLiteral("price"), prop ? prop->propPrice.value_or(0) : 0);
        // Compares the property's SKU id, the same value tapSku writes to the line, so the tapped
        // box is the one that shows as selected.
        box.insert(QStringLiteral("selected"), prop && prop->skuId == line.skuId);
        box.insert(QStringLiteral("stockLimited"), row.latestStockNum.has_value());
        // The stock is an invalid QVariant when the row has no stock number; stockLimited tells
        // that case apart from a stock of 0.
        box.insert(QStringLiteral("stock"), row.latestStockNum ? QVariant(entity::numberToDouble(*row.latestStockNum)) : QVariant());
        box.insert(QStringLiteral("tappable"), !locked);
        out << box;
    }
    return out;
}

// Groups and options without usable fields are still listed, with empty texts, so that their
// positions stay those tapMethod expects.
QVariantList OptionsSpecificationPracticeBodyState::methodGroups() const
{
    QVariantList out;
    const QList<SpuMethod> *groups = _methodGroupList();
    if (!groups)
        return out;
    const std::optional<QList<MethodInfo>> &chosen = _chosenMethodsConst();
    for (const SpuMethod &group : *groups) {
        QVariantList options;
        if (group.methodLists)
            for (const goods_spu::MethodList &option : *group.methodLists) {
                bool selected = false;
                if (chosen)
                    for (const MethodInfo &m : *chosen)
                        selected = selected || m.methodId == option.methodId;
                // A price text that yields no number is shown as 0, the value the view takes for
                // no extra price.
                options << QVariantMap{{QStringLiteral("label"), option.methodName.value_or(QString())},
                                       {QStringLiteral("price"), StringExt::toInt(option.methodPrice).value_or(0)},
                                       {QStringLiteral("selected"), selected}};
            }
        out << QVariantMap{{QStringLiteral("name"), group.methodGroupName.value_or(QString())},
                           {QStringLiteral("required"), bodyFlag(group.isRequired)},
                           {QStringLiteral("multiple"), bodyFlag(group.isMultipleSelection)},
                           {QStringLiteral("options"), options}};
    }
    return out;
}

// Keeps the order and number of groups and options, since attachPlus and attachMinus address them
// by position.
QVariantList OptionsSpecificationPracticeBodyState::attachGroups() const
{
    QVariantList out;
    const QList<SpuAttachList> *groups = _attachGroupList();
    if (!groups)
        return out;
    const std::optional<QList<AttachInfo>> &chosen = _chosenAttachesConst();
    const QString symbol = CurrencySymbol::instance().symbol();
    for (const SpuAttachList &group : *groups) {
        QVariantList options;
        if (group.attachVos)
            for (const AttachVos &option : *group.attachVos) {
                const int at = isSelect(chosen, option);
                // The index is 0 or more only if isSelect found the entry in an existing list, so
                // reading through the optional is allowed here.
                const qint64 count = at < 0 ? 0 : chosen->at(at).num.value_or(0);
                options << QVariantMap{
                    {QStringLiteral("name"), option.skuName.value_or(QString())},
                    {QStringLiteral("priceText"), symbol + IntFormating::currencyFormatWithDef(option.salePrice)},
                    {QStringLiteral("count"), count},
                    {QStringLiteral("chosen"), at >= 0}};
            }
        out << QVariantMap{{QStringLiteral("name"), group.attachGroupName.value_or(QString())},
                           {QStringLiteral("required"), bodyFlag(group.isRequired)},
                           {QStringLiteral("options"), options}};
    }
    return out;
}

// ---- taps ----------------------------------------------------------------------------------------------

void OptionsSpecificationPracticeBodyState::tapSku(int rowIndex)
{
    if (!_session || !_detail || !_detail->skuList || rowIndex < 0 || rowIndex >= _detail->skuList->size())
        return;
    GoodsInfo &line = _session->line;
    // Voucher goods keep the SKU the voucher paid for.
    if (line.verificationRecordId && !line.verificationRecordId->isEmpty())
        return;
    const goods_spu::SkuList &row = _detail->skuList->at(rowIndex);
    // Tested before the first write, so a sold-out row changes neither the tag nor the line.
    if (GoodsUtil::isSellOut(row.latestStockNum)) {
        AppToast::showToastCenter(Messages::text("featureSoldOutToast"));
        return;
    }
    _marketingTag = row.marketingTags && !row.marketingTags->isEmpty() ? std::optional<QString>(row.marketingTags->first())
                                                                       : std::nullopt;
    if (row.skuPropertyList && !row.skuPropertyList->isEmpty())
        line.skuId = row.skuPropertyList->first().skuId;
    line.price = row.salePrice;
    // A row without a member price charges members the sale price: a sale price of 20 and no
    // vipPrice sets both to 20. Keeping the old value would leave the previous SKU's member price
    // on the line.
    line.vipPrice = row.vipPrice ? row.vipPrice : row.salePrice;
    line.skuName = row.skuName;
    line.languageSkuName = row.languageSkuName;
    line.multiSkuLanguageList = row.multiSkuLanguageList;
    // Comes after all fields are set, so the line is handed over with the id, prices and names of
    // the same SKU.
    _session->commit();
}

// Toggles one practice. A chosen one is removed unless it is the last of a required group; a new
// one is appended, after the group's earlier choice is dropped if the group allows only one.
void OptionsSpecificationPracticeBodyState::tapMethod(int groupIndex, int optionIndex)
{
    const QList<SpuMethod> *groups = _methodGroupList();
    if (!_session || !groups || groupIndex < 0 || groupIndex >= groups->size())
        return;
    const SpuMethod &group = groups->at(groupIndex);
    if (!group.methodLists || optionIndex < 0 || optionIndex >= group.methodLists->size())
        return;
    const goods_spu::MethodList &option = group.methodLists->at(optionIndex);
    // A copy, so the return after the toast below leaves the stored list untouched.
    std::optional<QList<MethodInfo>> list = _chosenMethods();
    int at = -1;
    if (list)
        for (int i = 0; i < list->size() && at < 0; ++i)
            if (list->at(i).methodId == option.methodId)
                at = i;
    if (at >= 0) {
        // Counts only choices of this group, because the list also holds those of other groups.
        // With two practices chosen in a required group either can be removed; with one left the
        // tap is refused.
        int inGroup = 0;
        for (const MethodInfo &m : *list)
            inGroup += bodyMethodInGroup(m, group) ? 1 : 0;
        if (bodyFlag(group.isRequired) && inGroup == 1) {
            AppToast::showToastCenter(bodyBracketed(group.methodGroupName) + Messages::text("chooseAtLeastOneApproach"));
            return;
        }
        list->removeAt(at);
        _setSpuMethod(std::move(list));
        return;
    }
    MethodInfo chosen(option.methodId, option.methodName, StringExt::toInt(option.methodPrice));
    if (!list) {
        list = QList<MethodInfo>{chosen};
    } else {
        // In a single-choice group the new practice takes the place of the old one: with 11
        // chosen, a tap on 12 removes 11 and appends 12. Choices of other groups stay. A required
        // group can thus be switched without ever being stored empty.
        if (!bodyFlag(group.isMultipleSelection))
            list->removeIf([&](const MethodInfo &m) { return bodyMethodInGroup(m, group); });
        list->append(chosen);
    }
    _setSpuMethod(std::move(list));
}

// A result other than null promises a session, an existing option list and a valid option index,
// so attachPlus and attachMinus use them without further checks.
const SpuAttachList *OptionsSpecificationPracticeBodyState::_attachGroupAt(int groupIndex, int optionIndex) const
{
    const QList<SpuAttachList> *groups = _attachGroupList();
    if (!_session || !groups || groupIndex < 0 || groupIndex >= groups->size())
        return nullptr;
    const SpuAttachList &group = groups->at(groupIndex);
    if (!group.attachVos || optionIndex < 0 || optionIndex >= group.attachVos->size())
        return nullptr;
    return &group;
}

void OptionsSpecificationPracticeBodyState::attachPlus(int groupIndex, int optionIndex)
{
    const SpuAttachList *found = _attachGroupAt(groupIndex, optionIndex);
    if (!found)
        return;
    const SpuAttachList &group = *found;
    const AttachVos &option = group.attachVos->at(optionIndex);
    std::optional<QList<AttachInfo>> list = _chosenAttaches();
    const int at = isSelect(list, option);
    if (at < 0) {
        if (!list)
            list = QList<AttachInfo>();
        // The entry copies name, price and ids from the option, so the line carries its own record
        // of the add-on.
        list->append(AttachInfo(option.skuName, option.salePrice, option.skuId, option.spuId));
    } else if (bodyFlag(group.isRepeatSelection)) {
        (*list)[at].num = (*list)[at].num.value_or(0) + 1;
    } else {
        // Outside a repeat-selection group a second piece of the same add-on is refused; other
        // add-ons of the group can still be added.
        AppToast::showToastCenter(Messages::text("selectAtMostOne") + bodyBracketed(list->at(at).name));
        return;
    }
    _setSpuAttachList(std::move(list));
}

void OptionsSpecificationPracticeBodyState::attachMinus(int groupIndex, int optionIndex)
{
    const SpuAttachList *found = _attachGroupAt(groupIndex, optionIndex);
    if (!found)
        return;
    const SpuAttachList &group = *found;
    std::optional<QList<AttachInfo>> list = _chosenAttaches();
    const int at = isSelect(list, group.attachVos->at(optionIndex));
    if (at < 0)
        return;
    // An entry without a number is treated as one piece, so minus leads to its removal. An entry
    // of 3 becomes 2, and an entry of 1 is removed if the group allows it.
    const qint64 num = list->at(at).num.value_or(1);
    if (num >= 2) {
        (*list)[at].num = num - 1;
    } else if (bodyFlag(group.isRequired) && isAttachCancellation(list, group)) {
        AppToast::showToastCenter(bodyBracketed(group.attachGroupName) + Messages::text("selectAtLeastOneFeedingOption"));
        return;
    } else {
        list->removeAt(at);
    }
    _setSpuAttachList(std::move(list));
}

void OptionsSpecificationPracticeBodyState::_setSpuMethod(std::optional<QList<MethodInfo>> list)
{
    // Replaces the whole list at the place it was read from; commit must follow the assignment to
    // hand over the new choice.
    _chosenMethods() = std::move(list);
    _session->commit();
}

void OptionsSpecificationPracticeBodyState::_setSpuAttachList(std::optional<QList<AttachInfo>> list)
{
    _chosenAttaches() = std::move(list);
    _session->commit();
}

bool OptionsSpecificationPracticeBodyState::confirm()
{
    if (!_session)
        return false;
    // The add-on dialog is closed by the session itself, and its result is passed on; the check of
    // missing choices below belongs to the main dialog.
    if (_attachOnly)
        return _session->closeAttachDialog();
    // The session returns a message key for what is still missing and an empty text when the
    // dialog may close. The key is turned into text only here, for the toast.
    const QString missing = _session->missingChoiceKey();
    if (!missing.isEmpty()) {
        AppToast::showToastCenter(Messages::text(missing));
        return false;
    }
    OverlayManager::instance().closeByTag(QString::fromLatin1(OptionsLineSession::mainTag));
    return true;
}

#include "moc_options_specification_practice_body_state.cpp"
