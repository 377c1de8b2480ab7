/*
 * Keeps the scroll state of the two chip bars and turns page steps into scroll targets. Neither
 * class moves anything itself: it emits scrollRequested, the view animates and reports back
 * through onScroll, and only then does the stored offset follow. The one-row bar sums the chip
 * widths when a step is asked for. The multi-row bar works out its rows, chip positions and page
 * sizes ahead, and again when the chips, their sizes or the box width change. A chip has no width
 * until it is laid out, so paging and wrapping put the widest chip met so far in its place.
 */
#include "module/access/picker/access_label_logic.h"

#include "net/local/local_repository.h"
#include "pub/res/screen_scale.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kMaxRows = 5;

// The list holds plain pointers and keeps no chip alive; the shared pointers in the bar's own list
// do that.
QList<QObject *> objectsOf(const QList<std::shared_ptr<TabInfo>> &tabs)
{
    QList<QObject *> out;
    out.reserve(tabs.size());
    for (const auto &tab : tabs)
        out.append(tab.get());
    return out;
}
} // namespace

// ---- the one-row bar ------------------------------------------------------------------------------

AccessSingleLabelLogic::AccessSingleLabelLogic(QObject *parent)
    : QObject(parent)
{
}

void AccessSingleLabelLogic::registerType()
{
    // The static runs the lambda on the first call only, so later calls register nothing more.
    static const bool done = [] {
        ControllerRegistry::registerFactory(QString::fromLatin1(typeName), [] {
            auto *bar = new AccessSingleLabelLogic();
            bar->onReady();
            return bar;
        });
        return true;
    }();
    Q_UNUSED(done)
}

AccessSingleLabelLogic *AccessSingleLabelLogic::to() { return findPageController<AccessSingleLabelLogic>(); }

void AccessSingleLabelLogic::onReady() { _listening = true; }

void AccessSingleLabelLogic::onClose()
{
    _listening = false;
    _tabs.clear();
}

QList<QObject *> AccessSingleLabelLogic::tabObjects() const { return objectsOf(_tabs); }

void AccessSingleLabelLogic::setViewWidth(qreal width)
{
    // qFuzzyCompare is of no use when one side is 0, the starting width, so both sides are raised
    // by 1. An unchanged width stops here and signals nothing.
    if (qFuzzyCompare(width + 1, _viewWidth + 1))
        return;
    _viewWidth = width;
    Q_EMIT updated();
}

void AccessSingleLabelLogic::setRuleChipWidth(qreal width)
{
    if (qFuzzyCompare(width + 1, _ruleChipWidth + 1))
        return;
    _ruleChipWidth = width;
    Q_EMIT updated();
}

void AccessSingleLabelLogic::reSetTabs(const QList<TabPtr> &tabs)
{
    if (!tabs.isEmpty())
        _tabs = tabs;
    _scrollTo(0, backToStartMs, AccessLabelEasing::bounceIn);
    Q_EMIT updated();
}

void AccessSingleLabelLogic::resetLine(const QList<TabPtr> &tabs)
{
    reSetTabs(tabs);
    // Set after reSetTabs, whose scroll request leaves both flags as the old line had them.
    _canScrollRight = true;
    _canScrollLeft = false;
    Q_EMIT updated();
}

// Puts the chip's right edge on the middle of the view, within the line's two ends. With a view of
// 400 and a total of 1000, a chip from 300 to 400 scrolls to 400 - 200 = 200, one starting at 150
// scrolls to 0, and one ending at 900 scrolls to 1000 - 400 = 600. An index outside the list is
// ignored.
void AccessSingleLabelLogic::setIndex(int index)
{
    if (index < 0 || index >= _tabs.size())
        return;
    qreal start = 0;
    qreal sum = 0;
    for (int i = 0; i < _tabs.size(); ++i) {
        if (i == index)
            start = sum;
        sum += _tabs.at(i)->width();
    }
    const qreal end = start + _tabs.at(index)->width();
    _totalWidth = _ruleChipWidth + sum;
    const qreal half = _viewWidth / 2;
    if (start - half <= 0) {
        _scrollTo(0, centreMs, AccessLabelEasing::ease);
    } else if (_offset >= _totalWidth - _viewWidth && start > _totalWidth - half) {
        // Already at the end: nothing further to the right.
        _canScrollRight = false;
    } else {
        _scrollTo(end <= _totalWidth - half ? end - half : _totalWidth - _viewWidth, centreMs, AccessLabelEasing::ease);
    }
    Q_EMIT updated();
}

void AccessSingleLabelLogic::next()
{
    qreal total = _ruleChipWidth;
    for (const TabPtr &tab : _tabs) {
        const qreal width = tab->width();
        _maxTabWidth = std::max(_maxTabWidth, width);
        total += width > 0 ? width : _maxTabWidth;
    }
    // The chip not laid out yet counts as the widest chip.
    if (_ruleChipWidth <= 0)
        total += _maxTabWidth;
    _totalWidth = total;
    const qreal endOffset = _totalWidth - _viewWidth;
    // With a view of 400, a total of 1000 and an offset of 300, the step stops at 600 instead of
    // 700, so no blank space shows after the last chip.
    const qreal target = _offset < endOffset ? std::min(_offset + _viewWidth, endOffset) : endOffset;
    // Chips that all fit leave the line at its start.
    _scrollTo(std::max<qreal>(0, target), pageMs, AccessLabelEasing::ease);
}

void AccessSingleLabelLogic::previous()
{
    if (_offset <= 0)
        return;
    _scrollTo(std::max<qreal>(0, _offset - _viewWidth), pageMs, AccessLabelEasing::ease);
}

void AccessSingleLabelLogic::onScroll(qreal offset)
{
    _offset = offset;
    // The total stays 0 until setIndex or next has summed the widths. Until then the offset is
    // stored but the flags are left alone, as there is no end to compare with.
    if (!_listening || _totalWidth <= 0)
        return;
    _canScrollLeft = offset > 0;
    // The last 5 units count as the end: with a total of 1000 and a view of 400 the right button
    // goes off from offset 595.
    _canScrollRight = offset < _totalWidth - _viewWidth - 5;
    Q_EMIT updated();
}

void AccessSingleLabelLogic::_scrollTo(qreal target, int durationMs, AccessLabelEasing easing)
{
    Q_EMIT scrollRequested(target, durationMs, int(easing));
}

// ---- the multi-row bar ----------------------------------------------------------------------------

AccessMultilineLabelLogic::AccessMultilineLabelLogic(QObject *parent)
    : QObject(parent)
{
}

void AccessMultilineLabelLogic::registerType()
{
    ControllerRegistry::registerOnce<AccessMultilineLabelLogic, ControllerRegistry::Start::withOnInit>();
}

AccessMultilineLabelLogic *AccessMultilineLabelLogic::to() { return findPageController<AccessMultilineLabelLogic>(); }

void AccessMultilineLabelLogic::onInit()
{
    // Clamped as a 64-bit value before the cast, so a huge stored number cannot wrap around when
    // narrowed to int.
    _chosenLine = int(std::clamp<qint64>(LocalRepository::instance().readManuLabelLine(), 1, kMaxRows));
    _showLine = _chosenLine;
}

void AccessMultilineLabelLogic::onClose()
{
    // The chips are shared and may outlive this list, so their signals are cut before the pointers
    // are dropped.
    for (const TabPtr &tab : _tabs)
        disconnect(tab.get(), nullptr, this, nullptr);
    _tabs.clear();
}

QList<QObject *> AccessMultilineLabelLogic::tabObjects() const { return objectsOf(_tabs); }

qreal AccessMultilineLabelLogic::rowHeight() const { return ScreenScale::scaled(rowDesignHeight); }

// Gaps lie only between rows: three rows of 34 take 3 * 34 + 2 * 5 = 112.
qreal AccessMultilineLabelLogic::boxHeight() const { return rowHeight() * _showLine + rowGap * (_showLine - 1); }

void AccessMultilineLabelLogic::setDisplayWidth(qreal width)
{
    if (qFuzzyCompare(width + 1, _displayWidth + 1))
        return;
    _displayWidth = width;
    initDate();
}

void AccessMultilineLabelLogic::setRuleChipWidth(qreal width)
{
    if (qFuzzyCompare(width + 1, _ruleChipWidth + 1))
        return;
    _ruleChipWidth = width;
    initDate();
}

void AccessMultilineLabelLogic::reSetTabs(const QList<TabPtr> &tabs, int rows)
{
    if (tabs.isEmpty())
        return;
    _chosenLine = std::clamp(rows, 1, kMaxRows);
    _showLine = _chosenLine;
    // The old chips are disconnected first; a chip present in both lists would otherwise be
    // connected twice and lay the rows out twice per size change.
    for (const TabPtr &tab : _tabs)
        disconnect(tab.get(), nullptr, this, nullptr);
    _tabs = tabs;
    // A chip laid out again (its name, the scale) moves the rows.
    for (const TabPtr &tab : _tabs)
        connect(tab.get(), &TabInfo::sizeChanged, this, &AccessMultilineLabelLogic::initDate);
    initDate();
}

bool AccessMultilineLabelLogic::isGoodsSortBarWEmpty() const { return _tabs.isEmpty() || _tabs.first()->width() <= 0; }

void AccessMultilineLabelLogic::initDate()
{
    _maxLine = 0;
    // While the first chip has no width, the widths of the last measured layout stay in use. The
    // chip's sizeChanged signal brings control back here once it is laid out.
    if (!isGoodsSortBarWEmpty()) {
        _widths.clear();
        for (const TabPtr &tab : _tabs) {
            const qreal width = tab->width();
            _maxTabWidth = std::max(_maxTabWidth, width);
            _widths.append(width > 0 ? width : _maxTabWidth);
        }
        // The "setRule" chip takes its place in the last row too, or it could wrap out of reach.
        _widths.append(_ruleChipWidth > 0 ? _ruleChipWidth : _maxTabWidth);
    }
    generaBaseInfo();
}

void AccessMultilineLabelLogic::generaBaseInfo()
{
    if (_widths.isEmpty()) {
        Q_EMIT updated();
        return;
    }
    const qreal pitch = rowHeight() + rowGap;
    int rows = 1;
    qreal sum = 0;
    _positions.clear();
    // Fills rows from the left. In a box of 300, widths 100, 120, 90 and 60 give x 0 and 100 in
    // the first row; 310 would overflow, so the third chip opens row two at 0 and the fourth
    // follows at 90.
    for (const qreal width : _widths) {
        sum += width;
        // A chip wider than the box still starts its row rather than leaving one empty.
        if (sum > _displayWidth && sum > width) {
            ++rows;
            sum = width;
        }
        _positions.append(QPointF(sum - width, (rows - 1) * pitch));
    }
    _maxLine = rows;
    // Never more rows shown than the chips need; the chosen count again once they need it.
    _showLine = std::min(_chosenLine, _maxLine);
    // A page is one row less than the rows shown, so one row stays in sight across a step. The
    // total is the furthest scroll offset, not the content height: 8 rows with 3 shown at a pitch
    // of 39 give a page of 78 and a total of 273 - 78 = 195.
    _pageHeight = (_showLine - 1) * pitch;
    _totalHeight = std::max<qreal>(0, (_maxLine - 1) * pitch - _pageHeight);
    // When all rows are shown the two products above are equal, so the total is exactly 0 and both
    // buttons go off.
    _canScrollDown = _totalHeight != 0;
    if (_totalHeight == 0)
        _canScrollUp = false;
    Q_EMIT updated();
}

QVariantList AccessMultilineLabelLogic::positions() const
{
    QVariantList out;
    out.reserve(_positions.size());
    for (const QPointF &p : _positions)
        out.append(QVariantMap{{QStringLiteral("x"), p.x()}, {QStringLiteral("y"), p.y()}});
    return out;
}

int AccessMultilineLabelLogic::_rowAt(qreal target) const
{
    for (int row = 0; row < _maxLine; ++row)
        if (row * rowHeight() > target)
            return std::max(0, row - 1);
    // The target lies in the last row.
    return std::max(0, _maxLine - 1);
}

void AccessMultilineLabelLogic::next()
{
    if (_offset >= _totalHeight)
        return;
    const qreal target = _offset + _pageHeight;
    if (target >= _totalHeight) {
        _scrollTo(_totalHeight);
        return;
    }
    const qreal rowTop = _rowAt(target) * (rowHeight() + rowGap);
    // The cap leaves one full page for the last step. With a page of 78 and a total of 195, steps
    // from 0 go to 78, then 117 instead of 156, then 195.
    _scrollTo(std::min(rowTop, _totalHeight - _pageHeight));
}

void AccessMultilineLabelLogic::previous()
{
    if (_offset <= 0)
        return;
    const qreal target = _offset - _pageHeight;
    // One page or less above the offset goes straight to the start, without looking for a row.
    if (target <= 0) {
        _scrollTo(0);
        return;
    }
    _scrollTo(_rowAt(target) * rowHeight());
}

void AccessMultilineLabelLogic::onScroll(qreal offset)
{
    _offset = offset;
    if (_totalHeight == 0)
        return;
    _canScrollUp = offset > 0;
    // Rounded down so that a fraction left at the end does not keep the button on: with a total of
    // 194.6, offset 194 already counts as the end.
    _canScrollDown = offset < std::floor(_totalHeight);
    Q_EMIT updated();
}

void AccessMultilineLabelLogic::_scrollTo(qreal target)
{
    Q_EMIT scrollRequested(target, pageMs, int(AccessLabelEasing::ease));
}

#include "moc_access_label_logic.cpp"
