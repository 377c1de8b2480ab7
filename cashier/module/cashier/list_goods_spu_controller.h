#pragma once

// The goods browser of every selling screen: the goods groups on display with their tabs, the
// selected group, the card layout settings and the step that turns a tapped goods card into a
// cart line. One controller per business mode, registered under "advance" (fast food) or "after"
// (every other mode). The groups on display are the goods cache's own group objects, so a record
// replaced in a group, a stock set on a record or a goods added to a group is seen by both.

#include "pub/event/event_bus_util.h"
#include "pub/service/cache_service.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class NetStateViewLogic;

// One goods-group tab. The same records are shown by the tab selector; the group chip writes its
// laid-out size back into them.
class TabInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the goods browser")
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString groupId READ groupId NOTIFY changed)
    Q_PROPERTY(int badgeCount READ badgeCount NOTIFY changed)
    Q_PROPERTY(bool isSelected READ isSelected NOTIFY changed)
    Q_PROPERTY(qreal height READ height WRITE setHeight NOTIFY sizeChanged)
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY sizeChanged)
public:
    TabInfo(QString name, QString groupId, qreal height, qreal width);

    QString name() const { return _name; }
    QString groupId() const { return _groupId; }
    int badgeCount() const { return _badgeCount; }
    bool isSelected() const { return _isSelected; }
    qreal height() const { return _height; }
    qreal width() const { return _width; }

    void setBadgeCount(int count);
    void setSelected(bool selected);
    void setHeight(qreal height);
    void setWidth(qreal width);

Q_SIGNALS:
    void changed();
    void sizeChanged();

private:
    QString _name;
    QString _groupId;
    int _badgeCount = 0;
    bool _isSelected = false;
    qreal _height = 0;
    qreal _width = 0;
};

class ListGoodsSpuController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("found through the controller registry")
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY updated)
    Q_PROPERTY(int cardLine READ cardLine NOTIFY updated)
    Q_PROPERTY(bool isShowImage READ isShowImage NOTIFY updated)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY updated)
    Q_PROPERTY(int revision READ revision NOTIFY updated)
    Q_PROPERTY(QString stateTag READ stateTag CONSTANT)
    Q_PROPERTY(QObject *pageController READ pageController WRITE setPageController NOTIFY pageControllerChanged)
    Q_PROPERTY(QString labelSelectorTag READ labelSelectorTag CONSTANT)
public:
    using SpuPtr = CacheService::SpuPtr;
    using GroupPtr = CacheService::GroupPtr;
    using TabPtr = std::shared_ptr<TabInfo>;

    static constexpr const char *typeName = "ListGoodsSpuController";

    explicit ListGoodsSpuController(QObject *parent = nullptr);
    ~ListGoodsSpuController() override;

    static void registerType();
    // The registration tag of the current business mode: "advance" in fast food, else "after".
    static QString modeTag();
    // The page-state logic's tag, fixed by the business mode at its first use.
    static QString tag();
    QString stateTag() const { return tag(); }
    // The controller of the current mode; made and registered (with a log line) when none is.
    static ListGoodsSpuController *to();
    static bool isRegistered();

    // --- loading ---
    void onInit();
    // Reloads from the server: the rows on success, none otherwise (then the empty state).
    QCoro::Task<std::optional<QList<GroupPtr>>> refreshApi();
    Q_INVOKABLE void retry();

    // --- selection and layout ---
    Q_INVOKABLE void setIndex(int index, bool autoScroll = false);
    GroupPtr getCurPageSpuTotal(int index) const;
    Q_INVOKABLE void setCardLine();

    // --- goods to the cart ---
    // A goods card was tapped: stock is the cached stock as a whole number (none: no limit known).
    QCoro::Task<> goods2shoppingTrolley(std::optional<qint64> stock, SpuPtr spu);
    Q_INVOKABLE void addTempCommodity(int pageIndex);

    // --- the goods catalogue editor ---
    void addGoodsByGroupId(const QString &groupId, const SpuList &spu);
    void addGoodsByGroupIdAndTag(const QString &groupId, const std::optional<QStringList> &tagIds, const SpuList &spu);

    // --- pushes and carts ---
    void goodsChangeListener(const TabBarBadgeEvent &event);
    void progressDialogRefreshGoodsNext();
    void getNewGoodsListSpu(QStringList spuIds);
    void updateGoodsByGroupIdAndTag(const std::optional<SpuList> &goods);
    void updateSellOutGoodsByGroupIdAndTag(const QString &spuId, const std::optional<QStringList> &ids);
    void deleteGoodsByGroupIdAndTag(const QString &spuId);
    // The shared rules of the push path and the members above.
    void replaceGoods(const SpuList &goods);
    void sellOutGoods(const QString &spuId, const QStringList &ids);
    void removeGoods(const QString &spuId);
    // Redraws the views that watch this controller.
    void update();

    // --- state ---
    const QList<GroupPtr> &goodsGroups() const { return _goodsGroups; }
    const QList<TabPtr> &tabs() const { return _tabs; }
    // One page per group: the index each page shows (the pager makes the views).
    const QList<int> &coreGrids() const { return _coreGrids; }
    NetStateViewLogic *netStateLogic() const { return _netStateLogic; }
    int currentIndex() const { return _currentIndex; }
    int cardLine() const { return _cardLine; }
    bool isShowImage() const { return _isShowImage; }
    int pageCount() const { return int(_coreGrids.size()); }
    int revision() const { return _revision; }
    QObject *pageController() const { return _pageController; }
    void setPageController(QObject *pager);

    // --- for the views ---
    Q_INVOKABLE QObject *tabAt(int index) const;
    Q_INVOKABLE int tabCount() const { return int(_tabs.size()); }
    // The cells of a page (the goods, without the add cell), each a map of what a card shows.
    Q_INVOKABLE QVariantList pageCards(int pageIndex) const;
    Q_INVOKABLE bool tempAllowed() const;
    Q_INVOKABLE void tapGoods(int pageIndex, int goodsIndex);
    Q_INVOKABLE void longPressGoods(int pageIndex, int goodsIndex);
    Q_INVOKABLE void showCampaigns(int pageIndex, int goodsIndex);
    // The tab selector view registers its logic under the mode's tag when none is registered and
    // removes it when it leaves the screen: the answer is the owner to release (0: it was there).
    Q_INVOKABLE int putLabelSelector();
    Q_INVOKABLE void releaseLabelSelector(int owner);
    QString labelSelectorTag() const;

    // The stock a card passes on: the cached record's stock, fraction dropped; none without one.
    static std::optional<qint64> cachedStock(const SpuList &goods);
    // Whether a card is drawn sold out: by the cached record's stock, else the goods' own.
    static bool isCardSoldOut(const SpuList &goods);
    // What a goods card shows of one goods (the map of pageCards).
    static QVariantMap goodsCard(const SpuList &goods);
    // The sold-out and stock settings of a goods (a card's long press), and its campaigns.
    static void openStockDialog(const SpuList &goods);
    static void openCampaigns(const SpuList &goods);
    // The translated text of "all", which names the "all" group.
    static QString allText();

Q_SIGNALS:
    void updated();
    void pageControllerChanged();

private:
    void _generalTabInfo(const QList<GroupPtr> &groups);
    // The groups rebuilt from a load, and the tab bar given the new tabs.
    void _showGroups(const QList<GroupPtr> &groups);
    void _refreshLabelSelector();
    void _buildTab();
    QCoro::Task<> _fetchApi();
    QCoro::Task<> _runHandOff(std::optional<qint64> stock, SpuPtr spu);
    SpuPtr _goodsAt(int pageIndex, int goodsIndex) const;

    NetStateViewLogic *_netStateLogic = nullptr;
    QList<GroupPtr> _goodsGroups;
    QList<TabPtr> _tabs;
    QList<int> _coreGrids;
    int _currentIndex = 0;
    int _cardLine = 4;
    bool _isShowImage = false;
    QPointer<QObject> _pageController;
    int _revision = 0;
    // Goods whose hand-off to the cart step is still running: a second tap on them is ignored.
    QSet<QString> _pendingHandOffs; // by spu id
};
