#pragma once

// The two bars of goods-group chips over the storage picker's goods: one scrolling line with a
// left and a right page button, or the chips wrapped into 2 to 5 rows paged up and down. Each bar
// ends with the "setRule" chip. The views report their scroll positions and laid-out widths; the
// logic decides where a page step goes and asks the view to animate there.

#include "module/cashier/list_goods_spu_controller.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QQmlEngine>
#include <QVariantList>

#include <memory>

// How a requested scroll moves.
enum class AccessLabelEasing : int { ease = 0, bounceIn = 1 };

class AccessSingleLabelLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(QList<QObject *> tabs READ tabObjects NOTIFY updated)
    Q_PROPERTY(bool canScrollLeft READ canScrollLeft NOTIFY updated)
    Q_PROPERTY(bool canScrollRight READ canScrollRight NOTIFY updated)
    Q_PROPERTY(qreal viewWidth READ viewWidth WRITE setViewWidth NOTIFY updated)
    Q_PROPERTY(qreal ruleChipWidth READ ruleChipWidth WRITE setRuleChipWidth NOTIFY updated)
public:
    using TabPtr = std::shared_ptr<TabInfo>;
    static constexpr const char *typeName = "AccessSingleLabelLogic";
    static constexpr int pageMs = 200;
    static constexpr int centreMs = 300;
    static constexpr int backToStartMs = 500;

    explicit AccessSingleLabelLogic(QObject *parent = nullptr);
    static void registerType();
    // The registered bar, registered first when none is.
    static AccessSingleLabelLogic *to();

    // From now on every scroll change sets the two button flags.
    void onReady();
    void onClose();

    // New chips (an empty list keeps the old ones); the line goes back to its start.
    void reSetTabs(const QList<TabPtr> &tabs);
    // The same, with the buttons as at the start: right active, left not.
    void resetLine(const QList<TabPtr> &tabs);
    // Brings the chip at `index` towards the middle of the line.
    void setIndex(int index);
    // One visible width to the right or to the left.
    Q_INVOKABLE void next();
    Q_INVOKABLE void previous();
    // The view's scroll offset at every change.
    Q_INVOKABLE void onScroll(qreal offset);

    QList<QObject *> tabObjects() const;
    bool canScrollLeft() const { return _canScrollLeft; }
    bool canScrollRight() const { return _canScrollRight; }
    qreal viewWidth() const { return _viewWidth; }
    void setViewWidth(qreal width);
    qreal ruleChipWidth() const { return _ruleChipWidth; }
    void setRuleChipWidth(qreal width);
    qreal offset() const { return _offset; }
    qreal totalWidth() const { return _totalWidth; }
    qreal maxTabWidth() const { return _maxTabWidth; }

Q_SIGNALS:
    void updated();
    // The view animates its line to `target` over `durationMs` with that AccessLabelEasing.
    void scrollRequested(qreal target, int durationMs, int easing);

private:
    void _scrollTo(qreal target, int durationMs, AccessLabelEasing easing);

    QList<TabPtr> _tabs;
    qreal _offset = 0;
    qreal _viewWidth = 0;
    qreal _ruleChipWidth = 0;
    qreal _totalWidth = 0;
    qreal _maxTabWidth = 0;
    bool _canScrollLeft = false;
    bool _canScrollRight = true;
    bool _listening = false;
};

class AccessMultilineLabelLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(QList<QObject *> tabs READ tabObjects NOTIFY updated)
    Q_PROPERTY(qreal displayWidth READ displayWidth WRITE setDisplayWidth NOTIFY updated)
    Q_PROPERTY(qreal ruleChipWidth READ ruleChipWidth WRITE setRuleChipWidth NOTIFY updated)
    Q_PROPERTY(qreal rowHeight READ rowHeight NOTIFY updated)
    Q_PROPERTY(int showLine READ showLine NOTIFY updated)
    Q_PROPERTY(int maxLine READ maxLine NOTIFY updated)
    Q_PROPERTY(qreal boxHeight READ boxHeight NOTIFY updated)
    Q_PROPERTY(bool canScrollUp READ canScrollUp NOTIFY updated)
    Q_PROPERTY(bool canScrollDown READ canScrollDown NOTIFY updated)
    // Where each chip stands in the box, the "setRule" chip last: {x, y} a chip.
    Q_PROPERTY(QVariantList positions READ positions NOTIFY updated)
public:
    using TabPtr = std::shared_ptr<TabInfo>;
    static constexpr const char *typeName = "AccessMultilineLabelLogic";
    static constexpr qreal rowGap = 5;
    static constexpr qreal rowDesignHeight = 34;
    static constexpr int pageMs = 200;

    explicit AccessMultilineLabelLogic(QObject *parent = nullptr);
    static void registerType();
    static AccessMultilineLabelLogic *to();

    // The chosen number of rows from the stored setting.
    void onInit();
    void onClose();

    // New chips (an empty list changes nothing) shown in `rows` rows at most.
    void reSetTabs(const QList<TabPtr> &tabs, int rows);
    // The chips' widths again (an unmeasured chip counts as the widest met so far), then the rows.
    Q_INVOKABLE void initDate();
    // The rows the widths need at the display width, the rows shown and the page sizes.
    void generaBaseInfo();
    // No chip, or the first chip not laid out yet.
    bool isGoodsSortBarWEmpty() const;
    // One page down or up, snapped to a row.
    Q_INVOKABLE void next();
    Q_INVOKABLE void previous();
    Q_INVOKABLE void onScroll(qreal offset);

    QList<QObject *> tabObjects() const;
    qreal displayWidth() const { return _displayWidth; }
    void setDisplayWidth(qreal width);
    qreal ruleChipWidth() const { return _ruleChipWidth; }
    void setRuleChipWidth(qreal width);
    qreal rowHeight() const;
    int showLine() const { return _showLine; }
    int chosenLine() const { return _chosenLine; }
    int maxLine() const { return _maxLine; }
    qreal pageHeight() const { return _pageHeight; }
    qreal totalHeight() const { return _totalHeight; }
    qreal boxHeight() const;
    bool canScrollUp() const { return _canScrollUp; }
    bool canScrollDown() const { return _canScrollDown; }
    qreal offset() const { return _offset; }
    QVariantList positions() const;

Q_SIGNALS:
    void updated();
    void scrollRequested(qreal target, int durationMs, int easing);

private:
    // The row of a target offset: the last row whose top (without the gaps) is not beyond it.
    int _rowAt(qreal target) const;
    void _scrollTo(qreal target);

    QList<TabPtr> _tabs;
    QList<qreal> _widths;
    QList<QPointF> _positions;
    qreal _displayWidth = 0;
    qreal _ruleChipWidth = 0;
    qreal _maxTabWidth = 5;
    qreal _pageHeight = 0;
    qreal _totalHeight = 0;
    qreal _offset = 0;
    int _chosenLine = 1;
    int _showLine = 1;
    int _maxLine = 0;
    bool _canScrollUp = false;
    bool _canScrollDown = true;
};
