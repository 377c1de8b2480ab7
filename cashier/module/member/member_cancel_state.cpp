/*
 * Shows the data of a member account once more and cancels the account on the server. `load`
 * queries the member by `_memberId`, keeps the reply and emits `changed`, upon which the rows are
 * built afresh from it. `confirm` starts the cancellation, with `_busy` holding off a second one.
 * Both start coroutines that nobody waits for, so code after a wait checks that the object still
 * exists. The member id must be set before either is called.
 */
#include "module/member/member_cancel_state.h"

#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/member/member_list_reload.h"
#include "net/repository/member_api.h"
#include "pub/entity/codes/member_sex.h"
#include "pub/ext/int_formating.h"
#include "utils/app_toast.h"

#include <QDateTime>
#include <QPointer>

namespace {

// A label ends in its language's colon; a translation that carries its own colon gets no second one.
QString cancelLabel(const char *key)
{
    // The full-width and the ASCII colon both count: "Phone:" stays as it is, while "Phone" goes
    // through the `label_colon` pattern.
    const QString text = Messages::text(QString::fromLatin1(key)).trimmed();
    return text.endsWith(QStringLiteral("：")) || text.endsWith(QLatin1Char(':')) ? text : Messages::text("label_colon").arg(text);
}

QVariantMap cancelRow(const char *label1, const QString &value1, const char *label2, const QString &value2)
{
    return {{QStringLiteral("label1"), cancelLabel(label1)},
            {QStringLiteral("value1"), value1},
            {QStringLiteral("label2"), cancelLabel(label2)},
            {QStringLiteral("value2"), value2}};
}

// A missing number gives an empty text, whereas a stored 0 is shown as "0".
QString cancelNumber(const std::optional<qint64> &value) { return value ? QString::number(*value) : QString(); }

} // namespace

MemberCancelState::MemberCancelState(QObject *parent)
    : QObject(parent)
{
    // The rows hold translated text built at the moment of reading, so a language change only has
    // to announce them again; no new query is needed.
    connect(&MessagesController::instance(), &MessagesController::languageChanged, this, &MemberCancelState::changed);
}

QString MemberCancelState::getBirthdayTime(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return QString();
    // A text such as "1990-05-17 00:00:00" gives "1990-05-17"; one of 10 characters or fewer is
    // returned whole.
    return text->size() > 10 ? text->left(10) : *text;
}

QVariantList MemberCancelState::rowsOf(const MemberInfo &info)
{
    // Stays empty when the sex is missing or neither of the two codes.
    QString gender;
    if (info.sex == MemberSex::male)
        gender = Messages::text(QStringLiteral("vip_male"));
    else if (info.sex == MemberSex::female)
        gender = Messages::text(QStringLiteral("vip_female"));
    const QString registered =
        QDateTime::fromMSecsSinceEpoch(info.createTime.value_or(0)).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return {
        cancelRow("vip_memberPhoneNumber", info.tel.value_or(QString()), "vip_memberName", info.name.value_or(QString())),
        cancelRow("vip_totalBalanceOfMemberAccount", IntFormating::currencyFormatWithDef(info.balanceSum),
                  "vip_membershipLevel", info.levelName.value_or(QString())),
        cancelRow("vip_actualBalance", IntFormating::currencyFormatWithDef(info.balanceActual), "vip_giftBalance",
                  IntFormating::currencyFormatWithDef(info.balancePresent)),
        cancelRow("vip_memberPoints", cancelNumber(info.score), "vip_growthValue", cancelNumber(info.growth)),
        cancelRow("vip_birthday", getBirthdayTime(info.birthday), "vip_gender", gender),
        cancelRow("vip_isItAMemberOfOurStore", Messages::text(QStringLiteral("vip_yes")), "vip_suoShuMenDian",
                  info.shopName.value_or(QString())),
        cancelRow("vip_registrationTime", registered, "vip_contactAddress", info.address.value_or(QString())),
    };
}

void MemberCancelState::load() { loadMember(); }

QCoro::Task<> MemberCancelState::loadMember()
{
    QPointer<MemberCancelState> self(this);
    const NetResult<DetailMemberEntity> reply = co_await MemberApi::instance().queryMember(_memberId);
    // The dialog may have closed meanwhile; a reply without a member leaves the values empty.
    if (!self || !reply || !reply->has_value() || !(*reply)->data)
        co_return;
    _detail = **reply;
    Q_EMIT changed();
}

void MemberCancelState::confirm() { cancel(); }

void MemberCancelState::setBusy(bool busy)
{
    // Signals real changes only, so bindings are not evaluated again for nothing.
    if (busy == _busy)
        return;
    _busy = busy;
    Q_EMIT busyChanged();
}

QCoro::Task<> MemberCancelState::cancel()
{
    // One cancellation at a time, from the confirm to the server's answer: the loading cover can
    // be tapped away while it runs.
    if (_busy)
        co_return;
    // Set before the first wait, so a second tap during the request finds it true and returns.
    setBusy(true);
    QPointer<MemberCancelState> self(this);
    const bool cancelled = co_await MemberApi::instance().cancelMember(_memberId);
    // Cleared after a refusal too, so the user can try again from the open dialog.
    if (self)
        setBusy(false);
    // A refusal keeps the dialog open; the request has shown the error.
    if (!cancelled)
        co_return;
    // The toast and the list reload use nothing of this object, so they run even when the dialog
    // has gone: the account is cancelled either way.
    AppToast::showToastCenter(Messages::text(QStringLiteral("vip_loggedOutSuccessfullyToast")));
    // The list lies under this dialog.
    reloadBackOfficeMemberList();
    if (self)
        Q_EMIT closeRequested();
}

#include "moc_member_cancel_state.cpp"
