#pragma once

// The stock mark of a goods card of the goods pages (SpuStockInfoState); the set-meal item card's
// mark and the rules both share are the selling core's (module/config/sku_stock_info_state.h).
// It reads its numbers from the goods cache when its id is set and listens for the cache's stock
// events of its own id; the figure it shows is its own copy, refreshed only by such an event. The
// views draw what `kind` says.

#include "module/config/sku_stock_info_state.h"
#include "pub/entity/base/record_io.h"
#include "pub/event/event_bus_util.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>

#include <optional>

class SpuStockInfoState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString spuId READ spuId WRITE setSpuId NOTIFY changed)
    Q_PROPERTY(int kind READ kind NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(qreal textSize READ textSize NOTIFY changed)
    Q_PROPERTY(qreal imageSize READ imageSize NOTIFY changed)
    // -1: the cards of the registered goods browser; 0: text cards; 1: picture cards.
    Q_PROPERTY(int cardMode READ cardMode WRITE setCardMode NOTIFY changed)
public:
    // What is drawn: nothing, the sold-out picture, the dark label of picture cards, plain text.
    enum Kind { none = 0, soldOutPicture = 1, label = 2, plainText = 3 };
    Q_ENUM(Kind)

    explicit SpuStockInfoState(QObject *parent = nullptr);
    ~SpuStockInfoState() override;

    QString spuId() const { return _spuId; }
    void setSpuId(const QString &spuId);
    int kind() const;
    QString text() const;
    // Design units, by the stored cards-per-row setting.
    qreal textSize() const;
    qreal imageSize() const;
    const std::optional<entity::Number> &latestStockNum() const { return _latestStockNum; }
    int cardMode() const { return _cardMode; }
    void setCardMode(int mode);

Q_SIGNALS:
    void changed();

private:
    void _onStockChanged(const std::optional<QString> &spuId);

    QString _spuId;
    int _cardMode = -1;
    std::optional<entity::Number> _latestStockNum;
    std::optional<QString> _unitName;
    EventSubscription _subscription;
};
