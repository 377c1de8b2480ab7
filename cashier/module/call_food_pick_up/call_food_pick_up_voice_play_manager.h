#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// What a call or a collection sets off: this register's voice, as the shop's call-number
// configuration asks, and a call-number event on the bus that the TV-screen link forwards to the
// shop's screens. It keeps no state.
class CallFoodPickUpVoicePlayManager {
public:
    static CallFoodPickUpVoicePlayManager &_instance();

    // Tells the screens, then queues the register's announcements (not awaited). Always true.
    QCoro::Task<bool> startCallNumber(QString callNumber);
    // Tells the screens the number was collected; no voice. Always true.
    QCoro::Task<bool> finishPickUpFood(QString callNumber);
    // Whether the TV screens are among the configured call terminals.
    bool isSelectCallNumberTV() const;

private:
    CallFoodPickUpVoicePlayManager() = default;
    void _tvStartCallNumber(const QString &callNumber) const;
    void _cashierStartCallNumber(const QString &callNumber) const;
    void _tvFinishPickUpFood(const QString &callNumber) const;
};
