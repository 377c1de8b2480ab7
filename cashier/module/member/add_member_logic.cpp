/*
 * Runs the member form from its opening to its add or update request. The constructor sets the
 * country defaults and then takes the opening's fields; after that the views write the public
 * texts directly and use the setters for the rest. confirm() checks the form, starts sendAdd() or
 * sendUpdate() and asks to close without waiting for the reply. The requests therefore work on
 * copies and do not touch the controller after their wait. A new member is then attached to the
 * sale through loginMember(), or the member list is reloaded.
 */
#include "module/member/add_member_logic.h"

#include "intl/messages.h"
#include "module/member/member_information_logic.h"
#include "module/member/member_list_reload.h"
#include "module/member/member_inquiry_dialog_logic.h"
#include "net/repository/member_api.h"
#include "pub/entity/codes/member_password_set.h"
#include "pub/entity/member/detail_member_entity.h"
#include "pub/manager/user_info_manager.h"
#include "pub/provider/country_code_notifier.h"
#include "pub/provider/phone_number_rule.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "utils/app_toast.h"
#include "utils/decimal_utils.h"
#include "utils/number_input_limit.h"

#include <QPointer>

namespace {


// An optional text: none when empty.
std::optional<QString> addMemberText(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

void wipeAddMemberPassword(QString &text)
{
    // The fill must come first: after clear() no characters are left to overwrite.
    text.fill(QLatin1Char('0'));
    text.clear();
}

} // namespace

AddMemberLogic::AddMemberLogic(const MemberDialogs::AddMemberInputs &inputs, QObject *parent)
    : QObject(parent)
{
    onInit();
    open(inputs);
}

AddMemberLogic::~AddMemberLogic()
{
    // The typed password does not outlive the dialog.
    wipeTexts();
}

void AddMemberLogic::wipeTexts()
{
    // A text field added to the form belongs in this list too, as both closing and destruction
    // rely on it. No signal is sent here; onClose() does that itself.
    for (QString *text : {&payPwd, &tel, &address, &name, &remark, &actualAmount, &presentAmount, &score, &growth, &cardNo})
        wipeAddMemberPassword(*text);
}

void AddMemberLogic::onClose()
{
    wipeTexts();
    Q_EMIT textsChanged();
    Q_EMIT focusCleared();
}

void AddMemberLogic::onInit()
{
    // Set before the look-up so that every early return below leaves a usable pair.
    _countryDialCode = QStringLiteral("86");
    _phoneNumLength = 11;
    const std::optional<QString> shopCountry = UserInfoManager::instance().getCountryCode();
    const std::optional<ListAvailableCountriesEntity> countries = CountryCodeNotifier::countryCodeProvider();
    if (!shopCountry || !countries || !countries->countryVoList)
        return;
    for (const CountryVoList &country : *countries->countryVoList) {
        if (country.countryCode != shopCountry)
            continue;
        // Code and length fall back separately: a country with a dial code but no length gets its
        // own code with 11 digits.
        if (country.countryDialCode && !country.countryDialCode->isEmpty())
            _countryDialCode = *country.countryDialCode;
        if (country.phoneNumLength)
            _phoneNumLength = int(*country.phoneNumLength);
        break;
    }
}

void AddMemberLogic::open(const MemberDialogs::AddMemberInputs &inputs)
{
    // Keeps "not given" apart from "given but empty": an empty level name counts as a level, and
    // getListMemberLevel() then picks no default.
    const auto text = [](const QVariant &value) -> std::optional<QString> {
        if (!value.isValid() || value.isNull())
            return std::nullopt;
        return value.toString();
    };
    tel = inputs.tel;
    _memberId = inputs.memberId.isEmpty() ? std::nullopt : std::optional<QString>(inputs.memberId);
    _usePassword = inputs.isSetPwd == MemberPasswordSet::yes;
    address = inputs.address;
    name = inputs.name;
    {
        // Text that is no whole number leaves the card type unchanged. Of the numbers, 0 is the
        // real-name card and anything else, such as 7, becomes anonymous.
        bool ok = false;
        const int type = inputs.cardType.toInt(&ok);
        if (ok)
            _cardType = type == realNameCard ? realNameCard : anonymousCard;
    }
    _birthday = inputs.birthday;
    _sex = inputs.sex;
    cardNo = inputs.cardNo;
    remark = inputs.remark;
    _isLogin = inputs.isLogin;
    _levelId = text(inputs.levelId);
    _levelName = text(inputs.levelName);
    Q_EMIT textsChanged();
    Q_EMIT changed();
}

void AddMemberLogic::loadLevels() { getListMemberLevel(); }

QCoro::Task<> AddMemberLogic::getListMemberLevel()
{
    // The form can close while the levels load, so the members are touched again only after this
    // pointer is checked.
    QPointer<AddMemberLogic> self(this);
    _levelNameList.clear();
    std::optional<ListMemberLevelEntity> reply = co_await MemberApi::instance().listMemberLevel();
    if (!self || !reply)
        co_return;
    _memberLevelEntity = std::move(reply);
    const QList<ListMemberLevelEntity::Data> levels =
        _memberLevelEntity->data.value_or(QList<ListMemberLevelEntity::Data>());
    // A level without a name still takes a place, because changeLevel() uses the same index into
    // the loaded levels.
    for (const ListMemberLevelEntity::Data &level : levels)
        _levelNameList.append(level.name.value_or(QString()));
    // The first level is the default only when the opening named none; name and id are taken from
    // the same entry so that they stay a pair.
    if (!_levelName && !levels.isEmpty()) {
        _levelName = levels.first().name.value_or(QString());
        _levelId = levels.first().levelId;
    }
    Q_EMIT changed();
}

void AddMemberLogic::setRealName(int type)
{
    unFocus();
    // Texts typed for the other card type are kept, so switching back loses nothing; for an
    // anonymous card sendAdd() leaves out phone, name, gender and birthday.
    _cardType = type == realNameCard ? realNameCard : anonymousCard;
    Q_EMIT changed();
}

void AddMemberLogic::setSex(int value)
{
    _sex = value;
    Q_EMIT changed();
}

void AddMemberLogic::setBirthday(const QString &text)
{
    _birthday = text;
    Q_EMIT changed();
}

void AddMemberLogic::changeusePassword()
{
    _usePassword = !_usePassword;
    if (!_usePassword) {
        // sendUpdate() sends whatever payPwd holds without looking at the switch, so this wipe is
        // what keeps an abandoned password out of the request.
        wipeAddMemberPassword(payPwd);
        Q_EMIT textsChanged();
    }
    Q_EMIT changed();
}

void AddMemberLogic::changeLevel(int index)
{
    // Covers levels not loaded yet and an index of -1 from a list without a selection; both leave
    // the level as it was.
    if (!_memberLevelEntity || !_memberLevelEntity->data || index < 0 || index >= _memberLevelEntity->data->size())
        return;
    const ListMemberLevelEntity::Data &level = _memberLevelEntity->data->at(index);
    _levelName = level.name.value_or(QString());
    _levelId = level.levelId;
    Q_EMIT changed();
}

void AddMemberLogic::changeNumKeyboardShow() { Q_EMIT cardNoRowRebuilt(); }

void AddMemberLogic::unFocus() { Q_EMIT focusCleared(); }

void AddMemberLogic::chooseCountry(const QVariantMap &country)
{
    if (isEdit())
        return;
    _countryDialCode = country.value(QStringLiteral("countryDialCode")).toString();
    bool ok = false;
    const int length = country.value(QStringLiteral("phoneNumLength")).toInt(&ok);
    // A missing or non-numeric length falls back to 11, the same default as in onInit().
    _phoneNumLength = ok && country.value(QStringLiteral("phoneNumLength")).isValid() ? length : 11;
    Q_EMIT changed();
}

void AddMemberLogic::selectBirthday()
{
    QPointer<AddMemberLogic> self(this);
    // The lambda captures nothing and takes parameters instead: those are copied into the
    // coroutine frame, while captures would die with the temporary lambda at the end of this
    // statement, before the dialog answers.
    [](QPointer<AddMemberLogic> logic, QString current) -> QCoro::Task<> {
        const std::optional<QString> chosen = co_await DialogUtils::showDateSelectDialog(current);
        if (logic && chosen)
            logic->setBirthday(*chosen);
    }(self, _birthday);
}

QString AddMemberLogic::filterAmount(const QString &oldText, const QString &newText) const
{
    return NumberInputLimit::keptAmount(oldText, newText);
}

void AddMemberLogic::confirm()
{
    unFocus();
    const bool anonymous = _cardType == anonymousCard;
    // Only a new real-name member has the phone checked. Where the rule applies with length 11, a
    // phone of 10 characters is refused.
    if (!isEdit() && !anonymous && PhoneNumberRule::lengthRuleApplies(_countryDialCode) && tel.size() != _phoneNumLength) {
        AppToast::showToastCenter(Messages::text("inputMaxPhoneNumToast", {QString::number(_phoneNumLength)}));
        return;
    }
    // Both ends are allowed: 5 and 30 characters pass, 4 and 31 do not. This holds for edits as
    // well.
    if (anonymous && (cardNo.size() < 5 || cardNo.size() > 30)) {
        AppToast::showToastCenter(Messages::text("input_5_30"));
        return;
    }
    if (isEdit()) {
        // An edit may leave the password empty with the switch on; the update then carries the
        // flag "1" and no password.
        if (_usePassword && !payPwd.isEmpty() && payPwd.size() != 6) {
            AppToast::showToastCenter(Messages::text("tips_six_psw"));
            return;
        }
        // The task runs up to its first suspension inside this call, so its copies exist before
        // closeRequested() leads to the texts being wiped. The order must not be swapped.
        sendUpdate();
        Q_EMIT closeRequested();
        return;
    }
    // Unlike an edit, an add with the switch on needs the password: an empty one has size 0 and
    // fails here.
    if (_usePassword && payPwd.size() != 6) {
        AppToast::showToastCenter(Messages::text("tips_six_psw"));
        return;
    }
    // The opening amounts are checked before anything changes: a lone "." is no amount.
    if (anonymous)
        for (const QString *amount : {&actualAmount, &presentAmount})
            if (!amount->isEmpty() && !yuanTextToFen(*amount)) {
                AppToast::showToastCenter(Messages::text("vip_amount_invalid"));
                return;
            }
    sendAdd();
    Q_EMIT closeRequested();
}

QCoro::Task<> AddMemberLogic::sendAdd()
{
    // Everything is copied before the first suspension: the dialog and this controller go at once.
    const bool anonymous = _cardType == anonymousCard;
    // Gives none for a real-name card or an empty field, so an untouched amount is left out and
    // not sent as 0. 12.5 yuan goes out as "1250".
    const auto fen = [anonymous](const QString &amount) -> std::optional<QString> {
        if (!anonymous || amount.isEmpty())
            return std::nullopt;
        const std::optional<qint64> value = yuanTextToFen(amount);
        return value ? std::optional<QString>(QString::number(*value)) : std::nullopt;
    };
    const auto whole = [anonymous](const QString &text) { return anonymous ? addMemberText(text) : std::nullopt; };
    const std::optional<QString> actual = fen(actualAmount), present = fen(presentAmount);
    const std::optional<QString> points = whole(score), grown = whole(growth);
    const std::optional<QString> sentTel = anonymous ? std::nullopt : std::optional<QString>(tel);
    const std::optional<qint64> sentSex = anonymous ? std::nullopt : std::optional<qint64>(_sex);
    // An empty birthday is sent as none, whereas an empty name of a real-name card is sent as an
    // empty text.
    const std::optional<QString> sentBirthday = anonymous ? std::nullopt : addMemberText(_birthday);
    const std::optional<QString> sentName = anonymous ? std::nullopt : std::optional<QString>(name);
    const std::optional<QString> dial = anonymous ? std::nullopt : std::optional<QString>(_countryDialCode);
    std::optional<QString> password = _usePassword ? std::optional<QString>(payPwd) : std::nullopt;
    const QString sentAddress = address, sentCard = cardNo, sentRemark = remark;
    const std::optional<QString> level = _levelId;
    // Copied like the texts, since the branch after the wait may run when the controller is gone.
    const bool attach = _isLogin;
    const std::optional<AddMemberEntity> reply = co_await MemberApi::instance().addMember(
        actual, sentAddress, sentBirthday, sentCard, qint64(anonymous ? anonymousCard : realNameCard), dial, grown, level,
        sentName, password, present, sentRemark, points, sentSex, sentTel);
    // Done before the reply is examined, so a failed request wipes its copy as well.
    if (password)
        wipeAddMemberPassword(*password);
    if (!reply)
        co_return;
    if (attach) {
        // The sale gives up its member only for the one just added.
        MemberInformationLogic::to()->setDetailMemberEntity(std::nullopt);
        // A reply without an id passes an empty one on. If the look-up then finds nobody, the sale
        // stays without a member, as the old one has already been removed.
        const std::optional<QString> added = reply->data ? reply->data->memberId : std::nullopt;
        co_await loginMember(added.value_or(QString()));
    } else {
        reloadBackOfficeMemberList();
    }
}

QCoro::Task<> AddMemberLogic::sendUpdate()
{
    const QString sentTel = tel, sentAddress = address, sentName = name, sentCard = cardNo, sentRemark = remark;
    const std::optional<QString> sentBirthday = addMemberText(_birthday);
    const std::optional<QString> member = _memberId, level = _levelId;
    const qint64 sentSex = _sex;
    // Independent of the switch, whose state travels separately in isSetPwd.
    std::optional<QString> password = addMemberText(payPwd);
    const QString isSetPwd = _usePassword ? QStringLiteral("1") : QStringLiteral("0");
    const NetResult<ServerArea::Json> reply = co_await MemberApi::instance().updateMember(
        sentAddress, sentBirthday, sentCard, isSetPwd, level, member, sentName, password, sentRemark, sentSex, sentTel);
    if (password)
        wipeAddMemberPassword(*password);
    // A failure has been toasted by the request (a refused key included, which sends nothing).
    if (reply)
        reloadBackOfficeMemberList();
}

// The id is taken by value so that the coroutine frame owns it; a reference to the caller's
// temporary could dangle after the first suspension.
QCoro::Task<> loginMember(QString memberId)
{
    const NetResult<DetailMemberEntity> reply = co_await MemberApi::instance().queryMember(memberId);
    // Three layers can be empty: the request's result, the entity in it and the entity's data. In
    // each case the function ends quietly and attaches nothing.
    if (!reply || !reply->has_value() || !(*reply)->data)
        co_return;
    MemberInquiryDialogLogic::QueryArgs args;
    args.showDialog = false;
    args.orderFastFoodPay = false;
    // Awaited so that the reply, which lives in this frame, outlasts the attaching.
    co_await MemberInquiryDialogLogic::to()->attachMember(**reply, args);
}

#include "moc_add_member_logic.cpp"
