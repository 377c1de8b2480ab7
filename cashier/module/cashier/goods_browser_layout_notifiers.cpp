/*
 * Holds four app-wide layout values, each in a single notifier that emits changed only when its
 * value really differs. The line count and card layout start from the local store, while the page
 * index and search state live in memory only. Writing goes two ways: changeLine saves what it is
 * given, whereas reload picks up what was saved elsewhere.
 */
#include "module/cashier/goods_browser_layout_notifiers.h"

#include "net/local/local_repository.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"

QuickMealSingleLabelLineNotifier::QuickMealSingleLabelLineNotifier()
    : _value(int(LocalRepository::instance().readManuLabelLine()))
{
}

QuickMealSingleLabelLineNotifier &QuickMealSingleLabelLineNotifier::instance()
{
    // Allocated and never deleted, so views may hold on to the notifier until the process ends.
    static auto *notifier = new QuickMealSingleLabelLineNotifier();
    return *notifier;
}

// Listeners hear of the new count before it is stored. The store is written even when the count is
// unchanged, and no upper bound is applied here.
QCoro::Task<> QuickMealSingleLabelLineNotifier::changeLine(int lines)
{
    if (lines <= 0)
        co_return;
    if (_value != lines) {
        _value = lines;
        Q_EMIT changed();
    }
    co_await SpManager::putInt(QString::fromLatin1(SpKeys::manuLabelLine), lines);
}

QuickMealSingleLinePageIndexNotifier &QuickMealSingleLinePageIndexNotifier::instance()
{
    static auto *notifier = new QuickMealSingleLinePageIndexNotifier();
    return *notifier;
}

void QuickMealSingleLinePageIndexNotifier::setValue(int index)
{
    if (_value == index)
        return;
    _value = index;
    Q_EMIT changed();
}

QuickMealGoodsCardLayoutNotifier::QuickMealGoodsCardLayoutNotifier()
    : _cardLine(int(LocalRepository::instance().readProductCardLine()))
    , _isShowImage(LocalRepository::instance().readProductCardShow())
{
}

QuickMealGoodsCardLayoutNotifier &QuickMealGoodsCardLayoutNotifier::instance()
{
    static auto *notifier = new QuickMealGoodsCardLayoutNotifier();
    return *notifier;
}

void QuickMealGoodsCardLayoutNotifier::reload()
{
    const int line = int(LocalRepository::instance().readProductCardLine());
    const bool image = LocalRepository::instance().readProductCardShow();
    // Both values are compared and assigned together, so listeners get one signal and never see a
    // new line count with an old picture setting.
    if (line == _cardLine && image == _isShowImage)
        return;
    _cardLine = line;
    _isShowImage = image;
    Q_EMIT changed();
}

SearchProviderNotifier &SearchProviderNotifier::instance()
{
    static auto *notifier = new SearchProviderNotifier();
    return *notifier;
}

void SearchProviderNotifier::setState(QString value)
{
    if (_state == value)
        return;
    _state = std::move(value);
    Q_EMIT changed();
}

#include "moc_goods_browser_layout_notifiers.cpp"
