#pragma once

#include <QObject>
#include <QQmlEngine>

// The call-number settings panel's helper for its view (QML name CallFoodPickUpSetup): the panel
// registers its controller while it is shown, so each showing loads afresh from the caches.
class CallFoodPickUpSetupPanel : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(CallFoodPickUpSetup)
    QML_SINGLETON
public:
    static CallFoodPickUpSetupPanel &instance();
    static CallFoodPickUpSetupPanel *create(QQmlEngine *, QJSEngine *);

    // Registers the panel's controller when none is; the answer is the owner to release (0: one
    // was there and stays with its owner).
    Q_INVOKABLE int putLogic();
    Q_INVOKABLE void releaseLogic(int owner);
    Q_INVOKABLE QObject *logic();
    Q_INVOKABLE QObject *voicePlayNumber();

private:
    CallFoodPickUpSetupPanel() = default;
};
