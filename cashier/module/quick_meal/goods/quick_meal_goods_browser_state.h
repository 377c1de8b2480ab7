#pragma once

// The fast-food goods browser as its views see it: the group tabs built from the goods-by-group
// state, the group page shown, the group bar's line count ("ManuLabelLine"), the card layout
// ("ProductCardLine", "ProductCardShow"), the cards of a page and what a tap, a long press or the
// add tile does. The page index, the line count and the card layout are the goods browser's
// app-wide notifiers (goods_browser_layout_notifiers.h); the view state itself lives with its view.

#include "module/cashier/goods_browser_layout_notifiers.h"
#include "module/cashier/list_goods_spu_controller.h"
#include "module/quick_meal/goods/quick_meal_goods_notifier.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

// A group tab: the label, the goods of the group in the cart, whether it is the page shown and its
// measured size (0 before layout). The goods browser of the other screens has the same record.
using QuickMealGoodsSortBarModel = TabInfo;

class QuickMealGoodsBrowserState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(int tabCount READ tabCount NOTIFY changed)
    Q_PROPERTY(int pageIndex READ pageIndex NOTIFY changed)
    Q_PROPERTY(int lineCount READ lineCount NOTIFY changed)
    Q_PROPERTY(int cardLine READ cardLine NOTIFY changed)
    Q_PROPERTY(bool pictureCards READ pictureCards NOTIFY changed)
    Q_PROPERTY(bool tempAllowed READ tempAllowed NOTIFY changed)
public:
    explicit QuickMealGoodsBrowserState(QObject *parent = nullptr);
    ~QuickMealGoodsBrowserState() override;

    // Browsers alive now (the fast-food screen shows one in order mode).
    static int shownCount();

    int revision() const { return _revision; }
    int tabCount() const { return int(_tabs.size()); }
    int pageIndex() const;
    int lineCount() const;
    int cardLine() const;
    // Picture cards only at four per line with pictures wanted.
    bool pictureCards() const;
    bool tempAllowed() const;

    // Loads the groups: from the cache unless the mode-switch flag is set or the cache is empty.
    Q_INVOKABLE void load();
    Q_INVOKABLE QObject *tabAt(int index) const;
    Q_INVOKABLE QVariantList tabList() const;
    Q_INVOKABLE void setPageIndex(int index);
    // The cards of a group page (what ListGoodsSpuController::goodsCard maps), the cached stock
    // copied into each goods first.
    Q_INVOKABLE QVariantList pageCards(int page) const;
    Q_INVOKABLE void tapGoods(int page, int goods);
    Q_INVOKABLE void longPressGoods(int page, int goods);
    Q_INVOKABLE void showCampaigns(int page, int goods);
    Q_INVOKABLE void addTemp(int page);
    // The "setRule" chip: the line-count dialog, then the new count stored.
    Q_INVOKABLE void openLineDialog();
    Q_INVOKABLE void changeLine(int lines);

    // The group tabs of the current list and page (singleLineTabsProvider).
    const QList<ListGoodsSpuController::TabPtr> &tabs() const { return _tabs; }
    // What a tap hands the cart: the cached stock as a whole number (none when not cached).
    static std::optional<qint64> tapStock(const SpuList &goods);

Q_SIGNALS:
    void changed();

private:
    void _rebuild();
    QuickMealGoodsNotifier::SpuPtr _goodsAt(int page, int goods) const;

    QList<ListGoodsSpuController::TabPtr> _tabs;
    int _revision = 0;
};

// The one-line group bar: its arrows and where they scroll. Widths are the view's pixels.
class QuickMealSingleLineState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal viewportWidth MEMBER _viewportWidth NOTIFY changed)
    Q_PROPERTY(qreal setRuleWidth MEMBER _setRuleWidth NOTIFY changed)
    Q_PROPERTY(qreal contentWidth READ contentWidth NOTIFY changed)
    Q_PROPERTY(bool canPrevious READ canPrevious NOTIFY changed)
    Q_PROPERTY(bool canNext READ canNext NOTIFY changed)
public:
    using QObject::QObject;
    qreal contentWidth() const { return _contentWidth; }
    bool canPrevious() const { return _canPrevious; }
    bool canNext() const { return _canNext; }
    // The offset to scroll to from `offset`; -1: nothing.
    Q_INVOKABLE qreal next(qreal offset, const QVariantList &tabs);
    Q_INVOKABLE qreal previous(qreal offset) const;
    Q_INVOKABLE void onScrolled(qreal offset);
Q_SIGNALS:
    void changed();
private:
    qreal _viewportWidth = 0;
    qreal _setRuleWidth = 0;
    qreal _contentWidth = 0;
    qreal _maxTabWidth = 0;
    bool _canPrevious = false;
    bool _canNext = true;
};

// The wrapped group bar: rows, the visible lines and where up and down scroll. The row pitch is
// the tab height plus 5 unscaled pixels.
class QuickMealMultipleLineState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal availableWidth MEMBER _availableWidth NOTIFY changed)
    Q_PROPERTY(qreal tabHeight READ tabHeight NOTIFY changed)
    Q_PROPERTY(int lineCount READ lineCount NOTIFY changed)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY changed)
    Q_PROPERTY(qreal pageStep READ pageStep NOTIFY changed)
    Q_PROPERTY(qreal maxScrollOffset READ maxScrollOffset NOTIFY changed)
    Q_PROPERTY(qreal areaHeight READ areaHeight NOTIFY changed)
    Q_PROPERTY(bool canPrevious READ canPrevious NOTIFY changed)
    Q_PROPERTY(bool canNext READ canNext NOTIFY changed)
public:
    static constexpr qreal spacing = 5;
    using QObject::QObject;
    qreal tabHeight() const;
    int lineCount() const { return _lineCount; }
    int rowCount() const { return _rowCount; }
    qreal pageStep() const { return _pageStep; }
    qreal maxScrollOffset() const { return _maxScrollOffset; }
    qreal areaHeight() const { return tabHeight() * _lineCount + spacing * (_lineCount - 1); }
    bool canPrevious() const { return _canPrevious; }
    bool canNext() const { return _canNext; }
    qreal pitch() const { return tabHeight() + spacing; }

    // `tabs`: the bar's group tabs (QuickMealGoodsSortBarModel objects).
    Q_INVOKABLE void initData(const QVariantList &tabs, int lineCount);
    // Plain widths, for tests and benchmarks.
    void initWidths(const QList<qreal> &widths, int lineCount);
    Q_INVOKABLE qreal next(qreal offset) const;
    Q_INVOKABLE qreal previous(qreal offset) const;
    Q_INVOKABLE void onScrolled(qreal offset);
Q_SIGNALS:
    void changed();
private:
    int _rowAtOrAbove(qreal v) const;
    qreal _availableWidth = 0;
    QList<qreal> _tabWidths;
    int _lineCount = 1;
    int _rowCount = 0;
    qreal _maxTabWidth = 5;
    qreal _pageStep = 0;
    qreal _maxScrollOffset = 0;
    bool _canPrevious = false;
    bool _canNext = true;
};
