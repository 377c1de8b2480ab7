#pragma once

#include "pub/entity/goods/query_goods_package_entity.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <QCoro/QCoroTask>

#include <optional>

// The set-meal optional-group picker's controller. It lists the shop's stored optional groups to
// tick and copy into the group editor, and holds the set meal's own optional groups (the editor's
// load fills them, the group editor replaces them). The set-meal editor owns one for as long as it
// is open; a picker opened without one makes its own.
class SelectOptionalCommodityLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the set-meal editor or the picker's dialog kind")
    // The stored groups arrived without a list.
    Q_PROPERTY(bool absent READ absent NOTIFY updated)
    // {name, badge, ticked, goods: [{name, price}]} per stored group, in the server's order.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY updated)
public:
    using Group = query_goods_package::OptionalGroupList;

    explicit SelectOptionalCommodityLogic(QObject *parent = nullptr);
    ~SelectOptionalCommodityLogic() override;

    static constexpr const char *typeName = "SelectOptionalCommodityLogic";

    // Groups as the dialog gives them (JSON text of the list), and back.
    static QVariant variantOf(const QList<Group> &list);
    static std::optional<QList<Group>> groupsOf(const QVariant &value);
    // Opens the picker on this controller; the ticked groups when the manager saves, none on cancel
    // or close.
    QCoro::Task<std::optional<QList<Group>>> pick();

    std::optional<QList<Group>> packageSetList = QList<Group>();
    QList<Group> optionalGroupList;

    bool absent() const { return !packageSetList; }
    QVariantList cards() const;

    QCoro::Task<> fetchApi();
    Q_INVOKABLE void changeGoodsStatus(int index);
    void setData(const QList<Group> &list);
    void setOptionalData(const std::optional<QList<Group>> &list);
    void resetData();
    void onClose();

    // ---- what the dialog calls ----
    Q_INVOKABLE void open();
    // "save": the ticked stored groups in list order, as the dialog's result.
    Q_INVOKABLE QVariant save() const;

    // ---- the set meal's optional groups view ----
    // {name, badge, goods: [{name, price}]} per group of the set meal; the badge's "select" word
    // and an empty price ("no extra charge") are translated by the view.
    Q_INVOKABLE QVariantList groupCards() const;
    Q_INVOKABLE void removeGroup(int index);

private:
    // One group as a card: name, goods count, choice count and its goods' lines.
    static QVariantMap cardOf(const Group &group);

Q_SIGNALS:
    // Every change of the stored groups (the picker's view).
    void updated();
    // Named changes for the set meal's optional groups view ("optionalSkuList").
    void changed(const QString &name);
};
