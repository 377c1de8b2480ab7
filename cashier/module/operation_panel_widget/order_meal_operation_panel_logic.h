#pragma once

// The column between the cart and the goods browser of the dine-in ordering page: the number
// stepper of the selected line and the buttons acting on the selected line or on the cart. It owns
// no goods: every rule reads the ordering cart and every action ends in a cart operation. The
// option, add-on and remark panels it opens are attached to its right edge, one at a time.

#include "module/config/cart_ports.h"
#include "pub/entity/cart/goods_info.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariant>

#include <functional>
#include <optional>

// The dialogs the panel opens that belong to other screens; the program's open the dialog kinds
// "showUpdateDishesDialog" and "showEditPriceDialog". A test puts its own answers in.
struct OrderMealPanelDialogs {
    // The new count of the line, none when closed without one.
    std::function<QCoro::Task<std::optional<qint64>>(GoodsInfo line)> askCount;
    // The accepted new price of the SKU in fen as text, none when cancelled.
    std::function<QCoro::Task<std::optional<QString>>(QString name, QString price, QString skuId, QString spuId)> editPrice;
};

class OrderMealOperationPanelLogic : public QObject, public DineInOptionsPort {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /afterOrderMeal")
    Q_PROPERTY(QString goodsNumText READ goodsNumText NOTIFY updated)
    Q_PROPERTY(bool inBatchOperation READ inBatchOperation NOTIFY updated)
    Q_PROPERTY(bool canDecreasedNum READ canDecreasedNum NOTIFY updated)
    Q_PROPERTY(bool canChangeGoodNum READ canChangeGoodNum NOTIFY updated)
    Q_PROPERTY(bool canOpenSpecificationMethod READ canOpenSpecificationMethod NOTIFY updated)
    Q_PROPERTY(bool canOpenAttach READ canOpenAttach NOTIFY updated)
    Q_PROPERTY(bool afterOrderMealCanPackage READ afterOrderMealCanPackage NOTIFY updated)
    Q_PROPERTY(QString packageDes READ getAfterOrderMealPackageDes NOTIFY updated)
    Q_PROPERTY(bool isVariablePrice READ getIsVariablePrice NOTIFY updated)
    Q_PROPERTY(bool canDeleteGoods READ canDeleteGoods NOTIFY updated)
    Q_PROPERTY(bool canBatchOperation READ canBatchOperation NOTIFY updated)
    Q_PROPERTY(QString batchOperationTitle READ getBatchOperationTitle NOTIFY updated)
    Q_PROPERTY(bool showBatchButton READ showBatchButton CONSTANT)
    // The panel's own view; the attached panels are placed against it.
    Q_PROPERTY(QQuickItem *panelContext READ panelContext WRITE setPanelContext NOTIFY panelContextChanged)
public:
    static constexpr const char *typeName = "OrderMealOperationPanelLogic";

    explicit OrderMealOperationPanelLogic(QObject *parent = nullptr);
    ~OrderMealOperationPanelLogic() override;

    static void registerType();
    static OrderMealOperationPanelLogic *to();
    static void setDialogsForTest(OrderMealPanelDialogs dialogs);

    bool specPanelOpen = false;
    bool attachPanelOpen = false;
    bool remarkPanelOpen = false;

    QQuickItem *panelContext() const { return _panelContext; }
    void setPanelContext(QQuickItem *item);

    // --- readers ---
    QList<GoodsInfo> getGoodsList() const;
    const GoodsInfo *getSelectGoods() const;
    std::optional<QString> getSpuId() const;
    std::optional<QString> getSkuId() const;
    std::optional<QString> getSpuType() const;
    std::optional<qint64> getPrice() const;
    std::optional<QString> getlanguageSkuName() const;
    std::optional<GoodsInfo> getSelectGoodsInfo(int index) const;
    qint64 getGoodsNum() const;
    QString goodsNumText() const { return QString::number(getGoodsNum()); }
    QString getBatchOperationTitle() const;
    QString getAfterOrderMealPackageDes() const;
    bool inBatchOperation() const;
    static bool showBatchButton();

    // --- rules ---
    bool canDecreasedNum() const;
    bool canChangeGoodNum() const;
    bool canOpenSpecificationMethod() const;
    bool canOpenAttach() const;
    bool afterOrderMealCanPackage() const;
    bool getIsVariablePrice() const;
    bool canDeleteGoods() const;
    bool canBatchOperation() const;

    // --- actions ---
    Q_INVOKABLE void decreasedNum();
    Q_INVOKABLE void increasedNum();
    Q_INVOKABLE void changeGoodNum() { changeGoodNumTask(); }
    QCoro::Task<> changeGoodNumTask();
    // The cart's request for its new line (`isAdd`): the line it holds as the one being composed.
    Q_INVOKABLE void openSpecificationMethod(bool isAdd = false);
    QCoro::Task<> openSpecificationMethodTask(std::optional<GoodsInfo> info = std::nullopt, bool isAdd = false);
    Q_INVOKABLE void openOptionsReinforced() { openOptionsReinforcedTask(); }
    QCoro::Task<> openOptionsReinforcedTask();
    Q_INVOKABLE void afterOrderMealPackage();
    Q_INVOKABLE void openOptionsRemark() { openOptionsRemarkTask(); }
    QCoro::Task<> openOptionsRemarkTask();
    Q_INVOKABLE void editGoodsPrice() { editGoodsPriceTask(); }
    QCoro::Task<> editGoodsPriceTask();
    Q_INVOKABLE void deleteGoods() { deleteGoodsTask(); }
    QCoro::Task<> deleteGoodsTask();
    Q_INVOKABLE void batchOperation();
    // The cart changed: the column redraws.
    Q_INVOKABLE void refresh() { Q_EMIT updated(); }

    // --- DineInOptionsPort (the line builder) ---
    void openSpecificationMethod(std::optional<GoodsInfo> line) override;

Q_SIGNALS:
    void updated();
    void panelContextChanged();

private:
    // The dine-in cart while it is open.
    static DineInOrderingPort *_cart();
    bool _hasLines() const;
    bool _isCouponLine() const;
    bool _itemSelected() const;
    bool _pending() const;
    // Shows `view` attached at the right-centre of the panel under `tag` (closing every attached
    // panel first) and waits for it; `flag` is cleared however the panel goes away.
    QCoro::Task<std::optional<QVariant>> _showAttached(QString view, QVariantMap properties, QString tag,
                                                       bool maskDismissible, bool *flag);

    QPointer<QQuickItem> _panelContext;
};
