#pragma once

// The storable-goods catalogue of the new-deposit picker: the shop's goods by group with one tab
// per group, the selected group, the number of tab rows and the search by name or pinyin code.

#include "module/access/picker/access_label_logic.h"
#include "module/cashier/list_goods_spu_controller.h"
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

class AccessListSpuLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(QList<QObject *> tabs READ tabObjects NOTIFY updated)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY updated)
    Q_PROPERTY(int labelLine READ labelLine NOTIFY updated)
    Q_PROPERTY(bool rebuildToggle READ rebuildToggle NOTIFY updated)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(QString stateTag READ stateTag CONSTANT)
    // Bumped at every update, so that bindings on the goods pages read them again.
    Q_PROPERTY(int revision READ revision NOTIFY updated)
    // The two chip bars of the groups: one line while the rows are 1, else the wrapped rows.
    Q_PROPERTY(AccessSingleLabelLogic *singleLabel READ singleLabel CONSTANT)
    Q_PROPERTY(AccessMultilineLabelLogic *multilineLabel READ multilineLabel CONSTANT)
public:
    using GoodsDetail = package_goods_selection::GoodsDetail;
    using GroupRows = package_goods_selection::GroupRows;
    using TabPtr = std::shared_ptr<TabInfo>;

    static constexpr const char *typeName = "AccessListSpuLogic";
    // How long the search text must rest before the search runs.
    static constexpr int searchQuietMs = 1000;
    // Every goods type but set meals ("3"), which are never stored.
    static QStringList storableSpuTypes();

    explicit AccessListSpuLogic(QObject *parent = nullptr);
    ~AccessListSpuLogic() override;

    static void registerType();
    // The registered controller, registered first when none is.
    static AccessListSpuLogic *to();
    void onInit();
    void onClose();

    // Loads the storable goods; completes once the load state and the tabs are set.
    QCoro::Task<> fetchApi();
    // The storable goods' reply (none when it failed): the load state, then the groups with their
    // tabs and pages.
    void applyGoods(std::optional<PackageGoodsSelectionList> reply);
    Q_INVOKABLE void retry();

    Q_INVOKABLE void setIndex(int index);
    // Changes the number of tab rows (1 to 5) and stores it for every goods picker.
    Q_INVOKABLE void setLine(int line);
    // The "setRule" chip: the row-count dialog with the current rows, then the rows chosen.
    Q_INVOKABLE void chooseLine();
    // Fills the search results from the text at once (the search text's own changes wait first).
    void updateSpuList(const QString &text);
    // The search field's text: shown at once, searched once it rests.
    Q_INVOKABLE void searchGoods(const QString &text);
    // The tiles of a group page, or of the search results for page -1.
    Q_INVOKABLE QVariantList goodsRows(int pageIndex, int revision) const;
    std::optional<GoodsDetail> goodsAt(int pageIndex, int row) const;
    // A tapped tile: its quantity through the keypad, then a new line on top of the deposit.
    Q_INVOKABLE void pickGoods(int pageIndex, int row);
    static bool isExistence(const GoodsDetail &goods, const QString &text);

    const QList<GroupRows> &groups() const { return _groups; }
    const QList<TabPtr> &tabList() const { return _tabs; }
    QList<QObject *> tabObjects() const;
    const QList<GoodsDetail> &searchResults() const { return _searchResults; }
    int currentIndex() const { return _currentIndex; }
    int labelLine() const { return _labelLine; }
    bool rebuildToggle() const { return _rebuildToggle; }
    int revision() const { return _revision; }
    QString searchText() const { return _searchText; }
    void setSearchText(const QString &text);
    // The tag its load state is registered under, by which the goods body finds it.
    static QString stateTag() { return QString::fromLatin1(typeName); }
    NetStateViewLogic *netState() const { return _netState; }
    AccessSingleLabelLogic *singleLabel() const;
    AccessMultilineLabelLogic *multilineLabel() const;

Q_SIGNALS:
    // A full update; `ids` names the parts that redraw ("access_index": the tab chips).
    void updated(const QStringList &ids = {});
    void searchTextChanged();

private:
    void _generalTabInfo(QList<GroupRows> groups);
    void _buildSellClearTab();
    void _update(const QStringList &ids = {});
    // The chips to the bar of the current rows.
    void _handTabsToBar();

    NetStateViewLogic *_netState = nullptr;
    AppTimer *_searchWorker = nullptr;
    QList<GroupRows> _groups;
    QList<TabPtr> _tabs;
    QList<GoodsDetail> _searchResults;
    QString _searchText;
    int _currentIndex = 0;
    int _labelLine = 1;
    bool _rebuildToggle = false;
    int _revision = 0;
    bool _closed = false;
    // The owner the two bars are put under in the controller registry: they go with this one.
    int _barOwner = 0;
};
