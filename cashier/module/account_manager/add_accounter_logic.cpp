/*
 * Checks the credit customer form and saves it as a new or changed customer. The constructor fills
 * the fields from a row when there is one, and its presence alone decides between edit and add
 * mode for the object's whole life. The views write the text fields directly, so confirmTask
 * checks them again before it converts the limit to fen and calls the credit API. A successful
 * save announces itself and then asks the form to close.
 */
#include "module/account_manager/add_accounter_logic.h"

#include "intl/messages.h"
#include "net/repository/credit_api.h"
#include "pub/constants/flag_codes.h"
#include "utils/app_toast.h"

#include <QPointer>
#include <QRegularExpression>

namespace {
// Overwrites a secret before its text is let go.
void wipe(QString &text)
{
    text.fill(QLatin1Char('0'));
    text.clear();
}

// The limit in fen: the text times 100 in decimal, any fraction of a fen dropped.
qint64 limitInFen(const QString &text)
{
    // Works on the text to avoid floating-point rounding. "12.5" has its cents padded to "50" and
    // gives 1250, where unpadded it would give 1205; "12.345" is cut to "34" and gives 1234.
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    const QString whole = dot < 0 ? text : text.left(dot);
    QString cents = dot < 0 ? QString() : text.mid(dot + 1).left(2);
    while (cents.size() < 2)
        cents.append(QLatin1Char('0'));
    return whole.toLongLong() * 100 + cents.toLongLong();
}

// None stands for a limit that is missing, empty or not a number, which keeps it apart from a
// stored zero.
std::optional<qint64> storedFen(const std::optional<QString> &fen)
{
    if (!fen || fen->isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 value = fen->toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// The limit as the form shows it for editing: whole currency units, so that the digits-only
// field keeps what it shows ("500.00" would become 50000 units).
QString wholeUnits(std::optional<qint64> fen) { return fen ? QString::number(*fen / 100) : QString(); }
} // namespace

AddAccounterLogic::AddAccounterLogic(std::optional<CreditUserList> creditUser, QObject *parent)
    : QObject(parent)
    , _creditUser(std::move(creditUser))
{
    if (!_creditUser)
        return;
    name = _creditUser->userName.value_or(QString());
    mobile = _creditUser->mobile.value_or(QString());
    _storedLimitFen = storedFen(_creditUser->creditLimit);
    limit = keptLimit(wholeUnits(_storedLimitFen));
    // Remembered so that confirmTask can tell an untouched limit from an edited one.
    _shownLimit = limit;
    const QString dialCode = _creditUser->countryDialCode.value_or(QString());
    // A row without a dial code keeps the default one.
    if (!dialCode.isEmpty())
        _countryDialCode = dialCode;
    _needPassword = _creditUser->needPassword.value_or(QString()) == Flag::yes;
}

AddAccounterLogic::~AddAccounterLogic()
{
    wipe(password);
    wipe(confirmation);
}

QString AddAccounterLogic::keptLimit(const QString &text)
{
    static const QRegularExpression notDigit(QStringLiteral("[^0-9]"));
    QString kept = text;
    kept.remove(notDigit);
    kept.truncate(limitDigits);
    if (kept.startsWith(QLatin1Char('0')))
        kept.remove(0, 1);
    return kept;
}

void AddAccounterLogic::chooseCountry(const QVariantMap &country)
{
    if (isEdit())
        return;
    const QString dialCode = country.value(QStringLiteral("countryDialCode")).toString();
    _countryDialCode = dialCode.isEmpty() ? QStringLiteral("86") : dialCode;
    bool ok = false;
    const int length = country.value(QStringLiteral("phoneNumLength")).toInt(&ok);
    // A length that is missing, unreadable or not positive falls back to the default of 11.
    _phoneNumLength = ok && length > 0 ? length : defaultPhoneLength;
    // The number belonged to the previous country, so it is emptied. The dial code and the number
    // have separate signals, hence both are sent.
    mobile.clear();
    Q_EMIT changed();
    Q_EMIT textsChanged();
}

void AddAccounterLogic::setNeedPassword(bool on)
{
    if (on == _needPassword)
        return;
    _needPassword = on;
    Q_EMIT changed();
}

void AddAccounterLogic::confirm() { confirmTask(); }

QCoro::Task<bool> AddAccounterLogic::confirmTask()
{
    if (_saving)
        co_return false;
    // Holds the message key of the first check that fails. The password is looked at only when one
    // is required, and its length comes before the comparison, so "12345" reports the length even
    // if the confirmation differs too. The constructor does not fill in a password, so editing a
    // customer who needs one means typing it again.
    const char *failed = nullptr;
    if (name.isEmpty())
        failed = "please_enter_account_people";
    else if (mobile.isEmpty())
        failed = "phoneNumberHint";
    else if (limit.isEmpty())
        failed = "please_enter_account_quota";
    else if (_needPassword && password.isEmpty())
        failed = "passwordHint";
    else if (_needPassword && password.size() != passwordDigits)
        failed = "tips_six_psw";
    else if (_needPassword && confirmation != password)
        failed = "password_not_consistent";
    if (failed) {
        AppToast::showToastCenter(Messages::text(failed));
        co_return false;
    }

    // What the request and the final message need is copied into locals, because the form can be
    // destroyed during the wait.
    QPointer<AddAccounterLogic> self(this);
    _saving = true;
    Q_EMIT changed();
    const bool editing = isEdit();
    const std::optional<QString> creditUserId = editing ? _creditUser->creditUserId : std::nullopt;
    const QString needPasswordCode = _needPassword ? QString(Flag::yes) : QString(Flag::no);
    const QString passwordText = _needPassword ? password : QString();
    // Untouched, the limit keeps its stored fen (a fraction of a unit or more digits than the
    // field holds would otherwise be cut off by an edit of, say, the name).
    const bool limitAsStored = editing && _storedLimitFen && !limit.isEmpty() && limit == _shownLimit;
    // A stored 123456 fen is shown as "1234" and, left so, is saved as 123456; changed to "1235"
    // it is saved as 123500.
    const qint64 fen = limitAsStored ? *_storedLimitFen : limitInFen(limit);
    const QString dialCode = _countryDialCode;
    const QString mobileText = mobile;
    const QString nameText = name;
    const bool ok = co_await CreditApi::instance().addOrModefyCreditUser(
        dialCode, fen, creditUserId, editing, mobileText, needPasswordCode, passwordText, nameText);
    // With the form gone the result is still returned, but no message is shown and no signal is
    // sent.
    if (!self)
        co_return ok;
    self->_saving = false;
    Q_EMIT self->changed();
    // After a failed save the texts stay in place and saving is off again, so confirm can be
    // repeated.
    if (!ok)
        co_return false;
    AppToast::showToastCenter(Messages::text(editing ? "commodity_editSuccess" : "create_success"));
    Q_EMIT self->saved();
    Q_EMIT self->closeRequested();
    co_return true;
}

#include "moc_add_accounter_logic.cpp"
