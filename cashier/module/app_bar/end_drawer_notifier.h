#pragma once

// Which panel the selling screens' end drawer shows. The title bar's buttons choose it before
// they open the drawer; the drawer reads it once when it is built.

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QUrl>

enum class EndDrawerType { userInfo, messageCenter, connectionMonitor };

// "EndDrawerType.userInfo", "EndDrawerType.messageCenter", "EndDrawerType.connectionMonitor".
QString endDrawerTypeText(EndDrawerType type);

class EndDrawerNotifier : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(EndDrawer)
    QML_SINGLETON
    // The text form of the current type.
    Q_PROPERTY(QString type READ typeText NOTIFY changed)
    // The personal centre's view, found by its name among the program's views (the feature that
    // draws it lies above this one); the pending page while it has not been built.
    Q_PROPERTY(QUrl userInfoDrawerUrl READ userInfoDrawerUrl CONSTANT)
public:
    // Lives as long as the program; starts at the personal centre.
    static EndDrawerNotifier &endDrawerProvider();
    static EndDrawerNotifier *create(QQmlEngine *, QJSEngine *);

    EndDrawerType state() const { return _type; }
    QString typeText() const { return endDrawerTypeText(_type); }
    // Sets the type; the current one again changes nothing and notifies nobody.
    void changeDrawer(EndDrawerType type);
    static QUrl userInfoDrawerUrl();

Q_SIGNALS:
    void changed();

private:
    EndDrawerNotifier() = default;
    EndDrawerType _type = EndDrawerType::userInfo;
};
