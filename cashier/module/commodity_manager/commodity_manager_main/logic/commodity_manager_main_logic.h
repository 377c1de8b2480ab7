#pragma once

#include "module/commodity_manager/commodity_manager_dialogs.h"
#include "module/commodity_manager/commodity_manager_main/logic/commodity_tile_model.h"
#include "module/commodity_manager/commodity_manager_main/state/commodity_manager_main_state.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/state_view/net_state_view_logic.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantList>
#include <QCoro/QCoroTask>

#include <optional>

// The controller of the commodity management page: the shop's goods groups on the left, the goods
// of the selected group as tiles on the right. It loads the catalogue by group, deletes groups and
// goods, switches goods on and off sale, and opens the editors and sort dialogs, each behind the
// staff permission gate. The editor dialogs find it in the controller registry and report back.
class CommodityManagerMainLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /commodityManagerMainPage")
    // The page's rows: the groups {name, selected}, rebuilt on every update; the selected group's
    // goods as tiles (CommodityTileModel), whose rows the view makes as they come on screen.
    Q_PROPERTY(QVariantList groups READ groups NOTIFY updated)
    Q_PROPERTY(int selectedPos READ selectedPos NOTIFY updated)
    Q_PROPERTY(QString selectedGroupName READ selectedGroupName NOTIFY updated)
    Q_PROPERTY(QAbstractListModel *tileModel READ tileModel CONSTANT)
    Q_PROPERTY(int tileCount READ tileCount NOTIFY updated)
    Q_PROPERTY(bool showBadges READ showBadges CONSTANT)
public:
    explicit CommodityManagerMainLogic(QObject *parent = nullptr);
    ~CommodityManagerMainLogic() override;

    static constexpr const char *typeName = "CommodityManagerMainLogic";
    // The tag of the page's state view in the controller registry.
    static constexpr const char *stateTag = "CommodityManagerMainLogic";
    static void registerType();
    // The registered controller; made and registered (with a log line) when none is.
    static CommodityManagerMainLogic *to();

    CommodityManagerMainState &state() { return _state; }
    NetStateViewLogic *netState() const { return _netState; }

    QVariantList groups() const;
    int selectedPos() const { return _state.selectedPos; }
    QString selectedGroupName() const;
    CommodityTileModel *tileModel() const { return _tiles; }
    int tileCount() const { return _tiles->rowCount(); }
    // Every tile of the selected group, as the model gives them.
    QVariantList tiles() const;
    // The goods of a tile (by its position in the selected group) as its record; none past the end.
    std::optional<GoodsLists> goodsAt(int tile) const;
    static bool showBadges();

    // The page is first shown.
    Q_INVOKABLE void onReady();
    // Loading face, then a load that is not awaited.
    Q_INVOKABLE void init();
    // The refresh buttons: a blocking loading dialog while the catalogue loads again.
    Q_INVOKABLE void reloadWithLoading();
    // Loads the catalogue by group; true when the load succeeded.
    QCoro::Task<bool> getGoodListInfo();
    Q_INVOKABLE void changeSelectedPos(int position);

    // The two items of a group row's popup: {text, value, height}.
    Q_INVOKABLE QVariantList getPopupMenuItems() const;
    // A popup choice on the group row at `row`: "0" edits it, "1" asks to delete it.
    Q_INVOKABLE void selectedPopupMenu(const QString &value, int row);
    QCoro::Task<> selectedPopupMenu(QString value, BoothMenuGoodList group);

    // The header's buttons, each behind the gate.
    Q_INVOKABLE void sortGroups();
    Q_INVOKABLE void addGroup();
    Q_INVOKABLE void sortGoods();
    Q_INVOKABLE void addGoods();
    // A tile's buttons, by the tile's position in the selected group.
    Q_INVOKABLE void tapGoodStatus(int tile);
    Q_INVOKABLE void editGoods(int tile);
    Q_INVOKABLE void removeGoods(int tile);

    // What the confirmations and editors call back.
    QCoro::Task<> deleteGoodsGroup();
    void updateGoodsGroup(const QString &groupId, const QString &groupName);
    QCoro::Task<> changeGoodStatus(GoodsLists goods);
    QCoro::Task<> deleteGoods(QString spuId);
    Q_INVOKABLE QString getGoodState(const QString &saleStatus) const;
    // The selling screens' goods browser loads its goods again, when it exists.
    static void refreshGoodsBrowser();
    // ---- what the three confirmations call: the work runs here, the dialog closes at once ----
    // The action word of the goods entry handed to the sale-status confirmation.
    Q_INVOKABLE QString goodStateOf(const QVariant &goods) const;
    Q_INVOKABLE void confirmDeleteGoodsGroup();
    Q_INVOKABLE void confirmDeleteGoods(const QString &spuId);
    Q_INVOKABLE void confirmChangeGoodStatus(const QVariant &goods);

    // What the dialogs are opened with. The goods sort gives none (after its toast) when there is
    // nothing to sort.
    CommodityManagerDialogs::BatchSortInputs groupSortArgs() const;
    std::optional<CommodityManagerDialogs::BatchSortInputs> goodsSortArgs() const;
    CommodityManagerDialogs::CategoryInputs addGoodsArgs() const;
    static CommodityManagerDialogs::CategoryInputs editGroupArgs(const BoothMenuGoodList &group);

Q_SIGNALS:
    void updated();

private:
    QCoro::Task<> _sortGroups();
    QCoro::Task<> _addGroup();
    QCoro::Task<> _sortGoods();
    QCoro::Task<> _addGoods();
    QCoro::Task<> _reloadWithLoading();
    QCoro::Task<> _tapGoodStatus(GoodsLists goods);
    QCoro::Task<> _editGoods(GoodsLists goods);
    QCoro::Task<> _removeGoods(QString spuId);
    // The state changed: the tiles are taken again, then `updated`.
    void _changed();
    // The heap's free memory goes back to the system.
    static void _releaseFreedMemory();
    // The goods browser of the current business mode loads again, when it is open.

    CommodityManagerMainState _state;
    QPointer<NetStateViewLogic> _netState;
    CommodityTileModel *_tiles = nullptr;
};
