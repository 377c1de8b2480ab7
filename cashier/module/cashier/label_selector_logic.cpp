/*
 * Drives a bar of group tabs that scrolls sideways with one line and up and down with more. The
 * view reports its scroll positions, from which this code works out whether the previous and next
 * buttons apply; paging and centring go back to the view as scroll requests. Tabs come from the
 * goods browser and the line count from the local store. Instances are registered per business
 * mode, and scroll calls do nothing until the view has reported an attached scroller.
 */
#include "module/cashier/label_selector_logic.h"

#include "pub/widget/navigation/controller_registry.h"
#include "net/local/local_repository.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "pub/log/log_work.h"
#include "pub/manager/shop_manager.h"
#include "pub/res/screen_scale.h"
#include "module/config/cart_dialog_calls.h"
#include "pub/widget/dialog/dialog_utils.h"

#include <QPointer>

namespace {
constexpr qreal kItemHeight = 34;
constexpr qreal kRowSpacing = 5;
constexpr qreal kAreaPadding = 6;
// The bar's share of the screen width, and what the buttons, the inner spacing and the margin
// take from it.
constexpr qreal kBarShare = 0.6694444444444444;
constexpr qreal kNavButtonWidth = 42;
constexpr qreal kInnerSpacing = 8;
constexpr qreal kBarMargin = 6;
constexpr int kPageMs = 200;
constexpr int kCentreMs = 300;
} // namespace

LabelSelectorLogic::LabelSelectorLogic(QObject *parent)
    : QObject(parent)
{
}

void LabelSelectorLogic::registerType()
{
    ControllerRegistry::registerOnce<LabelSelectorLogic, ControllerRegistry::Start::withOnInit>();
}

// The tag follows the current mode at each call, so after a mode switch to() and isRegistered()
// look at another instance.
QString LabelSelectorLogic::modeTag()
{
    return ShopManager::instance()._shopBusinessModeType == ShopBusinessModeType::fastFood
               ? QStringLiteral("label_selector_advance")
               : QStringLiteral("label_selector_after");
}

bool LabelSelectorLogic::isRegistered()
{
    return ControllerRegistry::instance().contains(QString::fromLatin1(typeName), modeTag());
}

LabelSelectorLogic *LabelSelectorLogic::to()
{
    registerType();
    auto &registry = ControllerRegistry::instance();
    const QString type = QString::fromLatin1(typeName);
    // A missing instance is logged and then created with the app as owner, so callers still get
    // one.
    if (!registry.contains(type, modeTag())) {
        LogWork::writeLog(QStringLiteral("LabelSelectorLogic: not found"), LogErrorType::logic);
        registry.put(type, modeTag(), ControllerRegistry::appOwner);
    }
    return qobject_cast<LabelSelectorLogic *>(registry.find(type, modeTag()));
}

qreal LabelSelectorLogic::itemHeight() const { return ScreenScale::scaled(kItemHeight); }

void LabelSelectorLogic::onInit()
{
    // Read first, since the height computed below depends on it.
    _lineCount = int(LocalRepository::instance().readManuLabelLine());
    _initTabs();
    _updateTotalHeight();
}

void LabelSelectorLogic::onClose()
{
    // Detached again, so late paging or centring calls return early.
    _single = {};
    _multi = {};
}

void LabelSelectorLogic::_updateTotalHeight()
{
    // Gaps lie only between lines: at scale 1, three lines take 34 * 3 + 5 * 2 + 6 = 118, and one
    // line takes 40.
    _totalHeight = itemHeight() * _lineCount + ScreenScale::scaled(kRowSpacing) * (_lineCount - 1) +
                   ScreenScale::scaled(kAreaPadding);
}

void LabelSelectorLogic::_initTabs()
{
    if (ListGoodsSpuController::isRegistered()) {
        ListGoodsSpuController *browser = ListGoodsSpuController::to();
        // An empty or missing browser leaves the tabs already held in place.
        if (!browser->tabs().isEmpty())
            _tabList = browser->tabs();
    }
}

void LabelSelectorLogic::afterFrame()
{
    const Scroller &s = current();
    if (!s.attached)
        return;
    // Treats the bar as standing at its start, whatever position was last reported; an extent of 1
    // or less does not count as scrollable.
    _canScrollNext = s.maxExtent > 1;
    _canScrollPrevious = false;
    _redraw();
}

void LabelSelectorLogic::reportScroller(bool multi, bool attached, qreal position, qreal maxExtent)
{
    Scroller &s = multi ? _multi : _single;
    s.attached = attached;
    s.position = position;
    s.maxExtent = maxExtent;
    // Both scrollers are remembered, but only the one that fits the line count may change the
    // buttons.
    if ((_lineCount == 1) == !multi)
        _handleScroll();
}

void LabelSelectorLogic::_handleScroll()
{
    const Scroller &s = current();
    if (!s.attached)
        return;
    const bool previous = s.position > 0;
    const bool next = s.position < s.maxExtent;
    // Redraws only when a button changes state, not on every scroll report.
    if (previous != _canScrollPrevious || next != _canScrollNext) {
        _canScrollPrevious = previous;
        _canScrollNext = next;
        _redraw();
    }
}

qreal LabelSelectorLogic::scrollExtent() const
{
    if (_lineCount != 1)
        return _totalHeight;
    // One page is the visible width: for a window 1440 wide at scale 1, 964 - (84 + 16 + 6) = 858.
    // With several lines it is the height of the whole area.
    return ScreenScale::instance().windowWidth() * kBarShare -
           ScreenScale::scaled(2 * kNavButtonWidth + 2 * kInnerSpacing + kBarMargin);
}

void LabelSelectorLogic::next()
{
    const Scroller &s = current();
    if (!s.attached || s.position >= s.maxExtent)
        return;
    // The last page is cut short: from 500 with an extent of 900, a page of 858 leads to 900, not
    // 1358.
    const qreal target = std::clamp(s.position + scrollExtent(), qreal(0), std::max(qreal(0), s.maxExtent));
    Q_EMIT scrollRequested(_lineCount != 1, target, kPageMs, true);
}

void LabelSelectorLogic::previous()
{
    const Scroller &s = current();
    if (!s.attached || s.position <= 0)
        return;
    const qreal target = std::max(qreal(0), s.position - scrollExtent());
    Q_EMIT scrollRequested(_lineCount != 1, target, kPageMs, true);
}

void LabelSelectorLogic::indexJumpToCenter(int index)
{
    if (_lineCount != 1 || _tabList.isEmpty() || !_single.attached)
        return;
    if (index < 0 || index >= _tabList.size())
        return;
    // The setting button adds to the content's length but not to the offset of a tab.
    qreal total = _settingButtonWidth;
    qreal before = 0;
    for (int i = 0; i < _tabList.size(); ++i) {
        const qreal w = _tabList.at(i) ? _tabList.at(i)->width() : 0;
        total += w;
        if (i < index)
            before += w;
    }
    const qreal view = scrollExtent();
    const qreal own = _tabList.at(index) ? _tabList.at(index)->width() : 0;
    // With 20 tabs of 100, a button of 60 and a view of 858, tab 10 goes to 1000 - 379 = 621. Tab
    // 0 stays at 0, and tab 19 stops at the end, 2060 - 858 = 1202.
    const qreal target = std::clamp(before - (view - own) / 2, qreal(0), std::max(qreal(0), total - view));
    Q_EMIT scrollRequested(false, target, kCentreMs, false);
}

void LabelSelectorLogic::updateLineCount(int count)
{
    // Changes this instance only and saves nothing; openRowCountDialog stores the count before
    // calling it.
    _lineCount = count;
    _updateTotalHeight();
    _initTabs();
    _redraw();
}

void LabelSelectorLogic::syncWithLocalConfig()
{
    updateLineCount(int(LocalRepository::instance().readManuLabelLine()));
}

void LabelSelectorLogic::updateDataSource()
{
    _initTabs();
    _redraw();
}

void LabelSelectorLogic::setSettingButtonWidth(qreal width)
{
    if (_settingButtonWidth == width)
        return;
    // Needs no redraw: the width is only used by the next centring.
    _settingButtonWidth = width;
}

QObject *LabelSelectorLogic::tabAt(int index) const
{
    // The tab list keeps ownership, so the pointer is good only while the tab is held there or
    // elsewhere.
    return index >= 0 && index < _tabList.size() ? _tabList.at(index).get() : nullptr;
}

void LabelSelectorLogic::openRowCountDialog()
{
    // The pointer is a parameter, not a capture: parameters live in the coroutine's frame, while
    // captures would vanish with the temporary lambda at the first wait.
    [](QPointer<LabelSelectorLogic> self) -> QCoro::Task<> {
        const qint64 stored = LocalRepository::instance().readManuLabelLine();
        const std::optional<qint64> chosen = co_await CartDialogCalls::labelRows(int(stored));
        if (!chosen || *chosen == stored)
            co_return;
        // Saved before `self` is tested, so the choice is kept even if this object went away while
        // the dialog was open.
        co_await SpManager::putInt(QString::fromLatin1(SpKeys::manuLabelLine), *chosen);
        if (self)
            self->updateLineCount(int(*chosen));
    }(QPointer<LabelSelectorLogic>(this));
}

void LabelSelectorLogic::_redraw()
{
    // Raised before the signal, so listeners already read the new number.
    ++_revision;
    Q_EMIT updated();
}

#include "moc_label_selector_logic.cpp"
