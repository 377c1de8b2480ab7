#pragma once

#include "module/more/more_tiles.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariantList>
#include <QCoro/QCoroTask>

// What the More page shows and does: the shop's name and code, the time of the app-wide timer,
// and the tiles with their gates and targets. Built anew each time the page is built; it keeps
// nothing of its own.
class MoreViewLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // One map a tile: "titleKey", "icon", "logo" (the back office's word logo in the
    // interface language's picture folder, else empty).
    Q_PROPERTY(QVariantList tiles READ tiles CONSTANT)
    Q_PROPERTY(QString shopName READ shopName CONSTANT)
    Q_PROPERTY(QString shopCode READ shopCode CONSTANT)
    Q_PROPERTY(QString shopLogo READ shopLogo CONSTANT)
    Q_PROPERTY(QString clockText READ clockText NOTIFY clockChanged)
    // The back office's word logo is drawn wider in English (or with no language set).
    Q_PROPERTY(bool wideLogo READ wideLogo CONSTANT)
public:
    // The wait before a mixed shop's home screen is replaced.
    static constexpr int homeSwitchDelayMs = 300;

    explicit MoreViewLogic(QObject *parent = nullptr);
    explicit MoreViewLogic(const MoreTileConditions &conditions, QObject *parent = nullptr);

    QVariantList tiles() const;
    const QList<MoreTile> &tileList() const { return _tiles; }
    QString shopName() const;
    // "shopCode" translated, the full-width colon and the shop id.
    QString shopCode() const;
    QString shopLogo() const;
    QString clockText() const;
    bool wideLogo() const;

    // The tile at `index` was tapped on `page` (the page's own item: the back office's tip shows on
    // it while it is still shown).
    Q_INVOKABLE void tap(int index, QQuickItem *page = nullptr);
    Q_INVOKABLE void back();
    Q_INVOKABLE void openEndDrawer();

    // A mixed shop's home screen becomes the table screen (`dinner`) or the fast-food screen; the
    // mode already shown only closes the More page.
    static void switchHome(bool toDinner);

Q_SIGNALS:
    void clockChanged();

private:
    QCoro::Task<> _tap(MoreTile tile, QPointer<QQuickItem> page);
    QList<MoreTile> _tiles;
};
