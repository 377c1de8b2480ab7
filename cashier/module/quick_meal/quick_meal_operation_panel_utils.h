#pragma once

// Every change of the fast-food cart goes through here: adding goods from a card, quantities,
// removing lines, replacing a line, clearing, the server calculation that follows each change,
// and holding the order aside and taking it back. The class keeps no state of its own; the cart
// and checkout live in the app-wide holders of quick_meal_providers.h. Everything runs on the UI
// thread; calculations may overlap and only the answer to the latest request is applied.

#include "module/take_order/take_order_list.h"
#include "pub/entity/cart/goods_info.h"
#include "pub/entity/cart/request_goods_calculate.h"
#include "pub/entity/cart/return_goods_calculate_entity.h"
#include "pub/entity/goods/list_goods_spu.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include <optional>

class QuickMealOperationPanelUtils {
public:
    static constexpr qint64 maxNum = 999;

    // --- for the goods browser ---
    // A tap on a goods card: the permission gate, the purchase limit ("quotaToast", logged), the
    // stock left (`stock`, none when unknown), then the line builder puts it into this cart.
    static QCoro::Task<> addGoodsFromCard(SpuList goods, std::optional<qint64> stock = std::nullopt);
    // How many of each goods the cart holds, by SPU id (goods not in the cart are absent).
    static QHash<QString, qint64> inCartCounts();

    // --- quantities and lines ---
    // Raises (`add`) or lowers the line at `index` (-1: the selected line) by `n`; 0 removes it.
    static void updateGoodsNum(qint64 n, bool add, int index = -1);
    static void increasedNum();
    static void decreasedNum();
    // The quantity dialog's answer for `line`.
    static void modifyGoodsNum(qint64 number, const GoodsInfo &line);
    // A voucher set meal asks first and revokes its voucher; every other line goes at once.
    static void deleteGoodsList(const GoodsInfo &line);
    static void _doDeleteGoods(const GoodsInfo &line);
    // Resets the cart and the checkout (the clearing table of the cart state). `isCheckout`: after
    // a finished order (also activity, wipe and member name); without it and without `isLogout`
    // the empty cart is calculated.
    static QCoro::Task<> clearShoppingTrolley(bool isCheckout = false, bool isLogout = false);
    // Writes a changed line back at `index` and calculates.
    static void updateGoodListInfo(GoodsInfo line, int index);
    // A change made in the open line panel, written back at once at the selected index.
    static void writePanelChange(GoodsInfo line);

    // --- the server calculation ---
    // Posts the whole cart to "orderView" and applies the answer when it is the latest: false when
    // no answer came (or it had no lines list), true otherwise. `act`: the cashier just chose an
    // activity.
    static QCoro::Task<bool> goodsCalculate(bool act = false);
    // The same, not awaited.
    static void startCalculate(bool act = false);
    // The request for the cart as it is now, carrying `seqId`.
    static RequestGoodsCalculate buildCalculateRequest(qint64 seqId);
    // The order-level activity of the answer (steps of the apply that do not wait).
    static void applyActivity(const ReturnGoodsCalculateDetail &detail, bool act);
    // The steps of applying the latest answer before its lines: the calculation, the price display,
    // the customer screen, the activity, the coupon and, when a member phone was sent, the member
    // balance amount.
    static void applyAnswer(const ReturnGoodsCalculateDetail &detail, bool act, bool sentTel);
    // The answer's lines replace the cart's.
    static void applyAnswerLines(QList<GoodsInfo> lines);
    // Drops the member coupon and calculates again.
    static void updateCouponEntity(std::optional<CouponEntity> coupon);

    // --- held orders ---
    // Puts the cart aside as a held order and clears it.
    static void depositReceipt();
    // The same, finished once the emptied cart is calculated and its counts are cleared: whoever
    // puts another order in the cart next waits for it, or the late clearing wipes that order's counts.
    static QCoro::Task<> depositReceiptTask();
    // Takes a held order back into the cart (and its in-cart counts) and calculates.
    static QCoro::Task<> receiptGoodsInfo(TakeOrderList held);
    // The held-orders panel ("OptionsReceipt"), attached beside the operation column.
    static QCoro::Task<> openOptionsReceipt();

    // --- the size-and-choices panel for a line ---
    // Where the option panels attach (the screen's operation column); none: the screen's top left.
    static void setPanelContext(QQuickItem *context);
    // Opens the options panel for `line` (the selected line when none); `isAdd`: the line joins
    // the cart when the panel answers.
    static QCoro::Task<> openSpecificationMethod(std::optional<GoodsInfo> line, bool isAdd);

    // --- line options (each panel attached beside the operation column, every other one closed) ---
    // A deep copy (written to JSON and read back; the voucher record id is kept).
    static GoodsInfo copyLine(const GoodsInfo &line);
    // Add-ons of the selected line (or its selected set-meal item).
    static QCoro::Task<> openOptionsReinforced();
    // The manual discount of `copy` (a copy of the selected line).
    static QCoro::Task<> openOptionsDiscounts(GoodsInfo copy);
    // The line loses its manual discount or gift, is written back at `index` and calculated.
    static void removeGiveUpdateGoodsInfo(GoodsInfo line, int index);
    // Asks how many pieces of `line` to give.
    static QCoro::Task<> openGiveGoodInfo(GoodsInfo line);
    // Gives `n` pieces of the selected line: the whole line, or a gift line split off below it.
    static void giveGoodInfo(qint64 n);
    static void insertGoodsInfoToShoppingTrolley(GoodsInfo line, int index);
    // Every line of `skuId` takes the new price (whole fen as text) and its member price.
    static QCoro::Task<> editGoodsPrice(QString price, QString skuId);
    // Packs or unpacks the selected line; whole-pack follows.
    static void isSinglePackage();
    // The remark of the selected line (or its set-meal item) and of the order.
    static QCoro::Task<> openOptionsRemark();
    static void _updateSingleGoodsInfoRemark(const QString &remark);
    static void _updateWholeGoodsInfoListRemark(const QString &remark);
    // Closes every attached option panel.
    static void closeAllOptions();

    // A quantity change message for the in-cart counts (`numChangeFlag` true adds `badgeNum`).
    static void postCount(bool add, qint64 n, const GoodsInfo &line);
    static void postAllCountsToZero();
};

// The cart pane's clearing and the logout: the verified vouchers' goods are revoked one by one
// (each after the cashier confirmed); only when all went does the cart clear.
class QuickMealShopTrolleyUtils {
public:
    static QCoro::Task<> clearShoppingTrolley(bool isLogout = false);
};
