/*
 * Loads the catalogue groups and the stock-limit list, and turns them into chips, cards and rows
 * for the view. A load goes from fetchApi() through _generalTabInfo(), which rebuilds the chips,
 * repairs the selection and repeats an active search; the stock list follows in a request of its
 * own. Taps come back as page and row numbers, are checked against the current lists and open the
 * stock dialog. Changes end in _update(), which tells the view to read everything again.
 */
#include "module/sell_celar/sell_clear/sell_clear_logic.h"

#include "net/repository/goods_api.h"
#include "net/repository/goods_edit_api.h"
#include "pub/entity/codes/spu_type.h"
#include "pub/entity/codes/stock_codes.h"
#include "module/sell_celar/sell_celar_dialogs.h"
#include "pub/image/image_utils.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "pub/widget/state_view/net_state_view_logic.h"
#include "pub/widget/virtual_keyboard/keyboard_providers.h"
#include "utils/app_clock.h"

#include <QPointer>

namespace {

QString textOf(const std::optional<QString> &text) { return text.value_or(QString()); }

// Whole numbers print exactly. For doubles, 15 significant digits hide binary rounding:
// 0.30000000000000004 prints as 0.3.
QString numberText(const entity::Number &n)
{
    if (const auto *whole = std::get_if<qint64>(&n))
        return QString::number(*whole);
    return QString::number(std::get<double>(n), 'g', 15);
}

bool isZero(const entity::Number &n) { return entity::numberToDouble(n) == 0.0; }

// The stock dialog of one goods item, as the page hands it over (no "isProduct": not a browser).
void openStockDialog(const std::optional<entity::Number> &stock, const std::optional<QString> &skuId,
                     const std::optional<QString> &skuName, const std::optional<QString> &spuId,
                     const std::optional<QString> &spuType, const std::optional<QString> &unitName)
{
    SellCelarDialogs::StockDetailInputs inputs;
    // A missing stock becomes an empty text and not "0": the dialog tells goods without a limit
    // from sold-out goods by this difference.
    inputs.stockNum = stock ? numberText(*stock) : QString();
    inputs.skuId = textOf(skuId);
    inputs.goodsName = textOf(skuName);
    inputs.spuId = textOf(spuId);
    inputs.spuType = textOf(spuType);
    inputs.unitName = textOf(unitName);
    DialogUtils::present(SellCelarDialogs::stockDetail, inputs);
}

// The kind tag a goods item carries on this page: 1 weighed, 2 set meal, 0 none.
int kindOf(const std::optional<QString> &spuType)
{
    // An empty optional equals no kind, so goods without one end at 0.
    if (spuType == SpuType::weighed)
        return 1;
    if (spuType == SpuType::setMeal)
        return 2;
    return 0;
}

} // namespace

SellClearLogic::SellClearLogic(QObject *parent)
    : QObject(parent)
{
    auto &registry = ControllerRegistry::instance();
    const QString stateType = QStringLiteral("NetStateViewLogic");
    // The load state is put first and then found under the same tag, so this controller and the
    // page's state view share one object. The cast gives null if the found object is of another
    // type, which is why later uses check _netState.
    registry.put(stateType, stateTag(), ControllerRegistry::appOwner);
    _netState = qobject_cast<NetStateViewLogic *>(registry.find(stateType, stateTag()));
}

// Closes here too, in case nobody called onClose(); the _closed flag makes a second call do
// nothing.
SellClearLogic::~SellClearLogic() { onClose(); }

QStringList SellClearLogic::pageSpuTypes()
{
    return {QString(SpuType::normal), QStringLiteral("1"), QString(SpuType::weighed), QString(SpuType::setMeal)};
}

void SellClearLogic::registerType()
{
    ControllerRegistry::registerOnce<SellClearLogic, ControllerRegistry::Start::withOnInit>();
}

SellClearLogic *SellClearLogic::to() { return findPageController<SellClearLogic>(); }

void SellClearLogic::onInit()
{
    _searchKey.clear();
    fetchApi();
    _searchWorker = new AppTimer(this);
    _searchWorker->setSingleShot(true);
    _searchWorker->setInterval(searchQuietMs);
    // The text is read when the timer fires, not when it starts, so the search uses the latest
    // one.
    connect(_searchWorker, &AppTimer::timeout, this, [this] { updateSpuList(_searchKey); });
}

void SellClearLogic::onClose()
{
    if (_closed)
        return;
    _closed = true;
    // Deleting the timer drops a search still waiting. The pointer is cleared because
    // searchGoods() may still be called and tests it.
    delete _searchWorker;
    _searchWorker = nullptr;
    Q_EMIT unfocusRequested();
}

QCoro::Task<> SellClearLogic::fetchApi(bool refresh)
{
    // Set before the first wait, so that loadOnce() sees a load that is still under way and does
    // not start a second one.
    _loadAsked = true;
    // The controller can be destroyed while the request runs; after each wait this pointer is
    // tested before any member is touched.
    QPointer<SellClearLogic> self(this);
    if (!refresh && _netState)
        _netState->postRepositoryLoadingState();
    const QStringList types = pageSpuTypes();
    NetResult<PackageGoodsSelectionList> answer =
        co_await GoodsApi::instance().packageGoodsSelectionListResult(types);
    if (!self)
        co_return;
    // An error and a successful answer without content both end as an empty reply, and so take the
    // same failure branch below.
    std::optional<PackageGoodsSelectionList> reply = answer ? answer->take() : std::nullopt;
    if (!reply) {
        // Any failure shows the server's face; a refusal of the server with its own message.
        if (_netState) {
            if (!answer && answer.error().errorType == ErrorType::serverError)
                _netState->postRepositoryErrorState(answer.error());
            else
                _netState->postRepositoryErrorState(ErrorType::serverError);
        }
    } else if (!reply->rows || reply->rows->isEmpty()) {
        // The earlier groups stay; the stock list is not asked for.
        if (_netState)
            _netState->postRepositoryEmptyState();
        co_return;
    } else {
        _generalTabInfo(std::move(*reply->rows));
        if (_netState)
            _netState->postRepositoryLoadedState();
    }
    // Reached after a failed load as well, so the stock list can still arrive when the groups did
    // not. It is not awaited and calls _update() itself once it has its answer.
    listSkuStockNotNull();
    _update();
}

void SellClearLogic::reload(bool refresh) { fetchApi(refresh); }

void SellClearLogic::loadOnce()
{
    if (!_loadAsked)
        fetchApi(false);
}

QCoro::Task<> SellClearLogic::listSkuStockNotNull()
{
    QPointer<SellClearLogic> self(this);
    std::optional<ListSkuStockNotNullEntity> reply = co_await GoodsEditApi::instance().listSkuStockNotNull();
    if (!self)
        co_return;
    // A failed request keeps the earlier list, and with it the header's badge.
    if (reply)
        _stockNotNull = std::move(reply);
    _update();
}

void SellClearLogic::_generalTabInfo(QList<GroupRows> groups)
{
    // The groups are replaced before the chips are built from them, so a chip's index is also its
    // group's index; setIndex() and _pageGoods() rely on this.
    _groups = std::move(groups);
    _buildSellClearTab();
    // A reload with fewer groups never leaves the selection on a missing tab.
    if (_selectIndex >= _groups.size())
        _selectIndex = 0;
    // The chips were marked with the old selection. With tab 4 selected and only 3 groups left, no
    // chip was marked; the selection is now 0, so the marks are set again.
    for (int i = 0; i < _tabs.size(); ++i)
        _tabs.at(i)->setSelected(i == _selectIndex);
    _update();
    // An active search shows the reloaded goods.
    if (!_searchKey.isEmpty())
        updateSpuList(_searchKey);
}

void SellClearLogic::_buildSellClearTab()
{
    _tabs.clear();
    for (int i = 0; i < _groups.size(); ++i) {
        const GroupRows &group = _groups.at(i);
        // The chip is deleted from the event loop and not at once, because the view may still be
        // bound to the old objects until it reads the new list.
        TabPtr tab(new TabInfo(textOf(group.groupName), textOf(group.groupId), 0, 0), [](TabInfo *t) { t->deleteLater(); });
        tab->setBadgeCount(int(group.stockIsNotNullNum.value_or(0)));
        tab->setSelected(i == _selectIndex);
        _tabs.append(std::move(tab));
    }
}

QList<QObject *> SellClearLogic::tabObjects() const
{
    QList<QObject *> out;
    out.reserve(_tabs.size());
    // The chips stay owned by _tabs; the returned pointers serve until the next rebuild.
    for (const TabPtr &tab : _tabs)
        out.append(tab.get());
    return out;
}

int SellClearLogic::stockCount() const
{
    return _stockNotNull && _stockNotNull->rows ? int(_stockNotNull->rows->size()) : 0;
}

void SellClearLogic::setIndex(int index)
{
    if (index < 0 || index >= _tabs.size())
        return;
    // The old chip is cleared before the new one is marked. In this order, choosing the selected
    // tab again leaves it marked.
    if (_selectIndex >= 0 && _selectIndex < _tabs.size())
        _tabs.at(_selectIndex)->setSelected(false);
    _selectIndex = index;
    _tabs.at(index)->setSelected(true);
    _update();
}

void SellClearLogic::stepGroup(int delta)
{
    // From tab 0 a step of -1 gives -1 and is ignored; the selection does not wrap round.
    const int target = _selectIndex + delta;
    if (target >= 0 && target < _tabs.size())
        setIndex(target);
}

void SellClearLogic::searchGoods(const QString &text)
{
    // An unchanged text returns early, so it neither signals a change nor starts the wait again.
    if (text == _searchKey)
        return;
    _searchKey = text;
    Q_EMIT searchKeyChanged();
    if (_searchWorker)
        _searchWorker->start();
}

// Searches all groups in their order. Goods listed in two groups appear twice, and a text of
// blanks alone gives an empty result, since isExistence() refuses an empty text.
void SellClearLogic::updateSpuList(const QString &text)
{
    _searchResults.clear();
    const QString trimmed = text.trimmed();
    for (const GroupRows &group : _groups)
        if (group.goodsLists)
            for (const GoodsDetail &goods : *group.goodsLists)
                if (isExistence(goods, trimmed))
                    _searchResults.append(goods);
    _hasSearchGrid = true;
    _update();
}

bool SellClearLogic::isExistence(const GoodsDetail &goods, const QString &text)
{
    if (text.isEmpty())
        return false;
    // Either field is enough, anywhere in it and in any case: "LAT" finds the name "Latte", and
    // "tx" finds the code "NTX" whatever the name is.
    const QString name = textOf(goods.skuName);
    if (!name.isEmpty() && name.contains(text, Qt::CaseInsensitive))
        return true;
    const QString pinyin = textOf(goods.spuPinyinCode);
    return !pinyin.isEmpty() && pinyin.contains(text, Qt::CaseInsensitive);
}

void SellClearLogic::unFocusPrinterBaseSet()
{
    KeyboardProviders::instance().visibility()->hide();
    Q_EMIT unfocusRequested();
}

QVariantList SellClearLogic::goodsCards(int pageIndex, int revision) const
{
    Q_UNUSED(revision)
    const QList<GoodsDetail> *goods = _pageGoods(pageIndex);
    QVariantList out;
    if (!goods)
        return out;
    out.reserve(goods->size());
    const QString soldOutPicture = ImageUtils::getIntlImgPath(QStringLiteral("sold_out_label_icon.png"));
    for (const GoodsDetail &g : *goods) {
        // Three cases follow from the stock: none gives no label and no residue, 0 gives the
        // sold-out label, and 5 gives the residue "5".
        const bool soldOut = g.latestStockNum && isZero(*g.latestStockNum);
        QVariantMap card;
        card.insert(QStringLiteral("spuName"), textOf(g.spuName));
        card.insert(QStringLiteral("propValue"), textOf(g.propValue));
        card.insert(QStringLiteral("kind"), kindOf(g.spuType));
        card.insert(QStringLiteral("soldOut"), soldOut);
        card.insert(QStringLiteral("soldOutPicture"), soldOut ? soldOutPicture : QString());
        card.insert(QStringLiteral("residue"),
                    g.latestStockNum && !soldOut ? numberText(*g.latestStockNum) : QString());
        card.insert(QStringLiteral("unitName"), textOf(g.unitName));
        out << card;
    }
    return out;
}

QVariantList SellClearLogic::stockRows(int revision) const
{
    Q_UNUSED(revision)
    QVariantList out;
    if (!_stockNotNull || !_stockNotNull->rows)
        return out;
    for (const StockRow &r : *_stockNotNull->rows) {
        // A row without a stock number shows an empty residue instead of 0.
        const QString stock = r.latestStockNum ? numberText(*r.latestStockNum) : QString();
        QVariantMap row;
        row.insert(QStringLiteral("skuName"), textOf(r.skuName));
        row.insert(QStringLiteral("kind"), kindOf(r.spuType));
        // Only a total limit has a total; a daily one refills, so it shows none.
        row.insert(QStringLiteral("total"), r.isAutoLoad == StockMode::total ? stock : QStringLiteral("-"));
        row.insert(QStringLiteral("residue"), stock);
        out << row;
    }
    return out;
}

void SellClearLogic::openGoods(int pageIndex, int row)
{
    const QList<GoodsDetail> *goods = _pageGoods(pageIndex);
    // A tap may come from a view drawn before the last reload, so the row is checked against the
    // list as it is now.
    if (!goods || row < 0 || row >= goods->size())
        return;
    unFocusPrinterBaseSet();
    const GoodsDetail &g = goods->at(row);
    openStockDialog(g.latestStockNum, g.skuId, g.skuName, g.spuId, g.spuType, g.unitName);
}

void SellClearLogic::openStockRow(int row)
{
    if (!_stockNotNull || !_stockNotNull->rows || row < 0 || row >= _stockNotNull->rows->size())
        return;
    const StockRow &r = _stockNotNull->rows->at(row);
    openStockDialog(r.latestStockNum, r.skuId, r.skuName, r.spuId, r.spuType, r.unitName);
}

// Points into the stored lists without copying them. The pointer must not be kept across a reload
// or a new search, which replace their contents.
const QList<SellClearLogic::GoodsDetail> *SellClearLogic::_pageGoods(int pageIndex) const
{
    if (pageIndex < 0)
        return &_searchResults;
    if (pageIndex < _groups.size() && _groups.at(pageIndex).goodsLists)
        return &*_groups.at(pageIndex).goodsLists;
    return nullptr;
}

void SellClearLogic::_update()
{
    // Raised before the signal, so that whoever reacts to it already reads the new number.
    ++_revision;
    Q_EMIT updated();
}

#include "moc_sell_clear_logic.cpp"
