#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The change-password dialog's controller: the three typed passwords, whether the two new ones
// show in clear, the local checks and the server's change. Made when the dialog opens and released
// when it closes, so every opening starts empty and no typed password outlives its dialog (none is
// ever logged).
class ChangePswDialogLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for each opening of the change-password dialog")
    Q_PROPERTY(QString currentPwd READ currentPwd WRITE setCurrentPwd NOTIFY inputsChanged)
    Q_PROPERTY(QString newPwd READ newPwd WRITE setNewPwd NOTIFY inputsChanged)
    Q_PROPERTY(QString verifyNewPwd READ verifyNewPwd WRITE setVerifyNewPwd NOTIFY inputsChanged)
    Q_PROPERTY(bool newPwdVisible READ newPwdVisible NOTIFY visibilityChanged)
    Q_PROPERTY(bool verifyNewPwdVisible READ verifyNewPwdVisible NOTIFY visibilityChanged)

public:
    explicit ChangePswDialogLogic(QObject *parent = nullptr);
    ~ChangePswDialogLogic() override;

    // What the new-password inputs keep of a typed or pasted text: ASCII letters and digits, the
    // marks + , - . / * ~ ! @ # $ % ^ & ( ) _ | < > ; = " ? and the full-width yuan sign; anything
    // else (a blank, a colon, ...) is dropped character by character.
    Q_INVOKABLE static QString filterPassword(const QString &text);

    Q_INVOKABLE void showNewPwd();
    Q_INVOKABLE void showVerifyNewPwd();
    // The local checks in their order; the first that fails shows its toast. True when all pass.
    bool _checkValidate();
    // Checks, then asks the server; on success the centred toast and closeRequested().
    Q_INVOKABLE void updatePwd() { runUpdatePwd(); }
    QCoro::Task<bool> runUpdatePwd();

    QString currentPwd() const { return _currentPwd; }
    QString newPwd() const { return _newPwd; }
    QString verifyNewPwd() const { return _verifyNewPwd; }
    void setCurrentPwd(const QString &text);
    void setNewPwd(const QString &text);
    void setVerifyNewPwd(const QString &text);
    bool newPwdVisible() const { return _newPwdVisible; }
    bool verifyNewPwdVisible() const { return _verifyNewPwdVisible; }

Q_SIGNALS:
    void inputsChanged();
    void visibilityChanged();
    // The password was changed: the dialog closes.
    void closeRequested();

private:
    QString _currentPwd;
    QString _newPwd;
    QString _verifyNewPwd;
    bool _newPwdVisible = false;
    bool _verifyNewPwdVisible = false;
};
