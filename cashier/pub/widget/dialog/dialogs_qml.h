#pragma once

#include "pub/widget/dialog/dialog_handle.h"

#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>

// What dialog views use of the framework: a view closes the dialog it stands in (found through
// its host, never "whatever is on top") and reads its route's arguments.
class DialogsQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Dialogs)
    QML_SINGLETON
    Q_PROPERTY(qreal screenWidth READ screenWidth NOTIFY screenChanged)
    Q_PROPERTY(qreal screenHeight READ screenHeight NOTIFY screenChanged)
public:
    explicit DialogsQml(QObject *parent = nullptr);

    // The dialog that `item` stands in (route or overlay); an invalid handle outside any dialog.
    static DialogHandle handleOf(const QQuickItem *item);

    // Closes the dialog of `item` with `result` (undefined: no result).
    Q_INVOKABLE bool closeSelf(QQuickItem *item, const QVariant &result = QVariant());
    // The same once the system input method's flag has been reset.
    Q_INVOKABLE void closeAfterInputReset(QQuickItem *item, const QVariant &result = QVariant());
    // Closes the dialog of `item` once `ms` have passed on the program's clock; nothing when it was
    // closed otherwise before then.
    Q_INVOKABLE void closeSelfAfter(QQuickItem *item, int ms);
    // The route arguments of the dialog of `item`.
    Q_INVOKABLE QVariant routeArguments(QQuickItem *item) const;
    // `text` cut to at most `maxLength` UTF-16 units.
    Q_INVOKABLE static QString clip(const QString &text, int maxLength);
    // The overlay operations for views that close other overlays.
    Q_INVOKABLE bool closeOverlayByTag(const QString &tag, const QVariant &result = QVariant());

    // Tells the framework the root view's size (attached overlays, spinner size).
    Q_INVOKABLE void setRootSize(qreal width, qreal height);
    qreal screenWidth() const;
    qreal screenHeight() const;
    // The root view is up: toasts and the request pipeline's loading, toasts and alerts draw
    // through it from now on; and no longer once it is gone.
    Q_INVOKABLE void attachRootView();
    Q_INVOKABLE void detachRootView();

    // A picture delivered beside the program ("assets/images/..."), or an empty URL when it is
    // not there (the view then leaves it out).
    Q_INVOKABLE static QUrl assetUrl(const QString &path);
    // A picture of the image assets by its file name.
    Q_INVOKABLE static QUrl imageAsset(const QString &name);
    // Where a toast may lie over a dialog whose card lies at `card`, when no place beside the
    // open dialogs is free: the band the view names (`viewBand`, a rect in the view's coordinates),
    // else the card's title band, clear of the close mark in its corners. Both in the card's
    // parent's coordinates.
    Q_INVOKABLE static QRectF toastBand(const QVariant &viewBand, const QRectF &card);
    // Where a toast wanted at `wanted` (scene coordinates) lies over `page` when no dialog is open:
    // its top-left corner nearest to its own place that leaves the page's texts, pictures and
    // controls uncovered, within the page less `margin`; (-1, -1) where none does. Where it stands
    // now (`shown`, empty when it does not yet) is kept while it is still free.
    Q_INVOKABLE static QPointF pageToastPlace(QQuickItem *page, const QRectF &wanted, qreal margin, const QRectF &shown);

Q_SIGNALS:
    void screenChanged();

private:
    QCoro::Task<> _closeAfterInputReset(DialogHandle handle, QVariant result);
};
