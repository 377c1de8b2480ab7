#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

// The member pay password dialog's controller: at most six digits, shown masked or in plain, the
// on-screen keypad, and the server's check. One controller per opening of the dialog; the password
// goes when the controller does and is never logged.
class MemberPasswordLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for each opening of the member pay password dialog")
    Q_PROPERTY(QString shownPassword READ shownPassword NOTIFY changed)
    Q_PROPERTY(int length READ length NOTIFY changed)
    Q_PROPERTY(bool hidden READ hidden NOTIFY changed)
    Q_PROPERTY(bool keypadShown READ keypadShown WRITE setKeypadShown NOTIFY changed)
    Q_PROPERTY(bool checking READ checking NOTIFY changed)
public:
    static constexpr int passwordLength = 6;

    explicit MemberPasswordLogic(QObject *parent = nullptr);
    ~MemberPasswordLogic() override;

    QString password() const { return _password; }
    int length() const { return int(_password.size()); }
    bool hidden() const { return _hidden; }
    bool keypadShown() const { return _keypadShown; }
    void setKeypadShown(bool shown);
    bool checking() const { return _checking; }
    QString shownPassword() const { return getPassword(_password); }

    Q_INVOKABLE void changPassword(const QString &digit);
    // "delete" is a C++ keyword.
    Q_INVOKABLE void deleteLast();
    Q_INVOKABLE void changePasswordHidden();
    Q_INVOKABLE QString getPassword(const QString &password) const;
    // A key press or auto-repeat delivered to the dialog; whether it was taken.
    Q_INVOKABLE bool handleKey(const QString &text, const QString &keyLabel);
    // Six digits: asks the server; `verified` tells the answer. Anything else does nothing.
    Q_INVOKABLE void verify(const QString &memberId);

Q_SIGNALS:
    void changed();
    void verified(bool accepted);

private:
    QString _password;
    bool _hidden = true;
    bool _keypadShown = false;
    bool _checking = false;
};
