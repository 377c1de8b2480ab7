#pragma once

// The bar of goods-group tabs above the goods pages: one chip per tab of the goods browser and a
// setting button, in a single scrolling line or in 2 to 5 wrapped rows ("ManuLabelLine"). The view
// reports its two scrollers (position, extent, view length); the logic decides the scroll flags
// and where to scroll, and asks the view to animate there.

#include "module/cashier/list_goods_spu_controller.h"

#include <QObject>
#include <QQmlEngine>

class LabelSelectorLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("found through the controller registry")
    Q_PROPERTY(int lineCount READ lineCount NOTIFY updated)
    Q_PROPERTY(qreal totalHeight READ totalHeight NOTIFY updated)
    Q_PROPERTY(qreal itemHeight READ itemHeight NOTIFY updated)
    Q_PROPERTY(bool canScrollPrevious READ canScrollPrevious NOTIFY updated)
    Q_PROPERTY(bool canScrollNext READ canScrollNext NOTIFY updated)
    Q_PROPERTY(qreal settingButtonWidth READ settingButtonWidth WRITE setSettingButtonWidth NOTIFY updated)
    Q_PROPERTY(int tabCount READ tabCount NOTIFY updated)
    Q_PROPERTY(int revision READ revision NOTIFY updated)
public:
    static constexpr const char *typeName = "LabelSelectorLogic";

    explicit LabelSelectorLogic(QObject *parent = nullptr);

    static void registerType();
    // "label_selector_advance" in fast food, else "label_selector_after".
    static QString modeTag();
    static LabelSelectorLogic *to();
    static bool isRegistered();

    void onInit();
    void onClose();
    Q_INVOKABLE void updateDataSource();
    Q_INVOKABLE void updateLineCount(int count);
    Q_INVOKABLE void indexJumpToCenter(int index);
    // After the view's first frame: the stored row count again.
    Q_INVOKABLE void syncWithLocalConfig();
    Q_INVOKABLE void next();
    Q_INVOKABLE void previous();

    // A scroller of the view: `multi` false is the single line (horizontal), true the wrapped rows.
    // `viewport` is the view's own length along the scroll direction.
    Q_INVOKABLE void reportScroller(bool multi, bool attached, qreal position, qreal maxExtent);
    // The first frame after the tabs were copied: the flags start from the scroller's extent.
    Q_INVOKABLE void afterFrame();
    // The tap on the setting button: the row-count dialog, then the new count.
    Q_INVOKABLE void openRowCountDialog();

    // The length of one view: the multi-line area, or the bar's share of the screen width less its
    // buttons and spacing.
    qreal scrollExtent() const;

    int lineCount() const { return _lineCount; }
    qreal totalHeight() const { return _totalHeight; }
    qreal itemHeight() const;
    bool canScrollPrevious() const { return _canScrollPrevious; }
    bool canScrollNext() const { return _canScrollNext; }
    qreal settingButtonWidth() const { return _settingButtonWidth; }
    void setSettingButtonWidth(qreal width);
    int tabCount() const { return int(_tabList.size()); }
    int revision() const { return _revision; }
    const QList<ListGoodsSpuController::TabPtr> &tabList() const { return _tabList; }
    Q_INVOKABLE QObject *tabAt(int index) const;

Q_SIGNALS:
    void updated();
    // The view animates the scroller in use to `target` over `durationMs` (ease-out for paging,
    // ease for centring).
    void scrollRequested(bool multi, qreal target, int durationMs, bool easeOut);

private:
    struct Scroller {
        bool attached = false;
        qreal position = 0;
        qreal maxExtent = 0;
    };
    Scroller &current() { return _lineCount == 1 ? _single : _multi; }
    void _initTabs();
    void _handleScroll();
    void _updateTotalHeight();
    void _redraw();

    Scroller _single;
    Scroller _multi;
    QList<ListGoodsSpuController::TabPtr> _tabList;
    qreal _totalHeight = 0;
    bool _canScrollPrevious = false;
    bool _canScrollNext = false;
    qreal _settingButtonWidth = 0;
    int _lineCount = 1;
    int _revision = 0;
};
