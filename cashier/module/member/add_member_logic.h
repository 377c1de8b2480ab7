#pragma once

// The add-or-edit member form: a real-name card (phone, name, gender, birthday, address) or an
// anonymous card (card number, optionally opened with a balance, gift, points and growth), the
// member levels, the checks of "determine" and the add or update request.

#include "module/member/member_dialogs.h"
#include "pub/entity/member/list_member_level_entity.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantMap>

#include <optional>

class AddMemberLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for each opening of the member form")
    Q_PROPERTY(bool isEdit READ isEdit NOTIFY changed)
    Q_PROPERTY(int cardType READ cardType NOTIFY changed)
    Q_PROPERTY(int sex READ sex NOTIFY changed)
    Q_PROPERTY(QString countryDialCode READ countryDialCode NOTIFY changed)
    Q_PROPERTY(int phoneNumLength READ phoneNumLength NOTIFY changed)
    Q_PROPERTY(QString birthday READ birthday NOTIFY changed)
    Q_PROPERTY(QStringList levelNameList READ levelNameList NOTIFY changed)
    Q_PROPERTY(bool hasLevel READ hasLevel NOTIFY changed)
    Q_PROPERTY(QString levelName READ levelNameText NOTIFY changed)
    Q_PROPERTY(bool usePassword READ usePassword NOTIFY changed)
    // The ten fields, in the order of the form; the views write what is typed.
    Q_PROPERTY(QString tel MEMBER tel NOTIFY textsChanged)
    Q_PROPERTY(QString address MEMBER address NOTIFY textsChanged)
    Q_PROPERTY(QString name MEMBER name NOTIFY textsChanged)
    Q_PROPERTY(QString remark MEMBER remark NOTIFY textsChanged)
    Q_PROPERTY(QString actualAmount MEMBER actualAmount NOTIFY textsChanged)
    Q_PROPERTY(QString presentAmount MEMBER presentAmount NOTIFY textsChanged)
    Q_PROPERTY(QString score MEMBER score NOTIFY textsChanged)
    Q_PROPERTY(QString growth MEMBER growth NOTIFY textsChanged)
    Q_PROPERTY(QString cardNo MEMBER cardNo NOTIFY textsChanged)
    Q_PROPERTY(QString payPwd MEMBER payPwd NOTIFY textsChanged)
public:
    static constexpr int realNameCard = 0;
    static constexpr int anonymousCard = 1;

    // The form of one opening: the shop's dial code and the opening's fields (see open()).
    explicit AddMemberLogic(const MemberDialogs::AddMemberInputs &inputs, QObject *parent = nullptr);
    ~AddMemberLogic() override;

    // The dial code and phone length of the shop's country: "86" and 11 without one.
    void onInit();
    // The form's close step (its dialog releases the controller): the ten texts are emptied, the
    // password overwritten first, then every field gives up the keyboard focus.
    void onClose();
    // Takes the opening's fields: an empty memberId adds a member, another edits that one; unset
    // level id and name leave the member without a level.
    void open(const MemberDialogs::AddMemberInputs &inputs);
    // Starts loading the levels (the view, once it is built).
    Q_INVOKABLE void loadLevels();
    QCoro::Task<> getListMemberLevel();

    Q_INVOKABLE void setRealName(int type);
    Q_INVOKABLE void setSex(int value);
    Q_INVOKABLE void setBirthday(const QString &text);
    Q_INVOKABLE void changeusePassword();
    Q_INVOKABLE void changeLevel(int index);
    Q_INVOKABLE void changeNumKeyboardShow();
    Q_INVOKABLE void unFocus();
    // A country of the picker, as its JSON map.
    Q_INVOKABLE void chooseCountry(const QVariantMap &country);
    // Opens the date dialog with the birthday; a chosen date becomes the birthday.
    Q_INVOKABLE void selectBirthday();
    // What an amount field keeps of an edit: plain decimals with at most two places.
    Q_INVOKABLE QString filterAmount(const QString &oldText, const QString &newText) const;
    // "determine": the checks in order; the first failing one toasts and keeps the form. A valid
    // form starts its request and asks to close.
    Q_INVOKABLE void confirm();

    bool isEdit() const { return _memberId.has_value(); }
    int cardType() const { return _cardType; }
    int sex() const { return _sex; }
    QString countryDialCode() const { return _countryDialCode; }
    int phoneNumLength() const { return _phoneNumLength; }
    QString birthday() const { return _birthday; }
    QStringList levelNameList() const { return _levelNameList; }
    bool hasLevel() const { return _levelName.has_value(); }
    QString levelNameText() const { return _levelName.value_or(QString()); }
    std::optional<QString> levelId() const { return _levelId; }
    bool usePassword() const { return _usePassword; }
    bool isLogin() const { return _isLogin; }

    QString tel, address, name, remark, actualAmount, presentAmount, score, growth, cardNo, payPwd;

Q_SIGNALS:
    void changed();
    void textsChanged();
    // Every field gives up the keyboard focus.
    void focusCleared();
    // The anonymous card-number row is drawn again.
    void cardNoRowRebuilt();
    void closeRequested();

private:
    void wipeTexts();
    QCoro::Task<> sendAdd();
    QCoro::Task<> sendUpdate();

    std::optional<QString> _memberId;
    int _cardType = realNameCard;
    int _sex = 1;
    QString _countryDialCode = QStringLiteral("86");
    int _phoneNumLength = 11;
    QString _birthday;
    std::optional<ListMemberLevelEntity> _memberLevelEntity;
    QStringList _levelNameList;
    std::optional<QString> _levelId;
    std::optional<QString> _levelName;
    bool _usePassword = false;
    bool _isLogin = false;
};

// Attaches a member just added to the current sale: queries it and, when found, hands it to the
// sale as the look-up does for a member it finds.
QCoro::Task<> loginMember(QString memberId);
