/*
 * Holds the form state for adding points to a member or deducting them. setEntity and setAdding
 * supply the member and the direction, typePoints and chooseReason collect the input, and confirm
 * checks it before submit sends it. Readers follow the changed signal, while the preset texts have
 * a signal of their own. A reason is either a position in the preset table or free text, so a
 * preset can be shown again in another language.
 */
#include "module/member/edit_score_state.h"

#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "net/repository/member_api.h"
#include "module/cart_dialogs/cart_dialogs_dialogs.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "utils/app_toast.h"
#include "utils/json_guard.h"

#include <QPointer>

namespace {
const char *const kPresetKeys[] = {"exchange_goods", "instore_activities", "negotiate_adjustments"};
}

EditScoreState::EditScoreState(QObject *parent)
    : QObject(parent)
{
    // A preset reason follows a change of language.
    connect(&MessagesController::instance(), &MessagesController::languageChanged, this, [this] {
        Q_EMIT textsChanged();
        Q_EMIT changed();
    });
}

// The member is reset before parsing, so unreadable text or a record without data leaves an empty
// member, never the previous one: phone and card then show "-" and the score text is empty.
void EditScoreState::setEntity(const QString &json)
{
    _entity = json;
    const entity::Json parsed = JsonGuard::parseOrDiscarded(json);
    _member = MemberInfo{};
    if (!parsed.is_discarded())
        if (auto read = DetailMemberEntity::fromJson(parsed); read && read->data)
            _member = *read->data;
    Q_EMIT changed();
}

void EditScoreState::setAdding(bool adding)
{
    if (_adding == adding)
        return;
    _adding = adding;
    Q_EMIT changed();
}

QStringList EditScoreState::presets() const
{
    QStringList out;
    for (const char *key : kPresetKeys)
        out << Messages::text(QString::fromLatin1(key));
    return out;
}

QString EditScoreState::reason() const
{
    // Positions 0 to 2 are looked up anew on each call; -1 falls through to the custom text. As
    // _preset starts at 0, the first preset is chosen from the start.
    return _preset >= 0 && _preset < int(std::size(kPresetKeys)) ? Messages::text(QString::fromLatin1(kPresetKeys[_preset]))
                                                                 : _custom;
}

bool EditScoreState::customReason() const { return _preset < 0 && !_custom.isEmpty(); }

QString EditScoreState::phoneText() const
{
    const QString tel = _member.tel.value_or(QString());
    if (tel.isEmpty())
        return QStringLiteral("-");
    return QStringLiteral("+") + _member.countryDialCode.value_or(QString()) + QLatin1Char(' ') + tel;
}

QString EditScoreState::cardText() const
{
    const QString card = _member.cardNo.value_or(QString());
    return card.isEmpty() ? QStringLiteral("-") : card;
}

QString EditScoreState::scoreText() const { return _member.score ? QString::number(*_member.score) : QString(); }

QString EditScoreState::filterPoints(const QString &typed, const QString &previous)
{
    if (typed.size() > maxDigits)
        return previous;
    for (const QChar c : typed)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return previous;
    // A lone zero digit is no amount of points: the field empties.
    if (typed.size() == 1 && typed.front() == QLatin1Char('0'))
        return QString();
    return typed;
}

QString EditScoreState::typePoints(const QString &typed)
{
    // With "12" kept, typing "12a" gives "12" again and no signal; the returned text is what tells
    // the input to drop the letter.
    const QString kept = filterPoints(typed, _points);
    if (kept != _points) {
        _points = kept;
        Q_EMIT changed();
    }
    return _points;
}

void EditScoreState::chooseReason(const QString &reason)
{
    // The match is by text in the current language. A text that is no preset gives -1 and is kept
    // as the custom reason; an empty one therefore clears the choice.
    _preset = int(presets().indexOf(reason));
    _custom = _preset < 0 ? reason : QString();
    Q_EMIT changed();
}

void EditScoreState::tapCustomReason(QQuickItem *anchor)
{
    QPointer<EditScoreState> self(this);
    if (customReason()) {
        DialogUtils::showOverlayAlertDialog(Messages::text(QStringLiteral("confirmDelete")),
                                            [self] {
                                                if (self)
                                                    self->chooseReason(QString());
                                            },
                                            anchor);
        return;
    }
    // The lambda captures nothing and takes its pointers as parameters, because parameters are
    // copied into the coroutine frame while captures would end with the lambda object.
    [](QPointer<EditScoreState> state, QPointer<QQuickItem> item) -> QCoro::Task<> {
        CartDialogsDialogs::RemarkInputs inputs;
        inputs.textLenth = 20;
        DialogPlacement placement;
        placement.context = item;
        placement.alignment = Qt::AlignCenter;
        const std::optional<QString> text =
            co_await DialogUtils::open(CartDialogsDialogs::remark, std::move(inputs), std::move(placement));
        // A dismissed dialog or an empty text leaves the earlier reason in place.
        if (state && text && !text->isEmpty())
            state->chooseReason(*text);
    }(self, QPointer<QQuickItem>(anchor));
}

void EditScoreState::confirm()
{
    Q_EMIT hideKeyboard();
    if (_points.isEmpty()) {
        AppToast::showToast(Messages::text(QStringLiteral("points_change_enter")));
        return;
    }
    // Only a deduction is held against the balance, and a missing score counts as 0: with a score
    // of 50, deducting 80 stops here, adding 80 goes on.
    if (!_adding && _member.score.value_or(0) < _points.toLongLong()) {
        AppToast::showToast(Messages::text(QStringLiteral("exchange_points_limit")));
        return;
    }
    if (reason().isEmpty()) {
        AppToast::showToast(Messages::text(QStringLiteral("select_exchange_reason")));
        return;
    }
    if (_sending)
        return;
    submit();
}

QCoro::Task<> EditScoreState::submit()
{
    QPointer<EditScoreState> self(this);
    // Set before the first suspension, so a second confirm during the request ends at its _sending
    // check.
    _sending = true;
    Q_EMIT changed();
    const bool ok = co_await MemberApi::instance().updateMemberScore(
        _member.memberId.value_or(QString()), _adding ? QStringLiteral("1") : QStringLiteral("2"), _points, reason());
    if (!self)
        co_return;
    _sending = false;
    Q_EMIT changed();
    // After a failure the points and the reason are still there and no close is requested, so the
    // cashier can confirm again.
    if (!ok)
        co_return;
    AppToast::showToast(Messages::text(QStringLiteral("exchange_success")));
    Q_EMIT closeRequested();
}

#include "moc_edit_score_state.cpp"
