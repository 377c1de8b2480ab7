#pragma once

#include "pub/widget/dialog/dialog_handle.h"

#include <QObject>
#include <QQmlEngine>

// The voice settings page's helpers for its views (QML name VoicePlaySetup): the page registers
// its own controller while it is shown, and opens the explanation of the order announcements.
class VoicePlaySetupUtils : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(VoicePlaySetup)
    QML_SINGLETON
public:
    static VoicePlaySetupUtils &instance();
    static VoicePlaySetupUtils *create(QQmlEngine *, QJSEngine *);

    // Opens the explanation dialog; a tap outside does not close it.
    static DialogHandle showOrderVoiceBroadcastView();

    // Registers the page controller when none is registered; the answer is the owner to release
    // (0: one was there and stays with its owner).
    Q_INVOKABLE int putLogic();
    Q_INVOKABLE void releaseLogic(int owner);
    Q_INVOKABLE QObject *logic();

private:
    VoicePlaySetupUtils() = default;
};
