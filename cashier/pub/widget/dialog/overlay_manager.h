#pragma once

#include "pub/res/theme.h"

#include <QAbstractListModel>
#include <QCoro/QCoroTask>
#include <QPointer>
#include <QQmlEngine>
#include <QRectF>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <optional>

class NavResultSlot;

// How an overlay is shown. An overlay dialog is placed on the screen by its alignment; an
// attached overlay is placed against a target box (a point is a box of no size).
struct OverlayOptions {
    bool attached = false;
    // Overlay dialog: where on the screen. Attached overlay: which side of the target.
    Qt::Alignment alignment = Qt::AlignCenter;
    QString tag;
    // Attached overlays only: the target box in scene coordinates.
    QRectF target;
    // Touches outside the card reach the page below (the mask still closes when it may).
    bool passThrough = false;
    // At most one overlay of this tag at a time: opening one closes the older ones.
    bool onlyOne = false;
    QString maskColor = Theme::argbText(Theme::black30());
    bool maskDismissible = true;
    // Wrap the view in the standard raised card.
    bool card = false;
    // Runs once when the overlay closes, however it closes.
    std::function<void()> onClosed;
};

// The overlay dialog manager: overlays above every route, drawn by the root view's overlay layer
// (a list model, oldest first). Every overlay has an id of its own; closing one hands its result
// to whoever waits for it, exactly once.
class OverlayManager : public QAbstractListModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(Overlays)
    QML_SINGLETON
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        OverlayIdRole = Qt::UserRole + 1,
        SourceRole,
        PropertiesRole,
        TagRole,
        AttachedRole,
        AlignmentRole,
        TargetRole,
        PassThroughRole,
        MaskColorRole,
        MaskDismissibleRole,
        CardRole,
        OpenedOverRole,
    };

    static OverlayManager &instance();
    static OverlayManager *create(QQmlEngine *, QJSEngine *);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Opens an overlay; returns its id (> 0).
    int show(const QUrl &source, const QVariantMap &properties, OverlayOptions options);

    // The closing operations, each optionally with a result for the closed overlay(s).
    Q_INVOKABLE bool close(int overlayId, const QVariant &result = QVariant());
    Q_INVOKABLE bool closeLatest(const QVariant &result = QVariant());
    Q_INVOKABLE bool closeByTag(const QString &tag, const QVariant &result = QVariant());
    Q_INVOKABLE int closeAllAttached(const QVariant &result = QVariant());
    Q_INVOKABLE int closeAll(const QVariant &result = QVariant());
    // A tap on the mask of that overlay: closes it without a result when its mask may.
    Q_INVOKABLE bool maskTapped(int overlayId);

    Q_INVOKABLE bool contains(int overlayId) const;
    bool containsTag(const QString &tag) const;
    int count() const { return int(_entries.size()); }
    QStringList tags() const;

    // Waits until the overlay closes; its result, none when it closed without one.
    QCoro::Task<std::optional<QVariant>> waitForResult(int overlayId);

    // Where an attached card of `size` stands against `target` on a screen of `screen`, by the
    // alignment: a side flag puts the card beyond that side of the target, a centre flag centres
    // it on the target's centre line. The card is kept on the screen.
    Q_INVOKABLE static QPointF attachedPosition(const QRectF &target, const QSizeF &size, int alignment,
                                                const QSizeF &screen);
    // Where an overlay dialog of `size` stands on the screen by its alignment.
    Q_INVOKABLE static QPointF screenPosition(const QSizeF &size, int alignment, const QSizeF &screen);

Q_SIGNALS:
    void countChanged();
    void overlayClosed(int overlayId, const QVariant &result, bool hasResult);

private:
    struct Entry {
        int id = 0;
        QUrl source;
        QVariantMap properties;
        OverlayOptions options;
        // The navigator's top entry when the overlay opened: it is drawn over that one.
        int openedOver = 0;
    };
    int rowOf(int overlayId) const;
    void closeAt(int row, const QVariant &result);

    QList<Entry> _entries;
    QHash<int, QList<QPointer<NavResultSlot>>> _waiters;
    int _nextId = 1;

    OverlayManager() = default;
};
