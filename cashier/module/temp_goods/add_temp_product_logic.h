#pragma once

// The temporary goods dialog's controller: the typed name, price, number, remark and the chosen
// group, unit and stalls; the three lists loaded in parallel; and the creation of the goods on the
// server, its read-back and the cart line of it for the cart of the current screen.

#include "pub/entity/cart/goods_info.h"
#include "pub/entity/goods/list_goods_group_entity.h"
#include "pub/entity/goods/query_goods_unit_entity.h"
#include "pub/entity/stall/list_stall_entity.h"
#include "pub/widget/selected_menu_controller.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

class AddTempProductLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the temporary goods dialog's entry")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QStringList groupNameList READ groupNameList NOTIFY groupList)
    Q_PROPERTY(QString groupName READ groupNameText NOTIFY groupList)
    Q_PROPERTY(QStringList unitNameList READ unitNameList NOTIFY unitList)
    Q_PROPERTY(QString unitName READ unitNameText NOTIFY unitList)
    Q_PROPERTY(QStringList stallNameList READ stallNameList NOTIFY stallList)
    Q_PROPERTY(QStringList chosenStallNames READ chosenStallNames NOTIFY stallList)
    // "[Hot kitchen, Bar]", empty when none is chosen.
    Q_PROPERTY(QString chosenStallText READ chosenStallText NOTIFY stallList)
    // The price as money without trailing zeros, empty when none is set.
    Q_PROPERTY(QString salePriceText READ salePriceText NOTIFY salePrice)
    Q_PROPERTY(QString skuNum READ skuNum NOTIFY skuNumChanged)
    // remark, chosen
    Q_PROPERTY(QVariantList remarkPresets READ remarkPresets NOTIFY remark)
    Q_PROPERTY(QString customRemark READ customRemarkText NOTIFY remark)
    Q_PROPERTY(bool hasCustomRemark READ hasCustomRemark NOTIFY remark)
    Q_PROPERTY(SelectedMenuController *groupController READ groupController CONSTANT)
    Q_PROPERTY(SelectedMenuController *unitController READ unitController CONSTANT)
    Q_PROPERTY(SelectedMenuController *stallController READ stallController CONSTANT)
public:
    static constexpr const char *typeName = "AddTempProductLogic";
    static void registerType();
    // The registered controller; nullptr when no dialog holds one.
    static AddTempProductLogic *to();

    explicit AddTempProductLogic(QObject *parent = nullptr);

    // Set-up on registration: the selectors' controllers and the three loads, none awaited.
    void onInit();
    // The tab the dialog came from: its group is preset when the tab is an ordinary group ("1").
    void presetGroup(const QString &groupId, const QString &groupName, const QString &groupType);
    void onClose();

    QCoro::Task<> listGoodsGroup();
    QCoro::Task<> listGoodsUnit();
    QCoro::Task<> listStall();
    QCoro::Task<> createGoods(bool isFromQuickMeal);
    Q_INVOKABLE void addToTrolley(bool isFromQuickMeal) { createGoods(isFromQuickMeal); }
    QString getRemark();

    Q_INVOKABLE void updateGroupId(int index);
    Q_INVOKABLE void updateGoodsUnitId(int index);
    Q_INVOKABLE void updateStall(int index);
    Q_INVOKABLE void updateskuNum(const QString &text);
    Q_INVOKABLE void updateSalePrice(const QString &fen);
    // The number dialog's price text (yuan as typed): its fen as a decimal text.
    Q_INVOKABLE void updateSalePriceYuan(const QString &yuan);
    Q_INVOKABLE void updateRemark(const QString &text);
    Q_INVOKABLE void updateCustomSingleRemark(const QString &text);
    Q_INVOKABLE void clearCustomSingleRemark();
    void changeWeightUnit();

    // The price and number rows open the number dialog; the custom remark box its dialogs.
    Q_INVOKABLE void editSalePrice();
    Q_INVOKABLE void editSkuNum();
    // The free-text remark dialog beside `anchor`; the small confirmation that deletes the remark.
    Q_INVOKABLE void askCustomRemark(QQuickItem *anchor);
    Q_INVOKABLE void askDeleteCustomRemark();

    QString name() const { return _name; }
    void setName(const QString &name);
    QStringList groupNameList() const { return _groupNameList; }
    QString groupNameText() const { return _groupName.value_or(QString()); }
    QStringList unitNameList() const { return _unitNameList; }
    QString unitNameText() const { return _unitName.value_or(QString()); }
    QStringList stallNameList() const { return _stallNameList; }
    QStringList chosenStallNames() const { return _chosenStallNames; }
    QString chosenStallText() const;
    QString salePriceText() const;
    QString skuNum() const { return _skuNum; }
    QVariantList remarkPresets() const;
    QString customRemarkText() const { return _customRemark.value_or(QString()); }
    bool hasCustomRemark() const { return _customRemark.has_value(); }
    SelectedMenuController *groupController() const { return _groupController; }
    SelectedMenuController *unitController() const { return _unitController; }
    SelectedMenuController *stallController() const { return _stallController; }

    std::optional<QString> groupId() const { return _groupId; }
    std::optional<QString> goodsUnitId() const { return _goodsUnitId; }
    QStringList printArea() const { return _printArea; }
    std::optional<QString> salePriceFen() const { return _salePrice; }
    bool isCreating() const { return _isCreating; }

    // Closes the dialog (one step back); set by the entry.
    std::function<void()> closeDialog;

Q_SIGNALS:
    void nameChanged();
    void groupList();
    void unitList();
    void stallList();
    void skuNumChanged();
    void salePrice();
    void remark();

private:
    QCoro::Task<> _editSalePrice();
    QCoro::Task<> _editSkuNum();
    // The goods changed after it was created: the next tap creates a new one.
    void _forgetCreated() { _createdSpuId.reset(); }
    GoodsInfo _lineOf(const GoodsSpuEntityDetail &detail);
    static void _toCart(const GoodsInfo &line, bool isFromQuickMeal);

    QPointer<SelectedMenuController> _groupController;
    QPointer<SelectedMenuController> _unitController;
    QPointer<SelectedMenuController> _stallController;
    QString _name;
    ListGoodsGroupEntity _groupReply;
    QStringList _groupNameList;
    std::optional<QString> _groupId;
    std::optional<QString> _groupName;
    ListGoodsUnitEntity _unitReply;
    QStringList _unitNameList;
    std::optional<QString> _goodsUnitId;
    std::optional<QString> _unitName;
    QList<StallInfo> _stallList;
    QStringList _stallNameList;
    QStringList _printArea;
    QStringList _chosenStallNames;
    std::optional<QString> _salePrice;
    QString _skuNum = QStringLiteral("1");
    QStringList _remarkList;
    std::optional<QString> _customRemark;
    bool _isCreating = false;
    // The goods a tap created whose read-back failed: the next tap reads it back again.
    std::optional<QString> _createdSpuId;
};
