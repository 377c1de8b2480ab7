#pragma once

#include "pub/entity/member/member_info.h"

#include <QObject>

#include <memory>

// Holds one member for the member balance-payment dialog: the checkout's member button hands the
// current member over before it opens the dialog. Shared while anyone holds it
// (memberInfoProvider); a holder that comes after everyone let go starts afresh from build().
class MemberInfoProvider : public QObject {
    Q_OBJECT
public:
    explicit MemberInfoProvider(QObject *parent = nullptr);

    // The initial state: the empty member.
    static MemberInfo build();

    const MemberInfo &state() const { return *_state; }
    // The held object itself: every update replaces it with a new one.
    std::shared_ptr<const MemberInfo> stateObject() const { return _state; }

    // Stores a field-for-field copy of `member` ("merchId" and "cardType" included), or the empty member
    // when none is given, and tells listeners. The copy is always a new object, so listeners are told on
    // every call, even for an equal member.
    void updateMemberInfo(const std::optional<MemberInfo> &member);

    // The one shared provider while anyone holds it; a new one otherwise.
    static std::shared_ptr<MemberInfoProvider> memberInfoProvider();

Q_SIGNALS:
    void stateChanged();

private:
    std::shared_ptr<const MemberInfo> _state;
};
