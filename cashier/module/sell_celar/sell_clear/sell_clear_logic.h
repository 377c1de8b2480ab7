#pragma once

// The sold-out page's controller: the whole catalogue by group with one chip per group (its badge
// the group's goods with a stock limit), the selected group, the list of goods that have a stock
// limit, and the search by SKU name or pinyin code once the text has rested.

#include "module/cashier/list_goods_spu_controller.h"
#include "pub/entity/goods/list_sku_stock_not_null_entity.h"
#include "pub/entity/goods/package_goods_selection_list.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class AppTimer;
class NetStateViewLogic;

class SellClearLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(QList<QObject *> tabs READ tabObjects NOTIFY updated)
    Q_PROPERTY(int selectIndex READ selectIndex NOTIFY updated)
    Q_PROPERTY(QString searchKey READ searchKey NOTIFY searchKeyChanged)
    // The search grid exists once the first search ran, and stays.
    Q_PROPERTY(bool hasSearchGrid READ hasSearchGrid NOTIFY updated)
    // The entries of the stock-limit list (0 while none arrived): the header's badge.
    Q_PROPERTY(int stockCount READ stockCount NOTIFY updated)
    // Bumped at every update, so that bindings on the grids and the list read them again.
    Q_PROPERTY(int revision READ revision NOTIFY updated)
public:
    using GoodsDetail = package_goods_selection::GoodsDetail;
    using GroupRows = package_goods_selection::GroupRows;
    using StockRow = list_sku_stock_not_null::Rows;
    using TabPtr = std::shared_ptr<TabInfo>;

    static constexpr const char *typeName = "SellClearLogic";
    // How long the search text must rest before the search runs.
    static constexpr int searchQuietMs = 1000;
    // The goods kinds the page lists: ordinary, with specifications, weighed and set meals.
    static QStringList pageSpuTypes();

    explicit SellClearLogic(QObject *parent = nullptr);
    ~SellClearLogic() override;

    static void registerType();
    // The registered controller, registered first when none is.
    static SellClearLogic *to();
    void onInit();
    void onClose();

    // Loads the groups, then asks for the stock list without waiting for it. A refresh keeps the
    // content on screen instead of the loading view.
    QCoro::Task<> fetchApi(bool refresh = false);
    Q_INVOKABLE void reload(bool refresh = false);
    // The list view's first showing: the load, unless one was asked for already (the page's start
    // asks for it too, and the same requests twice at opening are one too many).
    Q_INVOKABLE void loadOnce();
    QCoro::Task<> listSkuStockNotNull();
    // Replaces the groups as a successful load does: chips, a still valid selection, the search.
    void applyGroups(QList<GroupRows> groups) { _generalTabInfo(std::move(groups)); }

    Q_INVOKABLE void setIndex(int index);
    // The arrows: one group back or forward, nothing past either end.
    Q_INVOKABLE void stepGroup(int delta);
    // The search field's text; the search follows once it has rested.
    Q_INVOKABLE void searchGoods(const QString &text);
    void updateSpuList(const QString &text);
    static bool isExistence(const GoodsDetail &goods, const QString &text);
    // Takes the focus from the search field (before a drawer or a dialog opens).
    Q_INVOKABLE void unFocusPrinterBaseSet();

    // The cards of a group page, or of the search results for page -1.
    Q_INVOKABLE QVariantList goodsCards(int pageIndex, int revision) const;
    // The rows of the stock-limit list.
    Q_INVOKABLE QVariantList stockRows(int revision) const;
    // A tapped card or list row: the goods' stock dialog.
    Q_INVOKABLE void openGoods(int pageIndex, int row);
    Q_INVOKABLE void openStockRow(int row);

    const QList<GroupRows> &groups() const { return _groups; }
    const QList<GoodsDetail> &searchResults() const { return _searchResults; }
    const std::optional<ListSkuStockNotNullEntity> &stockNotNullEntity() const { return _stockNotNull; }
    QList<QObject *> tabObjects() const;
    int selectIndex() const { return _selectIndex; }
    QString searchKey() const { return _searchKey; }
    bool hasSearchGrid() const { return _hasSearchGrid; }
    int stockCount() const;
    int revision() const { return _revision; }
    NetStateViewLogic *netState() const { return _netState; }
    // The tag its load state is registered under, by which the page's state view finds it.
    static QString stateTag() { return QString::fromLatin1(typeName); }

Q_SIGNALS:
    void updated();
    void searchKeyChanged();
    void unfocusRequested();

private:
    void _generalTabInfo(QList<GroupRows> groups);
    void _buildSellClearTab();
    void _update();
    // The goods of a group page, or the search results for page -1; none past the groups.
    const QList<GoodsDetail> *_pageGoods(int pageIndex) const;

    NetStateViewLogic *_netState = nullptr;
    AppTimer *_searchWorker = nullptr;
    QList<GroupRows> _groups;
    QList<TabPtr> _tabs;
    QList<GoodsDetail> _searchResults;
    std::optional<ListSkuStockNotNullEntity> _stockNotNull;
    QString _searchKey;
    int _selectIndex = 0;
    bool _hasSearchGrid = false;
    int _revision = 0;
    bool _closed = false;
    bool _loadAsked = false;
};
