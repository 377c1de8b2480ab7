#pragma once

#include "utils/seam_entry.h"

// The carts a goods line can be put into, as the line builder (InitGoodsDetail) sees them. Each
// cart's controller installs itself while it exists and removes itself when it goes; no cart
// installed means that cart's screen is not open, and goods meant for it are dropped.

#include "pub/entity/cart/goods_info.h"

#include <QList>

// The dine-in cart of the table being served (AfterShoppingTrolleyLogic).
class DineInCartPort {
public:
    virtual ~DineInCartPort() = default;
    // The cart's lines, newest first.
    virtual QList<GoodsInfo> cartLines() const = 0;
    // Adds a line at the top, selects it and recalculates.
    virtual void addGoodsToCart(GoodsInfo line) = 0;
    // Raises the count of the newest line by `delta` (the same plain goods picked again).
    virtual void raiseNewestLine(int delta) = 0;
};

// ---- The dine-in cart as the screens beside the ordering page reach it --------------------------
// The operation panel and its order buttons, the option dialogs and the blind scan. The ordering
// page's cart (AfterShoppingTrolleyLogic) installs it while it exists.

#include "pub/entity/table/table_info.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <memory>
#include <optional>

class QObject;

class DineInOrderingPort : public DineInCartPort {
public:
    // The controller type under which the ordering page's route binding makes the cart.
    static constexpr const char *controllerType = "AfterShoppingTrolleyLogic";

    // ---- what it holds ----
    // The selected line, null when the cart has none.
    virtual const GoodsInfo *selectedLine() const = 0;
    virtual int selectedIndex() const = 0;
    // The selected set-meal item of the selected line, none when the line itself is selected.
    virtual std::optional<int> selectedItemIndex() const = 0;
    virtual bool inBatchOperation() const = 0;
    // The new line the option dialog is composing for the cart, none otherwise.
    virtual std::optional<GoodsInfo> composedLine() const = 0;
    virtual QString wholeOrderRemark() const = 0;
    // The table being served, null until the page has it.
    virtual std::shared_ptr<TableInfo> table() const = 0;
    // The order buttons: a finished order of the table is being settled again; sending the order
    // first is shown and possible; the wait call is possible, and its caption.
    virtual bool reverseOrder() const = 0;
    virtual bool sendOrderFirstVisible() const = 0;
    virtual bool sendOrderFirstEnabled() const = 0;
    virtual bool canWaitCall() const = 0;
    virtual QString waitCallTitle() const = 0;
    // Calls `changed` after every change of what the cart holds and once more when the cart goes,
    // until `context` goes.
    virtual void onChanged(QObject *context, std::function<void()> changed) = 0;

    // ---- what it does ----
    // The stepper on the selected line.
    virtual void decreaseSelected() = 0;
    virtual void increaseSelected() = 0;
    virtual void setLineCount(qint64 count, const GoodsInfo &line) = 0;
    // A line no longer in the cart is left alone.
    virtual void deleteLine(const GoodsInfo &line) = 0;
    // Replaces the selected line by `line` and recalculates.
    virtual void replaceSelectedLine(GoodsInfo line) = 0;
    // Holds `line` as the line being composed and has the panel's option dialog add it.
    virtual void composeWithOptions(GoodsInfo line) = 0;
    virtual void clearComposedLine() = 0;
    virtual void togglePackSelected() = 0;
    virtual void setLineRemark(const QString &text) = 0;
    virtual void setWholeOrderRemark(const QString &text) = 0;
    // The accepted price (fen as text) for every line of the SKU.
    virtual QCoro::Task<> editPrice(QString priceText, QString skuId) = 0;
    virtual void toggleBatchOperation() = 0;
    // Revokes the voucher of a voucher line; once revoked the line leaves the cart. True when revoked.
    virtual QCoro::Task<bool> revokeVoucherLine(GoodsInfo line) = 0;
    // The order a voucher verified before ordering went to (an empty id changes nothing).
    virtual void setVoucherOrderId(const QString &busiOrderId) = 0;
    // Sends the cart to the kitchen and stays on the page.
    virtual void sendOrderFirst() = 0;
    // Holds the selected dishes until the guest calls for them, or releases them.
    virtual void toggleWaitCall() = 0;
    // After the permission: the cancel-order dialog, then the cart empties, the table is freed and
    // the page goes back.
    virtual QCoro::Task<> cancelOrder() = 0;
};

class CartPorts {
public:
    static DineInCartPort *dineIn();
    // The cart installs itself; installing nullptr (or another cart's removal of itself) clears it.
    static void setDineIn(DineInCartPort *cart);
    static void clearDineIn(DineInCartPort *cart);

    static DineInOrderingPort *dineInOrdering();
    static void setDineInOrdering(DineInOrderingPort *cart);
    static void clearDineInOrdering(DineInOrderingPort *cart);
    // The installed cart; when none is, the registry makes the ordering page's cart for the app
    // (writing its "not found" log line), as the page's own look-up does. Null only when that
    // controller type has no factory.
    static DineInOrderingPort *openDineInOrdering();
};

// ---- The pay-first counter's cart, the fast-food screen's cart and the options dialogs ----------
// Their carts install themselves as the dine-in cart does; none installed means that screen is not
// open (the line builder then logs the missing cart once and drops the line).

#include "pub/event/event_bus_util.h"

#include <QString>
#include <optional>

// The pay-first counter's cart (AdvanceShoppingTrolleyLogic).
class PayFirstCartPort {
public:
    virtual ~PayFirstCartPort() = default;
    // The cart's lines, newest first.
    virtual QList<GoodsInfo> cartLines() const = 0;
    // The SKU id of the line added last (the empty text when none).
    virtual QString lastAddedSkuId() const = 0;
    // Adds a line at the top, selects it, remembers its SKU and recalculates.
    virtual void addGoodsList(GoodsInfo line) = 0;
    // Raises the first line of the same SKU that has no cashier discount, else adds the line.
    virtual void simpleSpu(GoodsInfo line) = 0;
    // Opens the options dialog for `line` as a new line, or for the selected line when none.
    virtual void openSpecificationMethod(std::optional<GoodsInfo> line) = 0;
};

// The fast-food screen's cart and the screen state around it (QuickMealShopTrolleyGoodsListNotifier
// and its neighbours).
class FastFoodCartPort {
public:
    virtual ~FastFoodCartPort() = default;
    virtual QList<GoodsInfo> cartLines() const = 0;
    // The whole-pack switch of the screen.
    virtual bool isWholePack() const = 0;
    // Gives the line a new item id, packs it when `wholePack` and inserts it at the top.
    virtual void addGoodsToTrolley(GoodsInfo line, bool wholePack) = 0;
    virtual QString lastGoodsInfoSkuId() const = 0;
    virtual void setLastGoodsInfoSkuId(QString skuId) = 0;
    // Recalculates the cart (not awaited).
    virtual void goodsCalculate() = 0;
    virtual void selectGoodsInfoIndex(int index) = 0;
    // Makes `line` the selected line.
    virtual void setSelectedGoodsInfo(GoodsInfo line) = 0;
    // No set-meal item selected.
    virtual void clearPackageSubGoodsSelectIndex() = 0;
    // Raises (or lowers) the quantity of the line at `index`.
    virtual void updateGoodsNum(qint64 amount, bool increase, int index) = 0;
    // Opens the options dialog for `line` (the selected line when none); `isAdd`: the dialog adds it.
    virtual void openSpecificationMethod(std::optional<GoodsInfo> line, bool isAdd) = 0;
    // The goods browser's per-group counters.
    virtual void updateGoodsSpuTotalItem(const TabBarBadgeEvent &event) = 0;
};

// The dine-in options dialog (AfterShoppingTrolleyLogic::openSpecificationMethod).
class DineInOptionsPort {
public:
    virtual ~DineInOptionsPort() = default;
    // Opens it for `line` as a new line, or for the selected (newest) line when none.
    virtual void openSpecificationMethod(std::optional<GoodsInfo> line) = 0;
};

class SellingCartPorts {
public:
    static PayFirstCartPort *payFirst();
    static void setPayFirst(PayFirstCartPort *cart);
    static void clearPayFirst(PayFirstCartPort *cart);

    static FastFoodCartPort *fastFood();
    static void setFastFood(FastFoodCartPort *cart);
    static void clearFastFood(FastFoodCartPort *cart);

    static DineInOptionsPort *dineInOptions();
    static void setDineInOptions(DineInOptionsPort *dialog);
    static void clearDineInOptions(DineInOptionsPort *dialog);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();
};
