#pragma once

#include "pub/entity/base/record_io.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// Reply of placing a dine-in table's goods as an order. On the code "EBO004" some goods changed on
// the server, and "errSkuList" names them.
struct PlaceOrderResult {
    // One goods line of the order that changed on the server.
    struct ErrSkuList {
        std::optional<QString> errDesc;
        std::optional<QString> errType;
        std::optional<QString> skuId;
        std::optional<QString> skuName;

        CASHIER_RECORD(ErrSkuList)
    };

    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<QString> busiOrderId;
    std::optional<QList<ErrSkuList>> errSkuList;

    // The SKU ids of the changed goods in list order, an entry without an id as the empty text;
    // empty when the reply names none. These are the goods to fetch again.
    QStringList changedSkuIds() const;

    // Takes out of `lines` every cart line of every changed SKU (not only the first line of each)
    // and returns them in cart order, so that the caller can revoke what they carry. A changed entry
    // without an SKU id takes no line. `skuIdOf(line)` gives a line's SKU id as a QString.
    template <class Line, class SkuIdOf>
    QList<Line> takeChangedLines(QList<Line> &lines, SkuIdOf skuIdOf) const
    {
        QSet<QString> changed;
        for (const QString &id : changedSkuIds()) {
            if (!id.isEmpty())
                changed.insert(id);
        }
        QList<Line> taken;
        if (changed.isEmpty())
            return taken;
        QList<Line> kept;
        kept.reserve(lines.size());
        for (auto &line : lines) {
            const QString id = skuIdOf(line);
            if (!id.isEmpty() && changed.contains(id))
                taken.append(std::move(line));
            else
                kept.append(std::move(line));
        }
        lines = std::move(kept);
        return taken;
    }

    CASHIER_RECORD(PlaceOrderResult)
};
