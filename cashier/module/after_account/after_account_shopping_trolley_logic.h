#pragma once

// The cart of the dine-in checkout: the table being settled and the goods lines of its order as
// the server's bill lists them. It prices nothing: every line, amount and the remark come from the
// bill preview after each reload. On top of the lines it keeps the cashier's selection (one line,
// optionally one set-meal item of it) or, in batch mode, a mark on any number of lines; the order
// operations read the selection to know which goods they apply to.

#include "pub/entity/cart/goods_info.h"
#include "pub/entity/table/table_info.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <optional>

class AfterAccountShoppingTrolleyLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /afterAccountCashier")
    Q_PROPERTY(int goodsCount READ goodsCount NOTIFY updated)
    Q_PROPERTY(int selectPos READ selectPos NOTIFY updated)
    Q_PROPERTY(int subSelectPos READ subSelectPosOrMinus NOTIFY updated)
    Q_PROPERTY(bool inBatchOperation READ inBatchOperation NOTIFY updated)
    Q_PROPERTY(bool inBatchOperationAllSelect READ inBatchOperationAllSelect NOTIFY updated)
    Q_PROPERTY(int selectNum READ selectNum NOTIFY updated)
    Q_PROPERTY(QString orderRemark READ orderRemarkText NOTIFY updated)
    Q_PROPERTY(QString tableCode READ tableCode NOTIFY updated)
    Q_PROPERTY(QString peopleNowNum READ peopleNowNumText NOTIFY updated)
    Q_PROPERTY(QString totalGoodsAmountText READ totalGoodsAmountText NOTIFY updated)
    Q_PROPERTY(QString goodsAmountText READ goodsAmountText NOTIFY updated)
    // goodsAmount differs from totalGoodsAmount: the former is shown struck through.
    Q_PROPERTY(bool showGoodsAmount READ showGoodsAmount NOTIFY updated)
    // Changes with every redraw: a row bound to rowAt() reads its line again.
    Q_PROPERTY(int revision READ revision NOTIFY updated)
public:
    static constexpr const char *typeName = "AfterAccountShoppingTrolleyLogic";

    // `startFromRoute`: read the current route's arguments on the next turn of the event loop (how
    // the route binding makes it); tests call onInit themselves.
    explicit AfterAccountShoppingTrolleyLogic(bool startFromRoute = false, QObject *parent = nullptr);
    ~AfterAccountShoppingTrolleyLogic() override;

    static void registerType();
    // The registered controller; made and registered (with a log line) when none is.
    static AfterAccountShoppingTrolleyLogic *to();
    static bool isRegistered();

    // The table from the route arguments: a "tableKey" entry, or the arguments themselves when
    // they are a table's JSON form.
    void onInit(const QVariantMap &arguments);
    void onClose();

    // --- the table ---
    std::shared_ptr<TableInfo> table();
    void setTable(std::shared_ptr<TableInfo> table);
    void updatePeopleNum(qint64 guests);

    // --- the bill ---
    void updateAddGoods(std::optional<QString> busiOrderId, qint64 goodsAmount, QList<GoodsInfo> lines,
                        qint64 totalGoodsAmount, std::optional<QString> remark);

    // --- selection ---
    // The line the order operations act on (clamped into the lines; in a split order the lines
    // of the bill the bill switcher shows).
    std::optional<GoodsInfo> getSelectGoods() const;
    Q_INVOKABLE void setSelectPos(int index);
    Q_INVOKABLE void setSubSelectPos(int index, int itemIndex);

    // --- batch mode ---
    Q_INVOKABLE void batchOperation();
    Q_INVOKABLE void setInBatchOperationAllSelect(bool value);
    void inBatchOperationSelectNum();
    bool inBatchOperationIsHaveNotSelectGoods() const;
    void refreshAllSelectCheckBoxStatus();

    // --- texts ---
    // An add-on or a line without a count counts 1.
    static QString getAttach(const std::optional<QList<AttachInfo>> &attaches, qint64 count);
    static std::optional<QString> getMethod(const std::optional<QList<MethodInfo>> &methods);

    // --- the two buttons ---
    // Leaves for the ordering page to add dishes to the same order (not with a voucher payment).
    QCoro::Task<> addDish();
    Q_INVOKABLE void addDishTapped() { addDish(); }
    Q_INVOKABLE void printAdvanceStatementTapped();
    Q_INVOKABLE void changePeopleNumTapped();

    // --- state ---
    QList<GoodsInfo> goodsList;
    QString orderRemark;
    int selectPosValue = 0;
    std::optional<int> subSelectPos;
    qint64 totalGoodsAmount = 0;
    qint64 goodsAmount = 0;
    std::optional<QString> busiOrderId;
    bool inBatchOperationValue = false;
    bool inBatchOperationAllSelectValue = false;
    int selectNumValue = 0;
    bool panelRefreshFlag = true;

    // QML reads
    int goodsCount() const { return int(goodsList.size()); }
    int selectPos() const { return selectPosValue; }
    int subSelectPosOrMinus() const { return subSelectPos.value_or(-1); }
    bool inBatchOperation() const { return inBatchOperationValue; }
    bool inBatchOperationAllSelect() const { return inBatchOperationAllSelectValue; }
    int selectNum() const { return selectNumValue; }
    QString orderRemarkText() const { return orderRemark; }
    QString tableCode() const;
    QString peopleNowNumText() const;
    QString totalGoodsAmountText() const;
    QString goodsAmountText() const;
    bool showGoodsAmount() const { return goodsAmount != totalGoodsAmount; }
    // index, goodsName, quantityText ("*2", "*0.5"), showPriceText, originalPriceText, methodText,
    // attachText, remark, isPackage, waitStatus, gift, isSelected, isSetMeal and "subs": its
    // set-meal items (index, goodsName, quantityText, methodText, attachText, waitStatus, gift,
    // isSelected).
    QVariantList rows() const;
    Q_INVOKABLE QVariantMap rowAt(int index) const;
    int revision() const { return _revision; }

Q_SIGNALS:
    void updated();
    // panelRefreshFlag flipped: the operation panel redraws.
    void panelRefresh();

private:
    void _flipPanelRefresh();
    std::shared_ptr<TableInfo> _table;
    bool _panelWorkerOn = false;
    int _revision = 0;
};
