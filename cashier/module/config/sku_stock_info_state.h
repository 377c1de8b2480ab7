#pragma once

// The stock mark of a set-meal item card (SkuStockInfoState), which the option dialogs and the
// goods pages show, and the rules of the stock marks: the figure's text and when a stock event
// replaces a shown figure. A mark reads its numbers from the goods cache when its id is set and
// listens for the cache's stock events of its own id; the figure it shows is its own copy,
// refreshed only by such an event. The views draw what `kind` says.

#include "pub/entity/base/record_io.h"
#include "pub/event/event_bus_util.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>

#include <optional>

namespace StockMark {
// The figure as the marks write it: whole numbers without decimals.
QString stockText(const entity::Number &stock);
// "xLeft" with a stock figure and a unit.
QString leftText(const entity::Number &stock, const QString &unit);
// What an event does to a shown figure: nothing when both are absent or both equal, otherwise the
// new figure replaces it.
bool takesNewFigure(const std::optional<entity::Number> &shown, const std::optional<entity::Number> &fresh);
} // namespace StockMark

class SkuStockInfoState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString skuId READ skuId WRITE setSkuId NOTIFY changed)
    Q_PROPERTY(int kind READ kind NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
public:
    // Nothing, the taken-off-sale picture, the sold-out picture, the red label.
    enum Kind { none = 0, takenOffPicture = 1, soldOutPicture = 2, label = 3 };
    Q_ENUM(Kind)

    explicit SkuStockInfoState(QObject *parent = nullptr);
    ~SkuStockInfoState() override;

    QString skuId() const { return _skuId; }
    void setSkuId(const QString &skuId);
    int kind() const;
    QString text() const;

Q_SIGNALS:
    void changed();

private:
    void _onStockChanged(const std::optional<QString> &skuId);

    QString _skuId;
    std::optional<entity::Number> _latestStockNum;
    std::optional<QString> _status;
    EventSubscription _subscription;
};
