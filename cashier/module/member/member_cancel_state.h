#pragma once

// The cancellation of a member account from the back office: the member's account data once more,
// the instructions, and the cancellation on the server.

#include "pub/entity/member/detail_member_entity.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

class MemberCancelState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString memberId READ memberId WRITE setMemberId)
    // The seven rows, each {"label1", "value1", "label2", "value2"}, in the language of the moment.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    // The cancellation is on its way to the server: the confirm takes no tap meanwhile.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    explicit MemberCancelState(QObject *parent = nullptr);

    // The date of a birthday text: empty for none, its first 10 characters when longer.
    static QString getBirthdayTime(const std::optional<QString> &text);
    // The seven rows of the member (an empty record shows empty values).
    static QVariantList rowsOf(const MemberInfo &info);

    QString memberId() const { return _memberId; }
    void setMemberId(const QString &id) { _memberId = id; }
    QVariantList rows() const { return rowsOf(_detail.data.value_or(MemberInfo{})); }
    bool busy() const { return _busy; }

    // Queries the member; a reply with a member fills the rows while the dialog is open.
    Q_INVOKABLE void load();
    // Cancels the member; on success toasts, reloads the back-office member list and closes.
    Q_INVOKABLE void confirm();

Q_SIGNALS:
    void changed();
    void closeRequested();
    void busyChanged();

private:
    QCoro::Task<> loadMember();
    QCoro::Task<> cancel();

    QString _memberId;
    DetailMemberEntity _detail;
    bool _busy = false;
    void setBusy(bool busy);
};
