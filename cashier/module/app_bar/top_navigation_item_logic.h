#pragma once

#include <QObject>
#include <QQmlEngine>

// The top bar of the takeaway login page: back closes the current route, the personal-centre
// button opens the page's end drawer.
class TopNavigationItemLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString shopLogo READ shopLogo CONSTANT)
public:
    using QObject::QObject;
    QString shopLogo() const;
    Q_INVOKABLE void back();
    Q_INVOKABLE void openEndDrawer();
};
