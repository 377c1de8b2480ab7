#pragma once

#include <QObject>
#include <QQmlEngine>

class UserInfoDrawerLogic;

// The personal centre's controller for QML: the drawer asks for it on each build and gets the
// registered one, registered then when there is none.
class UserInfoCentre : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static UserInfoCentre *create(QQmlEngine *, QJSEngine *) { return new UserInfoCentre; }
    Q_INVOKABLE QObject *drawerLogic() const;
};
