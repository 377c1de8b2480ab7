#pragma once

#include "pub/widget/dialog/dialog_kind.h"

#include <QString>
#include <QVariant>

// The members' dialogs.
namespace MemberDialogs {

struct PayInputs {
    Q_GADGET
    Q_PROPERTY(bool autoFinishOrder MEMBER autoFinishOrder)
public:
    bool autoFinishOrder = false;
};

// The form opens empty for a new member, or with the member's fields to edit one (a non-empty
// memberId). Level id and name stay unset (an invalid QVariant) when the member has none.
struct AddMemberInputs {
    Q_GADGET
    Q_PROPERTY(QString tel MEMBER tel)
    Q_PROPERTY(QString memberId MEMBER memberId)
    Q_PROPERTY(QString birthday MEMBER birthday)
    Q_PROPERTY(int sex MEMBER sex)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString cardNo MEMBER cardNo)
    Q_PROPERTY(QString remark MEMBER remark)
    Q_PROPERTY(bool isLogin MEMBER isLogin)
    Q_PROPERTY(QString cardType MEMBER cardType)
    Q_PROPERTY(QVariant levelId MEMBER levelId)
    Q_PROPERTY(QVariant levelName MEMBER levelName)
    Q_PROPERTY(QString isSetPwd MEMBER isSetPwd)
public:
    QString tel;
    QString memberId;
    QString birthday;
    int sex = 1;
    QString address;
    QString name;
    QString cardNo;
    QString remark;
    // The member added is attached to the current sale.
    bool isLogin = false;
    QString cardType;
    QVariant levelId;
    QVariant levelName;
    QString isSetPwd;
};

struct SelectInputs {
    Q_GADGET
    Q_PROPERTY(bool autoFinishOrder MEMBER autoFinishOrder)
    Q_PROPERTY(bool isFromQuickMeal MEMBER isFromQuickMeal)
public:
    bool autoFinishOrder = false;
    bool isFromQuickMeal = false;
};

struct PasswordInputs {
    Q_GADGET
    Q_PROPERTY(QString memberId MEMBER memberId)
public:
    QString memberId;
};

// The look-up's sale: unset (an invalid QVariant) where the caller names none.
struct InquiryInputs {
    Q_GADGET
    Q_PROPERTY(QVariant tableId MEMBER tableId)
    Q_PROPERTY(QVariant isFromQuickMeal MEMBER isFromQuickMeal)
    Q_PROPERTY(QVariant orderFastFoodPay MEMBER orderFastFoodPay)
    Q_PROPERTY(bool autoFinishOrder MEMBER autoFinishOrder)
public:
    QVariant tableId;
    QVariant isFromQuickMeal;
    QVariant orderFastFoodPay;
    bool autoFinishOrder = false;
};

struct RechargeInputs {
    Q_GADGET
    Q_PROPERTY(QString memberId MEMBER memberId)
    Q_PROPERTY(QString tableId MEMBER tableId)
    Q_PROPERTY(bool isBackOffice MEMBER isBackOffice)
    Q_PROPERTY(int rowIndex MEMBER rowIndex)
public:
    QString memberId;
    QString tableId;
    bool isBackOffice = false;
    // The back office's row of the member; -1 for none.
    int rowIndex = -1;
};

struct EditScoreInputs {
    Q_GADGET
    Q_PROPERTY(QString memberId MEMBER memberId)
    Q_PROPERTY(QString entity MEMBER entity)
public:
    QString memberId;
    // The member's detail record as JSON text.
    QString entity;
};

struct CancelInputs {
    Q_GADGET
    Q_PROPERTY(QString memberId MEMBER memberId)
public:
    QString memberId;
};

struct DetailsInputs {
    Q_GADGET
    Q_PROPERTY(QString memberId MEMBER memberId)
    Q_PROPERTY(int rowIndex MEMBER rowIndex)
public:
    QString memberId;
    int rowIndex = 0;
};

// The member's payment at a checkout.
extern const DialogKind<PayInputs, void> memberDetailPay;
// Adding or editing a member: a fresh form controller per opening.
extern const DialogKind<AddMemberInputs, void> addMember;
// Choosing one of the members a look-up found.
extern const DialogKind<SelectInputs, void> selectMember;
// The member's pay password: true once the server accepted it. A fresh controller per opening, so
// no typed password outlives its dialog.
extern const DialogKind<PasswordInputs, bool> memberPassword;
// The member look-up by phone or card number.
extern const DialogKind<InquiryInputs, void> memberInquiry;
// The rules of the member coupon being shown.
extern const DialogKind<NoDialogInputs, void> couponRules;
// Recharging the member's balance.
extern const DialogKind<RechargeInputs, void> memberRecharge;
// Adding or deducting the member's points.
extern const DialogKind<EditScoreInputs, void> editScore;
// Cancelling the membership.
extern const DialogKind<CancelInputs, void> memberCancel;
// The back office's details of one member.
extern const DialogKind<DetailsInputs, void> memberDetails;

void add();
} // namespace MemberDialogs
