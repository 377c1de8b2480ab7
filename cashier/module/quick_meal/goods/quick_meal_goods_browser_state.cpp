/*
 * Feeds the fast-food goods browser: group tabs, the cards of each page and the actions on a card.
 * The data and the layout choices live in shared notifiers; a change in one of them rebuilds the
 * tabs, raises the revision and emits changed(). Taps come back as page and goods indices, which
 * are looked up in the current groups before anything is done. Two further classes do the scroll
 * arithmetic of the tab bar, one for a single line and one for wrapped rows, both working from tab
 * widths measured by the view.
 */
#include "module/quick_meal/goods/quick_meal_goods_browser_state.h"

#include "module/quick_meal/goods/quick_meal_goods_cart_port.h"
#include "module/temp_goods/cashier_dialog_utils.h"
#include "pub/constants/flag_codes.h"
#include "pub/entity/shop_config/shop_order_rules.h"
#include "pub/manager/shop_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/res/screen_scale.h"
#include "module/config/cart_dialog_calls.h"
#include "pub/widget/dialog/dialog_utils.h"

#include <QPointer>

#include <cmath>

namespace {
// Raised in the constructor and lowered in the destructor, so it equals the number of live browser
// states.
int g_quickMealBrowsersShown = 0;

// Unscaled; tabHeight() multiplies it by the screen factor, so a factor of 1.5 gives 51.
constexpr qreal kQuickMealTabHeight = 34;
} // namespace

// ---- the browser ----

QuickMealGoodsBrowserState::QuickMealGoodsBrowserState(QObject *parent)
    : QObject(parent)
{
    ++g_quickMealBrowsersShown;
    const auto rebuild = [this] { _rebuild(); };
    connect(&QuickMealGoodsNotifier::instance(), &QuickMealGoodsNotifier::changed, this, rebuild);
    connect(&QuickMealSingleLinePageIndexNotifier::instance(), &QuickMealSingleLinePageIndexNotifier::changed, this,
            rebuild);
    connect(&QuickMealSingleLabelLineNotifier::instance(), &QuickMealSingleLabelLineNotifier::changed, this, rebuild);
    connect(&QuickMealGoodsCardLayoutNotifier::instance(), &QuickMealGoodsCardLayoutNotifier::changed, this, rebuild);
    // The signals report only later changes, so the tabs for data already present are built here.
    _rebuild();
}

QuickMealGoodsBrowserState::~QuickMealGoodsBrowserState() { --g_quickMealBrowsersShown; }

int QuickMealGoodsBrowserState::shownCount() { return g_quickMealBrowsersShown; }

int QuickMealGoodsBrowserState::pageIndex() const { return QuickMealSingleLinePageIndexNotifier::instance().value(); }
int QuickMealGoodsBrowserState::lineCount() const { return QuickMealSingleLabelLineNotifier::instance().value(); }
int QuickMealGoodsBrowserState::cardLine() const { return QuickMealGoodsCardLayoutNotifier::instance().cardLine(); }

bool QuickMealGoodsBrowserState::pictureCards() const
{
    const QuickMealGoodsCardLayoutNotifier &layout = QuickMealGoodsCardLayoutNotifier::instance();
    return layout.cardLine() == 4 && layout.isShowImage();
}

bool QuickMealGoodsBrowserState::tempAllowed() const
{
    return ShopOrderRules::isAddTemporarySpu(UserInfoManager::instance().shopBusiConfigDto()) == Flag::yes;
}

// Tabs are made in group order, so a tab's index is also the page index that the card and tap
// methods take. Without groups the list ends up empty, and changed() is still emitted.
void QuickMealGoodsBrowserState::_rebuild()
{
    _tabs.clear();
    const auto &groups = QuickMealGoodsNotifier::instance().value();
    const int selected = pageIndex();
    if (groups) {
        for (int i = 0; i < groups->size(); ++i) {
            const GoodsSpuTotal &group = groups->at(i)->group;
            const QString name = group.languageGroupName ? *group.languageGroupName : group.groupName.value_or(QString());
            // Sums the badges of the group's goods, skipping unset ones and those below 1: 2,
            // unset, 0 and 3 give 5.
            int badge = 0;
            if (groups->at(i)->spuList)
                for (const auto &goods : *groups->at(i)->spuList)
                    if (goods->badgeNum.value_or(0) >= 1)
                        badge += int(*goods->badgeNum);
            // Every rebuild makes new tabs, measured again after layout; deleted on the next turn
            // of the event loop so that a view still showing one can let go first.
            ListGoodsSpuController::TabPtr tab(new TabInfo(name, group.groupId.value_or(QString()), 0, 0),
                                               [](TabInfo *t) { t->deleteLater(); });
            // The shared pointer's deleter frees the tab, so the QML engine must not collect it
            // after tabAt() or tabList() hands it out.
            QQmlEngine::setObjectOwnership(tab.get(), QQmlEngine::CppOwnership);
            tab->setBadgeCount(badge);
            tab->setSelected(i == selected);
            _tabs.push_back(std::move(tab));
        }
    }
    // Raised before the signal, so a slot that reads the revision already sees the new one.
    ++_revision;
    Q_EMIT changed();
}

void QuickMealGoodsBrowserState::load()
{
    ShopManager &shop = ShopManager::instance();
    QuickMealGoodsNotifier &goods = QuickMealGoodsNotifier::instance();
    // An unset flag differs from true and so counts like false; the cached groups then decide
    // which call is made.
    if (shop.isSwitchBusinessMode != std::optional<bool>(true) && !cacheService().goodsGroupList().isEmpty())
        goods.updateListGoodsSpu();
    else
        goods.listGoodsSpu();
}

QObject *QuickMealGoodsBrowserState::tabAt(int index) const
{
    return index >= 0 && index < _tabs.size() ? _tabs.at(index).get() : nullptr;
}

// The pointers are borrowed from _tabs, and the next rebuild releases them.
QVariantList QuickMealGoodsBrowserState::tabList() const
{
    QVariantList out;
    for (const auto &tab : _tabs)
        out.push_back(QVariant::fromValue<QObject *>(tab.get()));
    return out;
}

void QuickMealGoodsBrowserState::setPageIndex(int index) { QuickMealSingleLinePageIndexNotifier::instance().setValue(index); }

// The groups can change between drawing a card and tapping it, so both indices are checked here,
// and callers treat null as nothing to do.
QuickMealGoodsNotifier::SpuPtr QuickMealGoodsBrowserState::_goodsAt(int page, int goods) const
{
    const auto &groups = QuickMealGoodsNotifier::instance().value();
    if (!groups || page < 0 || page >= groups->size())
        return nullptr;
    const auto &list = groups->at(page)->spuList;
    if (!list || goods < 0 || goods >= list->size())
        return nullptr;
    return list->at(goods);
}

QVariantList QuickMealGoodsBrowserState::pageCards(int page) const
{
    QVariantList cards;
    const auto &groups = QuickMealGoodsNotifier::instance().value();
    if (!groups || page < 0 || page >= groups->size() || !groups->at(page)->spuList)
        return cards;
    for (const auto &goods : *groups->at(page)->spuList) {
        // The page shows the newest stock: the cache's, copied into the goods record.
        if (const auto cached = cacheService().getSpuInfo(goods->spuId); cached && cached.get() != goods.get())
            goods->latestStockNum = cached->latestStockNum;
        cards.push_back(ListGoodsSpuController::goodsCard(*goods));
    }
    return cards;
}

std::optional<qint64> QuickMealGoodsBrowserState::tapStock(const SpuList &goods)
{
    return ListGoodsSpuController::cachedStock(goods);
}

void QuickMealGoodsBrowserState::tapGoods(int page, int goods)
{
    const auto spu = _goodsAt(page, goods);
    if (!spu || ListGoodsSpuController::isCardSoldOut(*spu))
        return;
    QuickMealGoodsCartPort::current().addGoodsToShoppingTrolley(tapStock(*spu), *spu);
}

void QuickMealGoodsBrowserState::longPressGoods(int page, int goods)
{
    if (const auto spu = _goodsAt(page, goods))
        ListGoodsSpuController::openStockDialog(*spu);
}

void QuickMealGoodsBrowserState::showCampaigns(int page, int goods)
{
    if (const auto spu = _goodsAt(page, goods))
        ListGoodsSpuController::openCampaigns(*spu);
}

void QuickMealGoodsBrowserState::addTemp(int page)
{
    const auto &groups = QuickMealGoodsNotifier::instance().value();
    if (!groups || page < 0 || page >= groups->size())
        return;
    const GoodsSpuTotal &group = groups->at(page)->group;
    // Passes groupName even where the tab shows languageGroupName.
    CashierDialogUtils::showAddTempProductDialog(group.groupId.value_or(QString()), group.groupName.value_or(QString()),
                                                 group.groupType.value_or(QString()), true);
}

void QuickMealGoodsBrowserState::openLineDialog()
{
    // The pointer is a parameter, not a capture: parameters are copied into the coroutine frame,
    // while captures would die with this temporary lambda at the first suspension. After the wait
    // only the shared notifier is used, so the browser may be gone by then.
    [](QPointer<QuickMealGoodsBrowserState> self) -> QCoro::Task<> {
        const int current = QuickMealSingleLabelLineNotifier::instance().value();
        const std::optional<qint64> chosen = co_await CartDialogCalls::labelRows(current);
        if (!chosen || *chosen == current)
            co_return;
        co_await QuickMealSingleLabelLineNotifier::instance().changeLine(int(*chosen));
        Q_UNUSED(self)
    }(QPointer<QuickMealGoodsBrowserState>(this));
}

void QuickMealGoodsBrowserState::changeLine(int lines) { QuickMealSingleLabelLineNotifier::instance().changeLine(lines); }

// ---- one-line bar ----

qreal QuickMealSingleLineState::next(qreal offset, const QVariantList &tabs)
{
    qreal content = _setRuleWidth;
    for (const QVariant &v : tabs) {
        const auto *tab = qobject_cast<TabInfo *>(v.value<QObject *>());
        if (!tab)
            continue;
        // A tab not measured yet counts as wide as the widest seen so far. Widths 80, 0 and 100,
        // starting from no known maximum, add 80 + 80 + 100 = 260.
        _maxTabWidth = std::max(_maxTabWidth, tab->width());
        content += tab->width() > 0 ? tab->width() : _maxTabWidth;
    }
    // Without a width for this part the widest tab stands in for it, making the 260 above 360.
    if (_setRuleWidth == 0)
        content += _maxTabWidth;
    _contentWidth = content;
    // The furthest useful offset, negative when everything fits, hence the clamps to 0. With
    // content 1000 and viewport 300 it is 700: a step from 0 goes to 300, one from 500 stops at
    // 700.
    const qreal end = _contentWidth - _viewportWidth;
    Q_EMIT changed();
    if (offset >= end)
        return std::max<qreal>(0, end);
    return std::max<qreal>(0, std::min(offset + _viewportWidth, end));
}

qreal QuickMealSingleLineState::previous(qreal offset) const
{
    // -1 means there is nothing to go back to, as 0 is a real target.
    if (offset <= 0)
        return -1;
    return std::max<qreal>(0, offset - _viewportWidth);
}

void QuickMealSingleLineState::onScrolled(qreal offset)
{
    if (_contentWidth <= 0)
        return;
    const bool previous = offset > 0;
    // The slack of 5 makes an offset just short of the end count as the end: with content 1000 and
    // viewport 300, next turns off from 695.
    const bool next = offset < _contentWidth - _viewportWidth - 5;
    if (previous == _canPrevious && next == _canNext)
        return;
    _canPrevious = previous;
    _canNext = next;
    Q_EMIT changed();
}

// ---- wrapped bar ----

qreal QuickMealMultipleLineState::tabHeight() const { return kQuickMealTabHeight * ScreenScale::instance().factor(); }

void QuickMealMultipleLineState::initData(const QVariantList &tabs, int lineCount)
{
    QList<qreal> widths;
    bool usable = !tabs.isEmpty();
    for (int i = 0; usable && i < tabs.size(); ++i) {
        const auto *tab = qobject_cast<TabInfo *>(tabs.at(i).value<QObject *>());
        // A first tab without a width is taken as a sign that layout has not run; a later zero is
        // passed on and replaced in initWidths.
        if (i == 0 && (!tab || tab->width() == 0))
            usable = false;
        else if (tab)
            widths.push_back(tab->width());
    }
    if (!usable) {
        // The tabs are not measured yet: the widths of the last layout stay.
        initWidths({}, lineCount);
        return;
    }
    initWidths(widths, lineCount);
}

void QuickMealMultipleLineState::initWidths(const QList<qreal> &widths, int lineCount)
{
    _lineCount = std::max(1, lineCount);
    _rowCount = 0;
    if (!widths.isEmpty()) {
        _tabWidths.clear();
        for (const qreal w : widths) {
            _maxTabWidth = std::max(_maxTabWidth, w);
            _tabWidths.push_back(w > 0 ? w : _maxTabWidth);
        }
    }
    if (_tabWidths.isEmpty()) {
        Q_EMIT changed();
        return;
    }
    int rows = 1;
    qreal used = 0;
    for (const qreal w : _tabWidths) {
        used += w;
        // Wraps only when the sum exceeds the available width. With 300 available, widths 100,
        // 120, 150 and 90 give rows of 220 and 240.
        if (used > _availableWidth) {
            ++rows;
            used = w;
        }
    }
    _rowCount = rows;
    // Fewer rows than lines asked for shrinks the line count, so no blank lines enter the page
    // step.
    if (_rowCount < _lineCount && _tabWidths.first() != 0)
        _lineCount = _rowCount;
    const qreal p = pitch();
    // A page step is one row less than the visible lines, so one row stays in view. Five rows, two
    // lines and a pitch of 40 give a step of 40 and a maximum offset of 160 - 40 = 120.
    _pageStep = (_lineCount - 1) * p;
    _maxScrollOffset = (_rowCount - 1) * p > _pageStep ? (_rowCount - 1) * p - _pageStep : 0;
    _canNext = _maxScrollOffset != 0;
    Q_EMIT changed();
}

// Finds the last row starting at or before v: with a pitch of 40, v = 100 gives row 2. Negative
// values give row 0, and values past the end give the last row.
int QuickMealMultipleLineState::_rowAtOrAbove(qreal v) const
{
    const qreal p = pitch();
    int i = 0;
    while (i < _rowCount && i * p <= v)
        ++i;
    return std::max(0, i - 1);
}

qreal QuickMealMultipleLineState::next(qreal offset) const
{
    if (offset >= _maxScrollOffset)
        return -1;
    const qreal v = offset + _pageStep;
    if (v >= _maxScrollOffset)
        return _maxScrollOffset;
    // Snaps to a row start, but stops one page step before the end so that the next step lands
    // exactly on it. With eight rows, three lines and a pitch of 40 the offsets run 0, 80, 120,
    // 200, then -1.
    return std::min(_rowAtOrAbove(v) * pitch(), _maxScrollOffset - _pageStep);
}

qreal QuickMealMultipleLineState::previous(qreal offset) const
{
    if (offset <= 0)
        return -1;
    const qreal v = offset - _pageStep;
    if (v <= 0)
        return 0;
    // Going back from 200 in that example gives 120, 40 and 0.
    return _rowAtOrAbove(v) * pitch();
}

void QuickMealMultipleLineState::onScrolled(qreal offset)
{
    if (_maxScrollOffset == 0)
        return;
    const bool previous = offset > 0;
    // Rounding down lets a view resting at 120 count as finished when the maximum is 120.6.
    const bool next = offset < std::floor(_maxScrollOffset);
    // Scrolling reports many offsets, so changed() is emitted only when an arrow switches.
    if (previous == _canPrevious && next == _canNext)
        return;
    _canPrevious = previous;
    _canNext = next;
    Q_EMIT changed();
}

#include "moc_quick_meal_goods_browser_state.cpp"
