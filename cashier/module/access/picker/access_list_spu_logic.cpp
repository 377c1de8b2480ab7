#include "module/access/picker/access_list_spu_logic.h"

#include "intl/messages.h"
#include "module/access/access_dialogs.h"
#include "module/access/new_deposit/new_deposit_main_logic.h"
#include "module/access/picker/access_label_logic.h"
#include "net/local/local_repository.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "net/repository/goods_api.h"
#include "pub/entity/codes/access_store_codes.h"
#include "pub/provider/currency_symbol.h"
#include "module/config/cart_dialog_calls.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/virtual_keyboard/keyboard_providers.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "pub/widget/state_view/net_state_view_logic.h"
#include "utils/app_clock.h"

#include <QPointer>

#include <algorithm>

namespace {
constexpr const char *kIndexId = "access_index";
constexpr int kMinLine = 1;
constexpr int kMaxLine = 5;
} // namespace

AccessListSpuLogic::AccessListSpuLogic(QObject *parent)
    : QObject(parent)
{
    // Its own tag: the sold-out page keeps a load state of its own.
    auto &registry = ControllerRegistry::instance();
    const QString stateType = QStringLiteral("NetStateViewLogic");
    registry.put(stateType, stateTag(), ControllerRegistry::appOwner);
    _netState = qobject_cast<NetStateViewLogic *>(registry.find(stateType, stateTag()));
}

AccessListSpuLogic::~AccessListSpuLogic() { onClose(); }

QStringList AccessListSpuLogic::storableSpuTypes()
{
    return {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
}

void AccessListSpuLogic::registerType()
{
    ControllerRegistry::registerOnce<AccessListSpuLogic, ControllerRegistry::Start::withOnInit>();
}

AccessListSpuLogic *AccessListSpuLogic::to() { return findPageController<AccessListSpuLogic>(); }

void AccessListSpuLogic::onInit()
{
    _labelLine = int(std::clamp<qint64>(LocalRepository::instance().readManuLabelLine(), kMinLine, kMaxLine));
    // The two bars live as long as this controller; an owner below every route's id keeps a
    // route's release off them.
    static int lastOwner = -2000000;
    _barOwner = --lastOwner;
    AccessSingleLabelLogic::registerType();
    AccessMultilineLabelLogic::registerType();
    auto &registry = ControllerRegistry::instance();
    registry.put(QString::fromLatin1(AccessMultilineLabelLogic::typeName), QString(), _barOwner);
    registry.put(QString::fromLatin1(AccessSingleLabelLogic::typeName), QString(), _barOwner);
    _searchText.clear();
    fetchApi();
    _searchWorker = new AppTimer(this);
    _searchWorker->setSingleShot(true);
    _searchWorker->setInterval(searchQuietMs);
    connect(_searchWorker, &AppTimer::timeout, this, [this] { updateSpuList(_searchText); });
}

void AccessListSpuLogic::onClose()
{
    if (_closed)
        return;
    _closed = true;
    delete _searchWorker;
    _searchWorker = nullptr;
    if (_barOwner != 0) {
        auto &registry = ControllerRegistry::instance();
        if (auto *single = qobject_cast<AccessSingleLabelLogic *>(
                registry.find(QString::fromLatin1(AccessSingleLabelLogic::typeName))))
            single->onClose();
        if (auto *multi = qobject_cast<AccessMultilineLabelLogic *>(
                registry.find(QString::fromLatin1(AccessMultilineLabelLogic::typeName))))
            multi->onClose();
        registry.releaseOwner(_barOwner);
        _barOwner = 0;
    }
}

AccessSingleLabelLogic *AccessListSpuLogic::singleLabel() const
{
    return _closed ? nullptr : AccessSingleLabelLogic::to();
}

AccessMultilineLabelLogic *AccessListSpuLogic::multilineLabel() const
{
    return _closed ? nullptr : AccessMultilineLabelLogic::to();
}

void AccessListSpuLogic::_handTabsToBar()
{
    if (_closed)
        return;
    if (_labelLine == 1)
        AccessSingleLabelLogic::to()->reSetTabs(_tabs);
    else
        AccessMultilineLabelLogic::to()->reSetTabs(_tabs, _labelLine);
}

QCoro::Task<> AccessListSpuLogic::fetchApi()
{
    QPointer<AccessListSpuLogic> self(this);
    if (_netState)
        _netState->postRepositoryLoadingState();
    const QStringList types = storableSpuTypes();
    std::optional<PackageGoodsSelectionList> reply = co_await GoodsApi::instance().packageGoodsSelectionList(types);
    if (!self)
        co_return;
    applyGoods(std::move(reply));
}

void AccessListSpuLogic::applyGoods(std::optional<PackageGoodsSelectionList> reply)
{
    if (!reply) {
        if (_netState)
            _netState->postRepositoryErrorState(ErrorType::serverError);
        _update();
        return;
    }
    if (!reply->rows || reply->rows->isEmpty()) {
        if (_netState)
            _netState->postRepositoryEmptyState();
        return;
    }
    _generalTabInfo(std::move(*reply->rows));
    if (_netState)
        _netState->postRepositoryLoadedState();
    _update();
}

void AccessListSpuLogic::retry() { fetchApi(); }

void AccessListSpuLogic::_generalTabInfo(QList<GroupRows> groups)
{
    _groups = std::move(groups);
    _buildSellClearTab();
    // A search typed before the goods arrived applies to them.
    if (!_searchText.isEmpty())
        updateSpuList(_searchText);
}

void AccessListSpuLogic::_buildSellClearTab()
{
    _tabs.clear();
    if (_currentIndex >= _groups.size())
        _currentIndex = 0;
    for (int i = 0; i < _groups.size(); ++i) {
        TabPtr tab(new TabInfo(_groups.at(i).groupName.value_or(QString()), _groups.at(i).groupId.value_or(QString()), 0, 0),
                   [](TabInfo *t) { t->deleteLater(); });
        tab->setSelected(i == _currentIndex);
        _tabs.append(std::move(tab));
    }
    _rebuildToggle = !_rebuildToggle;
    _handTabsToBar();
}

QList<QObject *> AccessListSpuLogic::tabObjects() const
{
    QList<QObject *> out;
    out.reserve(_tabs.size());
    for (const TabPtr &tab : _tabs)
        out.append(tab.get());
    return out;
}

void AccessListSpuLogic::setIndex(int index)
{
    if (index < 0 || index >= _tabs.size())
        return;
    if (_currentIndex >= 0 && _currentIndex < _tabs.size())
        _tabs.at(_currentIndex)->setSelected(false);
    _currentIndex = index;
    _tabs.at(index)->setSelected(true);
    if (_labelLine == 1)
        AccessSingleLabelLogic::to()->setIndex(index);
    _update();
    _update({QString::fromLatin1(kIndexId)});
}

void AccessListSpuLogic::setLine(int line)
{
    if (line == _labelLine || line < kMinLine || line > kMaxLine)
        return;
    _labelLine = line;
    if (line == 1)
        AccessSingleLabelLogic::to()->resetLine(_tabs);
    else
        AccessMultilineLabelLogic::to()->reSetTabs(_tabs, line);
    SpManager::putInt(QString::fromLatin1(SpKeys::manuLabelLine), line);
    _update({QString::fromLatin1(kIndexId)});
    _update();
}

void AccessListSpuLogic::chooseLine()
{
    [](QPointer<AccessListSpuLogic> self, int lineCount) -> QCoro::Task<> {
        const std::optional<qint64> chosen = co_await CartDialogCalls::labelRows(lineCount);
        if (chosen && self)
            self->setLine(int(*chosen));
    }(QPointer<AccessListSpuLogic>(this), _labelLine);
}

void AccessListSpuLogic::setSearchText(const QString &text)
{
    if (text == _searchText)
        return;
    _searchText = text;
    Q_EMIT searchTextChanged();
    if (_searchWorker)
        _searchWorker->start();
}

void AccessListSpuLogic::updateSpuList(const QString &text)
{
    _searchResults.clear();
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty())
        for (const GroupRows &group : _groups)
            for (const GoodsDetail &goods : group.goodsLists.value_or(QList<GoodsDetail>()))
                if (isExistence(goods, trimmed))
                    _searchResults.append(goods);
    _update();
}

bool AccessListSpuLogic::isExistence(const GoodsDetail &goods, const QString &text)
{
    if (text.isEmpty())
        return false;
    const QString name = goods.spuName.value_or(QString());
    if (!name.isEmpty() && name.contains(text, Qt::CaseInsensitive))
        return true;
    const QString pinyin = goods.spuPinyinCode.value_or(QString());
    return !pinyin.isEmpty() && pinyin.contains(text, Qt::CaseInsensitive);
}

void AccessListSpuLogic::searchGoods(const QString &text)
{
    setSearchText(text);
    // The goods area switches between search and groups at once; the results follow the rest.
    _update();
}

std::optional<AccessListSpuLogic::GoodsDetail> AccessListSpuLogic::goodsAt(int pageIndex, int row) const
{
    if (row < 0)
        return std::nullopt;
    if (pageIndex < 0)
        return row < _searchResults.size() ? std::optional<GoodsDetail>(_searchResults.at(row)) : std::nullopt;
    if (pageIndex >= _groups.size() || !_groups.at(pageIndex).goodsLists)
        return std::nullopt;
    const QList<GoodsDetail> &goods = *_groups.at(pageIndex).goodsLists;
    return row < goods.size() ? std::optional<GoodsDetail>(goods.at(row)) : std::nullopt;
}

QVariantList AccessListSpuLogic::goodsRows(int pageIndex, int revision) const
{
    Q_UNUSED(revision)
    QVariantList out;
    // "Price:￥12.00/bottle", as the goods browser's tiles read.
    const QString pricePrefix = Messages::text(QStringLiteral("price")) + u':' + CurrencySymbol::instance().symbol();
    for (int row = 0;; ++row) {
        const std::optional<GoodsDetail> goods = goodsAt(pageIndex, row);
        if (!goods)
            break;
        QVariantMap tile;
        tile.insert(QStringLiteral("spuName"), goods->spuName.value_or(QString()));
        tile.insert(QStringLiteral("propValue"), goods->propValue.value_or(QString()));
        tile.insert(QStringLiteral("priceText"),
                    pricePrefix + goods->priceRange.value_or(QString()) + u'/' + goods->unitName.value_or(QString()));
        out << tile;
    }
    return out;
}

void AccessListSpuLogic::pickGoods(int pageIndex, int row)
{
    const std::optional<GoodsDetail> goods = goodsAt(pageIndex, row);
    if (!goods)
        return;
    KeyboardProviders::instance().visibility()->hide();
    AccessDialogs::AccessNumInputs inputs;
    inputs.skuName = goods->skuName.value_or(QString());
    [](GoodsDetail picked, AccessDialogs::AccessNumInputs values) -> QCoro::Task<> {
        const std::optional<QString> num = co_await DialogUtils::open(AccessDialogs::accessNum, std::move(values));
        if (!num)
            co_return;
        // An opened bottle is the one quantity with a decimal point.
        StoreSkuList entry{picked.skuId.value_or(QString()), picked.spuId.value_or(QString()), picked.skuName.value_or(QString()),
                           picked.unitName.value_or(QString()), QString(num->contains(u'.') ? AccessStoreType::opened : AccessStoreType::whole), *num};
        NewDepositMainLogic::to()->addStoreSkuList(std::move(entry));
    }(*goods, std::move(inputs));
}

void AccessListSpuLogic::_update(const QStringList &ids)
{
    ++_revision;
    Q_EMIT updated(ids);
}

#include "moc_access_list_spu_logic.cpp"
