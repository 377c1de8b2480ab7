/*
 * Holds the three typed passwords, checks them locally and asks the server for the change. The
 * setters store the text, filtered for the two new passwords, and signal the view. runUpdatePwd
 * lets _checkValidate refuse bad input with a toast before it awaits LoginApi, and success ends in
 * closeRequested.
 */
#include "module/user_info/password/change_psw_dialog_logic.h"

#include "intl/messages.h"
#include "net/repository/login_api.h"
#include "utils/app_toast.h"

#include <QPointer>

ChangePswDialogLogic::ChangePswDialogLogic(QObject *parent)
    : QObject(parent)
{
}

ChangePswDialogLogic::~ChangePswDialogLogic()
{
    // The typed passwords go with the dialog.
    for (QString *text : {&_currentPwd, &_newPwd, &_verifyNewPwd}) {
        text->fill(QChar(u' '));
        text->clear();
    }
}

QString ChangePswDialogLogic::filterPassword(const QString &text)
{
    static const QString marks = QStringLiteral("+,-./*~!@#$%^&()_|<>;=\"?\uFFE5");
    QString out;
    // The result can only be as long as the input or shorter: "Ab 1:c" loses the blank and the
    // colon and gives "Ab1c".
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool asciiLetterOrDigit = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
        if (asciiLetterOrDigit || marks.contains(c))
            out.append(c);
    }
    return out;
}

void ChangePswDialogLogic::setCurrentPwd(const QString &text)
{
    // The current password is kept as typed, unfiltered, so an equal text needs no signal, unlike
    // in the two setters below.
    if (text == _currentPwd)
        return;
    _currentPwd = text;
    Q_EMIT inputsChanged();
}

void ChangePswDialogLogic::setNewPwd(const QString &text)
{
    const QString kept = filterPassword(text);
    // A dropped character still tells the field to show the kept text again.
    _newPwd = kept;
    Q_EMIT inputsChanged();
}

void ChangePswDialogLogic::setVerifyNewPwd(const QString &text)
{
    _verifyNewPwd = filterPassword(text);
    Q_EMIT inputsChanged();
}

void ChangePswDialogLogic::showNewPwd()
{
    _newPwdVisible = !_newPwdVisible;
    Q_EMIT visibilityChanged();
}

void ChangePswDialogLogic::showVerifyNewPwd()
{
    _verifyNewPwdVisible = !_verifyNewPwdVisible;
    Q_EMIT visibilityChanged();
}

namespace {
bool followsPasswordRule(const QString &password)
{
    // Both ends count: 8 and 20 characters pass. "abcd1234" is accepted, "abcdefgh" fails for want
    // of a digit; marks add to the length but are not required.
    if (password.size() < 8 || password.size() > 20)
        return false;
    bool letter = false;
    bool digit = false;
    for (const QChar c : password) {
        const char16_t u = c.unicode();
        letter = letter || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
        digit = digit || (u >= u'0' && u <= u'9');
    }
    return letter && digit;
}
} // namespace

bool ChangePswDialogLogic::_checkValidate()
{
    // Trimming matters for the current password only, since the filter has already dropped blanks
    // from the new ones.
    const QString current = _currentPwd.trimmed();
    const QString fresh = _newPwd.trimmed();
    const QString verify = _verifyNewPwd.trimmed();
    const char *failure = nullptr;
    if (current.isEmpty())
        failure = "dialog_currentPasswordNotEmpty";
    else if (fresh.isEmpty() || verify.isEmpty())
        failure = "dialog_makeSureNewPasswordNotEmpty";
    else if (fresh != verify)
        failure = "dialog_passwordInputInconsistency";
    else if (fresh == current)
        failure = "dialog_newAndOldpasswordSame";
    else if (!followsPasswordRule(fresh))
        failure = "dialog_inputPasswordRules";
    if (!failure)
        return true;
    AppToast::showToast(Messages::text(QString::fromLatin1(failure)));
    return false;
}

QCoro::Task<bool> ChangePswDialogLogic::runUpdatePwd()
{
    if (!_checkValidate())
        co_return false;
    QPointer<ChangePswDialogLogic> self(this);
    // Both texts are copied before the wait, so typing meanwhile cannot alter the request. The new
    // password is passed first.
    const QString fresh = _newPwd.trimmed();
    const QString current = _currentPwd.trimmed();
    const bool changed = co_await LoginApi::instance().updatePwd(fresh, current);
    // The dialog may be gone when the answer arrives; then there is no toast and no signal, and
    // the result is false.
    if (!changed || !self)
        co_return false;
    AppToast::showToastCenter(Messages::text(QStringLiteral("dialog_editPasswordSuccess")));
    Q_EMIT self->closeRequested();
    co_return true;
}

#include "moc_change_psw_dialog_logic.cpp"
