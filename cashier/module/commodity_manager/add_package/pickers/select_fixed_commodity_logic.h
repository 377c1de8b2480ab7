#pragma once

#include "pub/entity/goods/package_goods_selection_list.h"
#include "pub/entity/goods/query_goods_package_entity.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <QCoro/QCoroTask>

#include <optional>

// What the set-meal goods picker chooses for: the set meal's fixed goods, or the goods of one
// optional group.
enum class SelectGoodsType { fixedType, newGroupType };

// The tick counter of one classification of the picker.
struct GoodsDetailInfo {
    int selectedCount = 0;
    bool selectedAll = false;
    int itemCount = 0;
};

// The set-meal goods picker's controller. The set-meal editor owns one for as long as it is open
// (a picker opened without one makes its own), and it also holds
// the set meal's fixed goods: ticks in fixed mode change them at once (cancel puts back what they
// were at the opening), ticks in group mode change only the picker's own copy of the group's goods,
// which confirm hands back. Goods are chosen per SKU, by `skuId`.
class SelectFixedCommodityLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the set-meal editor or the picker's dialog kind")
    // {name, shown} per classification, in the server's order.
    Q_PROPERTY(QVariantList groups READ groups NOTIFY updated)
    // The shown classification: {hasGoods, header, selectAllKey, rows: [{name, price, thumbnail, ticked}]}.
    Q_PROPERTY(QVariantMap page READ page NOTIFY updated)
public:
    using GroupRows = package_goods_selection::GroupRows;
    using GoodsDetail = package_goods_selection::GoodsDetail;
    using SkuList = query_goods_package::SkuList;
    using FixedSkuList = query_goods_package::FixedSkuList;

    explicit SelectFixedCommodityLogic(QObject *parent = nullptr);

    static constexpr const char *typeName = "SelectFixedCommodityLogic";

    // Fen as yuan with the fewest digits that read back the same, always with a fraction: 1250
    // gives "12.5", 1200 "12.0".
    static QString fenAsDecimalText(qint64 fen);
    // A group's goods as the dialog takes and gives them (JSON text of the list), and back.
    static QVariant variantOf(const QList<SkuList> &list);
    static std::optional<QList<SkuList>> skuListOf(const QVariant &value);
    // Opens the picker on this controller in that mode with the group's goods; the group's goods
    // the manager confirmed in group mode, none otherwise.
    QCoro::Task<std::optional<QList<SkuList>>> pick(SelectGoodsType mode,
                                                    std::optional<QList<SkuList>> handedIn = std::nullopt);

    std::optional<QList<GroupRows>> goodsGroupList;
    QList<GoodsDetail> selectedGoodsList;
    QList<SkuList> selectedSkuList;
    QList<GoodsDetailInfo> goodsDetailInfoList;
    int curIndex = 0;
    QString totalPrice;
    SelectGoodsType seclectType = SelectGoodsType::fixedType;

    QVariantList groups() const;
    QVariantMap page() const;

    QCoro::Task<> fetchApi();
    void initMenuDetailInfoItemCount(GroupRows &group);
    Q_INVOKABLE void changeCurIndex(int index);
    // Ticks or unticks the row of the shown classification.
    Q_INVOKABLE void changeGoodsStatus(int row);
    Q_INVOKABLE void selectedAll();
    Q_INVOKABLE QString getSelectedAllStr() const;
    void setData();
    void resetData();
    void setFixedData(const std::optional<QList<FixedSkuList>> &fixed);

    // ---- what the dialog calls ----
    // Opening in the mode of that name ("fixedType", "newGroupType") with the group's goods.
    Q_INVOKABLE void open(const QString &mode, const QVariant &handedIn);
    // "determine": the dialog's result (the group's goods in group mode, none in fixed mode).
    Q_INVOKABLE QVariant determine();
    // "cancel": the fixed goods as they were at the opening, and the browsing state cleared.
    Q_INVOKABLE void cancel();

    // ---- the set meal's fixed goods table ----
    // Builds the table: {rows: [{name, price, count}], total}; `totalPrice` follows the rows shown.
    // An empty price means "free", translated by the view.
    Q_INVOKABLE QVariantMap fixedTable();
    // A change of a row's count field: "0" keeps the count, an empty text leaves it unset.
    Q_INVOKABLE void editCount(int row, const QString &text);
    // The count field submitted: "0" and the empty text count 1.
    Q_INVOKABLE void submitCount(int row, const QString &text);
    Q_INVOKABLE void removeFixed(int row);
    // The header line of the table: the picker for the fixed goods.
    Q_INVOKABLE void openPicker();

Q_SIGNALS:
    // Every change the picker makes.
    void updated();
    // Named changes for the lists outside the picker ("fixedSkuList").
    void changed(const QString &name);

private:
    bool isChosen(const QString &skuId) const;
    void choose(const GoodsDetail &row);
    void unchoose(const QString &skuId);
    QList<GoodsDetail> *shownGoods();

    QList<GoodsDetail> _keptGoodsList;
};
