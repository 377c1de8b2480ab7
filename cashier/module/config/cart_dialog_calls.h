#pragma once

#include "utils/seam_entry.h"

// The cart line's dialogs as the selling screens open them that do not depend on the cart dialogs
// themselves (the goods browsers, the operation columns, the dine-in cart, the temporary goods and
// the storage screens). The cart dialogs' wiring installs the calls; a call nobody installed logs once and
// answers none.

#include "pub/entity/cart/goods_info.h"
#include "pub/entity/order/place_order_result.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include <functional>
#include <optional>

class CartDialogCalls {
public:
    // A remark typed against the view `anchor`: the longest text (0: no limit) and the side of
    // the anchor it opens on (none: the dialog's own).
    struct RemarkQuestion {
        int textLenth = 0;
        QPointer<QQuickItem> anchor;
        std::optional<Qt::Alignment> alignment;
    };
    // A line's price: its shown name, its price in fen, its SKU and SPU ids.
    struct PriceQuestion {
        QString name;
        qint64 price = 0;
        QString skuId;
        QString spuId;
    };

    struct Calls {
        // The rows a label prints, from `lineCount`: the rows chosen.
        std::function<QCoro::Task<std::optional<qint64>>(int lineCount)> labelRows;
        // The typed remark.
        std::function<QCoro::Task<std::optional<QString>>(RemarkQuestion question)> remark;
        // A common remark preset under `title`, at most `textLenth` long: the typed text.
        std::function<QCoro::Task<std::optional<QString>>(QString title, int textLenth)> commonRemark;
        // The weighing unit's rule, saved on the server; completes when its dialog closes.
        std::function<QCoro::Task<>(QString unitId, QString unitName)> unitRule;
        // The line's new price in fen as text, once the server took it.
        std::function<QCoro::Task<std::optional<QString>>(PriceQuestion question)> linePrice;
        // The line's new quantity.
        std::function<QCoro::Task<std::optional<qint64>>(GoodsInfo line)> lineCount;
        // The goods that changed on the server; completes when the dialog closes.
        std::function<QCoro::Task<>(QList<PlaceOrderResult::ErrSkuList> goods)> changedGoods;
    };

    CartDialogCalls() = delete;
    static void install(Calls calls);

    static QCoro::Task<std::optional<qint64>> labelRows(int lineCount);
    static QCoro::Task<std::optional<QString>> remark(RemarkQuestion question);
    static QCoro::Task<std::optional<QString>> commonRemark(QString title, int textLenth);
    static QCoro::Task<> unitRule(QString unitId, QString unitName);
    static QCoro::Task<std::optional<QString>> linePrice(PriceQuestion question);
    static QCoro::Task<std::optional<qint64>> lineCount(GoodsInfo line);
    static QCoro::Task<> changedGoods(QList<PlaceOrderResult::ErrSkuList> goods);

    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();
};
