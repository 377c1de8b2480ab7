/*
 * Backs the look-up dialog with its number keys and the dialog that picks one of several matches.
 * Neither keeps search results: both read and write through MemberInquiryPort::current() and
 * redraw on its signals. Blind scanning stays paused for as long as the look-up dialog's state
 * exists.
 */
#include "module/member/member_inquiry_dialog_state.h"

#include "module/member/member_inquiry_port.h"
#include "module/scanner/global_scan_manager.h"
#include "utils/common_utils.h"

#include <QPointer>

namespace {
// Keeps "not given" apart from false: an invalid or null value becomes none, which the search
// passes on as it is.
std::optional<bool> inquiryOptionalFlag(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toBool();
}
} // namespace

MemberInquiryDialogState::MemberInquiryDialogState(QObject *parent) : QObject(parent)
{
    // Paired with the resume in the destructor, which must name the same reason.
    GlobalScanManager::instance().pauseBlindScan(BlindScanPauseReason::memberInquiryDialog);
    connect(&_lookup(), &MemberInquiryPort::memberIdChanged, this, &MemberInquiryDialogState::searchTextChanged);
}

MemberInquiryDialogState::~MemberInquiryDialogState()
{
    GlobalScanManager::instance().resumeBlindScan(BlindScanPauseReason::memberInquiryDialog);
    CommonUtils::cleanIMWindowsFlag();
}

MemberInquiryPort &MemberInquiryDialogState::_lookup() const { return MemberInquiryPort::current(); }

QString MemberInquiryDialogState::searchText() const { return _lookup().searchText().value_or(QString()); }

void MemberInquiryDialogState::setTableId(const QVariant &tableId)
{
    _tableId = tableId;
    _lookup().setTableId(tableId.isValid() && !tableId.isNull() ? std::optional<QString>(tableId.toString())
                                                                : std::nullopt);
}

// The text lives in the look-up, so each key writes the whole new text back: "13" and then "8"
// stores "138".
void MemberInquiryDialogState::setId(const QString &character)
{
    const QString text = searchText();
    _lookup().setMemberId(text.isEmpty() ? character : text + character);
}

// Removes the last character, "138" to "13"; an empty text is left alone without a signal.
void MemberInquiryDialogState::deleteId()
{
    const QString text = searchText();
    if (text.isEmpty())
        return;
    _lookup().setMemberId(text.chopped(1));
}

void MemberInquiryDialogState::clear() { _lookup().setMemberId(std::nullopt); }

// The result tells whether the key was used. Backspace and Delete do the same thing, as there is
// no cursor position here.
bool MemberInquiryDialogState::handleKey(int key, const QString &text)
{
    if (CommonUtils::isNumeric(text)) {
        setId(text);
        return true;
    }
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        deleteId();
        return true;
    }
    return false;
}

void MemberInquiryDialogState::confirm()
{
    QPointer<MemberInquiryDialogState> self(this);
    MemberInquiryPort::SearchArgs args;
    args.autoFinishOrder = _autoFinishOrder;
    args.isFromQuickMeal = inquiryOptionalFlag(_isFromQuickMeal);
    args.orderFastFoodPay = inquiryOptionalFlag(_orderFastFoodPay);
    // The search can outlast the dialog, so the callback holds a QPointer and does nothing once
    // the state is gone.
    args.closeLookup = [self] {
        if (self)
            Q_EMIT self->closeRequested();
    };
    // The lambda captures nothing and takes `args` as a parameter: captures would die with the
    // temporary lambda at the first wait, whereas parameters live in the coroutine. confirm() does
    // not wait for the search to finish.
    [](MemberInquiryPort::SearchArgs args) -> QCoro::Task<> {
        co_await CommonUtils::cleanIMWindowsFlag();
        co_await MemberInquiryPort::current().listSimpleMember(std::move(args));
    }(std::move(args));
}

void MemberInquiryDialogState::cancel()
{
    CommonUtils::cleanIMWindowsFlag();
    Q_EMIT closeRequested();
}

SelectMemberState::SelectMemberState(QObject *parent) : QObject(parent)
{
    connect(&MemberInquiryPort::current(), &MemberInquiryPort::changed, this, &SelectMemberState::rowsChanged);
}

QVariantList SelectMemberState::rows() const
{
    const MemberInquiryPort &lookup = MemberInquiryPort::current();
    const QList<MemberInquiryPort::Match> matches = lookup.matches();
    // Rows are marked by member id rather than by index, so an index out of range must not reach
    // at().
    const QString selectedId =
        lookup.selectedIndex() >= 0 && lookup.selectedIndex() < matches.size() ? matches.at(lookup.selectedIndex()).memberId : QString();
    QVariantList rows;
    for (const MemberInquiryPort::Match &m : matches) {
        // Dial code "86" and phone "555" show as "+86 555"; without a phone the cell shows "--".
        const QString phone = m.tel ? QStringLiteral("+") + m.countryDialCode.value_or(QString()) + QLatin1Char(' ') + *m.tel
                                    : QStringLiteral("--");
        rows.append(QVariantMap{{QStringLiteral("memberId"), m.memberId},
                                {QStringLiteral("phone"), phone},
                                {QStringLiteral("name"), m.name.value_or(QStringLiteral("--"))},
                                {QStringLiteral("selected"), m.memberId == selectedId}});
    }
    return rows;
}

void SelectMemberState::select(int index) { MemberInquiryPort::current().changeSelect(index); }

// Starts the query for the selected match and returns without waiting for it, so the result shows
// up through the look-up's own dialogs and messages.
void SelectMemberState::confirm(bool autoFinishOrder, bool isFromQuickMeal)
{
    MemberInquiryPort::current().queryMember(autoFinishOrder, isFromQuickMeal);
}

#include "moc_member_inquiry_dialog_state.cpp"
