/*
 * Holds the digits typed for a member's pay password and has the server check them. handleKey
 * turns hardware keys into the same edits that QML can call directly, and one changed signal
 * covers the displayed state. verify starts a coroutine that nobody waits for: _checking keeps a
 * second request out until the answer is back, and is lowered before verified goes out.
 */
#include "module/member/member_password_logic.h"

#include "net/repository/member_api.h"
#include "utils/common_utils.h"

#include <QCoro/QCoroTask>
#include <QPointer>

MemberPasswordLogic::MemberPasswordLogic(QObject *parent) : QObject(parent) {}

MemberPasswordLogic::~MemberPasswordLogic()
{
    // The typed digits do not outlive the dialog.
    _password.fill(QLatin1Char('0'));
    _password.clear();
}

void MemberPasswordLogic::setKeypadShown(bool shown)
{
    _keypadShown = shown;
    Q_EMIT changed();
}

void MemberPasswordLogic::changPassword(const QString &digit)
{
    if (_password.size() < passwordLength)
        _password += digit;
    Q_EMIT changed();
}

void MemberPasswordLogic::deleteLast()
{
    if (!_password.isEmpty())
        _password.chop(1);
    Q_EMIT changed();
}

void MemberPasswordLogic::changePasswordHidden()
{
    _hidden = !_hidden;
    Q_EMIT changed();
}

QString MemberPasswordLogic::getPassword(const QString &password) const
{
    // The mask keeps only the length: three typed digits show as ***.
    return _hidden ? QString(password.size(), QLatin1Char('*')) : password;
}

bool MemberPasswordLogic::handleKey(const QString &text, const QString &keyLabel)
{
    if (CommonUtils::isNumeric(text)) {
        changPassword(text);
        return true;
    }
    if (keyLabel == QLatin1String("Backspace") || keyLabel == QLatin1String("Delete")
        || keyLabel == QLatin1String("Del")) {
        deleteLast();
        return true;
    }
    return false;
}

void MemberPasswordLogic::verify(const QString &memberId)
{
    if (_password.size() != passwordLength || _checking)
        return;
    _checking = true;
    Q_EMIT changed();
    // The lambda captures nothing: the id and the password are parameters, copied into the
    // coroutine's frame, so they last through the request even when this controller is gone.
    QPointer<MemberPasswordLogic> self(this);
    [](QPointer<MemberPasswordLogic> self, QString memberId, QString password) -> QCoro::Task<> {
        const bool accepted = co_await MemberApi::instance().checkMemberPayPwd(memberId, password);
        password.fill(QLatin1Char('0'));
        if (!self)
            co_return;
        self->_checking = false;
        Q_EMIT self->changed();
        Q_EMIT self->verified(accepted);
    }(self, memberId, _password);
}

#include "moc_member_password_logic.cpp"
