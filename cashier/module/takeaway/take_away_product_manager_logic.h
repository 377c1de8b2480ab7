#pragma once

#include "pub/entity/goods/booth_edit_menu_detail.h"
#include "pub/entity/stall/list_stall_entity.h"
#include "pub/entity/stall/menu_detail_info.h"

#include <QObject>
#include <QQmlEngine>
#include <QSet>
#include <QStringList>
#include <QVariantList>
#include <QCoro/QCoroTask>

#include <optional>

class TakeAwayPageMainLogic;

// The goods of the bound Meituan, Eleme and JD stores as the cloud holds them, group by group: the
// server is asked to synchronise them with the platform's store, and the goods chosen here are
// sent to kitchen or label stalls (or taken off kitchen printing). The views rebuild on `updated`.
class TakeAwayProductManagerLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("put by the takeaway page's route")
    Q_PROPERTY(QStringList platformNames READ platformNames CONSTANT)
    Q_PROPERTY(int selectPos READ selectPos NOTIFY updated)
    // Whether the selected platform is bound: its goods show, else the go-bind view.
    Q_PROPERTY(bool selectedBound READ selectedBound NOTIFY updated)
    Q_PROPERTY(bool hasGroups READ hasGroups NOTIFY updated)
    Q_PROPERTY(int groupPos READ groupPos NOTIFY updated)
    // {name} per group, in the server's order.
    Q_PROPERTY(QVariantList groups READ groups NOTIFY updated)
    Q_PROPERTY(QString shownGroupName READ shownGroupName NOTIFY updated)
    Q_PROPERTY(bool shownSelectedAll READ shownSelectedAll NOTIFY updated)
    // The goods of the group shown: {name, thumbnail, price, chosen, bound}.
    Q_PROPERTY(QVariantList shownGoods READ shownGoods NOTIFY updated)
    // The chosen goods in the order chosen: {name}.
    Q_PROPERTY(QVariantList selectedGoods READ selectedGoods NOTIFY updated)
    Q_PROPERTY(bool isPrinter READ isPrinter NOTIFY updated)
    // The stalls offered: {name, chosen}.
    Q_PROPERTY(QVariantList stalls READ stalls NOTIFY updated)
public:
    static constexpr const char *typeName = "TakeAwayProductManagerLogic";

    explicit TakeAwayProductManagerLogic(QObject *parent = nullptr);
    static void registerType();
    // The registered controller; one is registered when none is.
    static TakeAwayProductManagerLogic *to();

    // Reads the groups and goods of the selected platform; ends once the reply has been handled
    // (at once when the platform is not bound).
    QCoro::Task<> fetchApi();
    void initMenuDetailInfoItemCount(const BoothMenuGoodList &group);
    Q_INVOKABLE void changeSelectPos(int position);
    Q_INVOKABLE void selectGroup(int index);
    // A tap on a goods: the goods at `goodsIndex` of the group at `groupIndex`.
    void changeGoodsStatus(int groupIndex, int goodsIndex);
    // A tap in the grid: a goods of the group shown.
    Q_INVOKABLE void tapGoods(int goodsIndex);
    Q_INVOKABLE void selectedItemAll();
    // The close mark of the chip at `index` of the chosen goods.
    Q_INVOKABLE void removeSelectedGoodsList(int index);
    Q_INVOKABLE bool getIndexBindStatus(int position) const;
    // After the permission gate: asks the server to synchronise that platform's goods. Ends once
    // the reply has been handled.
    QCoro::Task<> synchronous(int position);
    Q_INVOKABLE void synchronize(int position) { synchronous(position); }
    // The kitchen printing button: after its permission gate, the stall dialog or a toast.
    QCoro::Task<> setKitchenPrint();
    Q_INVOKABLE void openKitchenPrint() { setKitchenPrint(); }

    // ---- the stall dialog ----
    QCoro::Task<> getListStall();
    Q_INVOKABLE void requestStalls() { getListStall(); }
    Q_INVOKABLE void changeIsPrinter(bool printer);
    // The stall at `index` of the offered stalls, by its id.
    Q_INVOKABLE void changeStallAt(int index);
    void changeStallIdSelectList(const QString &stallId);
    // "determine": ends once the binding's answer has been handled.
    QCoro::Task<> goodBindStall();
    Q_INVOKABLE void determine() { goodBindStall(); }

    QStringList platformNames() const { return _platformNames; }
    int selectPos() const { return _selectPos; }
    bool selectedBound() const { return getIndexBindStatus(_selectPos); }
    QString source() const { return _source; }
    const std::optional<QList<BoothMenuGoodList>> &groupList() const { return _groupList; }
    bool hasGroups() const { return _groupList && !_groupList->isEmpty(); }
    int groupPos() const { return _groupPos; }
    const QList<MenuDetailInfo> &menuDetailInfoList() const { return _menuDetailInfoList; }
    const QList<GoodsLists> &selectedGoodsList() const { return _selectedGoodsList; }
    bool isPrinter() const { return _isPrinter; }
    const QList<StallInfo> &stallList() const { return _stallList; }
    const QStringList &stallIdSelectList() const { return _stallIdSelectList; }

    QVariantList groups() const;
    QString shownGroupName() const;
    bool shownSelectedAll() const;
    QVariantList shownGoods() const;
    QVariantList selectedGoods() const;
    QVariantList stalls() const;

Q_SIGNALS:
    void updated();
    // The binding went through: the stall dialog closes.
    void stallsBound();

private:
    TakeAwayPageMainLogic *pageMain() const;
    void watchPageMain();
    void choose(const GoodsLists &goods, int groupIndex);
    void unchoose(const QString &spuId);

    QStringList _platformNames;
    int _selectPos = 0;
    QString _source;
    std::optional<QList<BoothMenuGoodList>> _groupList;
    int _groupPos = 0;
    QList<MenuDetailInfo> _menuDetailInfoList;
    QList<GoodsLists> _selectedGoodsList;
    // Beside the ordered choice: the group each entry was chosen in, and the chosen spuIds.
    QList<int> _selectedGroups;
    QSet<QString> _selectedSpuIds;
    bool _isPrinter = true;
    QList<StallInfo> _stallList;
    QStringList _stallIdSelectList;
    // Counts the platform switches: a goods reply asked before the last one is dropped.
    quint64 _selection = 0;
    bool _watching = false;
};
