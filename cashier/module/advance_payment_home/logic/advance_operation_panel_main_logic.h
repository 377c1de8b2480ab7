#pragma once

// The column of buttons beside the pay-first cart, below the shared count control (which reaches
// the cart by itself): the line's variant, add-ons, discount, gift, packing, remark, delete
// and price, and the cart's hold and retrieve. It owns no goods: every rule reads the cart (and the bill's lock) and
// every action ends in a cart operation. The five option panels it opens are attached to its right
// edge, one at a time.

#include "module/staff_permission/model/staff_permission_type.h"
#include "pub/entity/cart/goods_info.h"
#include "pub/entity/goods/goods_spu_entity.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariant>

#include <functional>
#include <optional>

class AdvanceShoppingTrolleyLogic;

// What a remark panel answered: `index` 0 the line remark, any other value the order remark.
struct RemarkResult {
    int index = 0;
    QString remark;
};

// The price dialog of the shared kit ("showEditPriceDialog"); a test puts its own answer in.
struct AdvancePanelDialogs {
    std::function<QCoro::Task<std::optional<QString>>(QString name, QString price, QString skuId, QString spuId)> editPrice;
};

class AdvanceOperationPanelMainLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /home")
    Q_PROPERTY(QString goodsNumText READ goodsNumText NOTIFY updated)
    Q_PROPERTY(bool hasSelectedLine READ hasSelectedLine NOTIFY updated)
    Q_PROPERTY(bool specEnabled READ specEnabled NOTIFY updated)
    Q_PROPERTY(bool attachEnabled READ attachEnabled NOTIFY updated)
    Q_PROPERTY(bool discountEnabled READ discountEnabled NOTIFY updated)
    Q_PROPERTY(QString discountCaption READ discountCaption NOTIFY updated)
    Q_PROPERTY(bool giftEnabled READ giftEnabled NOTIFY updated)
    Q_PROPERTY(QString giftCaption READ giftCaption NOTIFY updated)
    Q_PROPERTY(bool packEnabled READ packEnabled NOTIFY updated)
    Q_PROPERTY(QString packCaption READ packCaption NOTIFY updated)
    Q_PROPERTY(bool deleteEnabled READ deleteEnabled NOTIFY updated)
    Q_PROPERTY(bool saveOrderEnabled READ saveOrderEnabled NOTIFY updated)
    Q_PROPERTY(bool retrieveEnabled READ retrieveEnabled NOTIFY updated)
    Q_PROPERTY(int heldCount READ heldCount NOTIFY updated)
    Q_PROPERTY(bool showGroupPurchase READ showGroupPurchase NOTIFY updated)
    Q_PROPERTY(bool editPriceEnabled READ editPriceEnabled NOTIFY updated)
    Q_PROPERTY(QQuickItem *panelContext READ panelContext WRITE setPanelContext NOTIFY panelContextChanged)
public:
    static constexpr const char *typeName = "AdvanceOperationPanelMainLogic";
    static constexpr const char *discountsTag = "OptionsDiscounts";
    static constexpr const char *giveTag = "OptionsDiscountsGive";
    static constexpr const char *receiptTag = "OptionsReceipt";

    explicit AdvanceOperationPanelMainLogic(QObject *parent = nullptr);
    ~AdvanceOperationPanelMainLogic() override;

    static void registerType();
    // The registered panel; one with every panel closed is registered when none is.
    static AdvanceOperationPanelMainLogic *to();
    static AdvanceOperationPanelMainLogic *find();
    static void setDialogsForTest(AdvancePanelDialogs dialogs);

    bool specificationOpen = false;
    bool reinforcedOpen = false;
    bool discountsOpen = false; // the line-discount panel or the gift panel
    bool remarkOpen = false;
    bool receiptOpen = false;

    QQuickItem *panelContext() const { return _panelContext; }
    void setPanelContext(QQuickItem *item);
    // Follows the cart and the held orders (called again when either is made anew).
    void watch();

    // --- panels ---
    QCoro::Task<> openSpecificationMethod(std::optional<GoodsInfo> info = std::nullopt, bool isAdd = false);
    QCoro::Task<> openOptionsReinforced();
    QCoro::Task<> openOptionsDiscounts(GoodsInfo copy);
    QCoro::Task<> openGiveGoodInfo(GoodsInfo line);
    QCoro::Task<> openOptionsRemark();
    QCoro::Task<> openOptionsReceipt();
    Q_INVOKABLE void closeOptions();
    Q_INVOKABLE void closeAllOptions();
    static std::optional<RemarkResult> parseRemarkResult(const QVariant &result);

    // Whether the goods offer add-ons for the selected line (or its selected set-meal item).
    bool isAttach(const GoodsSpuEntityDetail *detail) const;
    static bool getFixedAttach(const GoodsSpuEntityDetail &detail, const std::optional<QString> &skuId);
    static bool getOptionalAttach(const GoodsSpuEntityDetail &detail, const std::optional<QString> &skuId,
                                  const std::optional<QString> &packageSetId);

    // --- what the column shows ---
    QString goodsNumText() const;
    bool hasSelectedLine() const;
    bool specEnabled() const;
    bool attachEnabled() const;
    bool discountEnabled() const;
    QString discountCaption() const;
    bool giftEnabled() const;
    QString giftCaption() const;
    bool packEnabled() const;
    QString packCaption() const;
    bool deleteEnabled() const;
    bool saveOrderEnabled() const;
    bool retrieveEnabled() const;
    int heldCount() const;
    bool showGroupPurchase() const;
    bool editPriceEnabled() const;

    // --- taps ---
    Q_INVOKABLE void specTapped();
    Q_INVOKABLE void attachTapped();
    Q_INVOKABLE void discountTapped() { _discountTapped(); }
    Q_INVOKABLE void giftTapped() { _giftTapped(); }
    Q_INVOKABLE void packTapped();
    Q_INVOKABLE void remarkTapped();
    Q_INVOKABLE void deleteTapped();
    Q_INVOKABLE void saveOrderTapped() { _saveOrderTapped(); }
    Q_INVOKABLE void retrieveTapped() { _retrieveTapped(); }
    Q_INVOKABLE void editPriceTapped() { _editPriceTapped(); }
    Q_INVOKABLE void refresh() { Q_EMIT updated(); }

    // The taps that wait (for the gate or a dialog); tests await them.
    QCoro::Task<> _discountTapped() { return _lineDiscountTapped(false); }
    QCoro::Task<> _giftTapped() { return _lineDiscountTapped(true); }
    QCoro::Task<> _saveOrderTapped();
    QCoro::Task<> _retrieveTapped();
    QCoro::Task<> _editPriceTapped();

Q_SIGNALS:
    void updated();
    void panelContextChanged();

private:
    AdvanceShoppingTrolleyLogic *_cart() const;
    const GoodsInfo *_line() const;
    bool _pending() const;
    bool _itemSelected() const;
    bool _locked() const;
    bool _isCouponLine() const;
    QString _discountType() const;
    // The permission gate for `type` (titled by the key `titleKey`), then the bill's lock, refused with
    // the toast `lockedToast`; true when the tap may go on. The keys are literals.
    // The discount button (`gift` false) or the gift button: enabled, the gate and the lock, then
    // the line's own discount of that button removed, or its panel opened.
    QCoro::Task<> _lineDiscountTapped(bool gift);
    QCoro::Task<bool> _gateAndLock(const char *titleKey, StaffPermissionType type, const char *lockedToast);
    QCoro::Task<std::optional<QVariant>> _showAttached(QString view, QVariantMap properties, QString tag, bool *flag);

    QPointer<QQuickItem> _panelContext;
};
