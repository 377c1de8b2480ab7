#pragma once

#include "pub/entity/member/member_config_entity.h"

#include <QObject>
#include <QString>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

// The shop's member configuration, kept for the whole process: loaded once after each login and
// kept until the next successful load. A failed load keeps what was held; the login clean-up and
// the unbinding of the store reset it to none. Its member discount rule is read by the
// member-discount checks: "1" being a member is enough, "2" member benefits need full payment.
class MemberConfigNotifierBase : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString memberDiscountRule READ memberDiscountRule NOTIFY stateChanged)
public:
    using QObject::QObject;
    // The rule of the loaded configuration; "1" when none or no rule is loaded.
    virtual QString memberDiscountRule() const = 0;

Q_SIGNALS:
    void stateChanged();

protected:
    static void logNoConfig();
};

// Over the member configuration record: `Entity::data` is an optional record whose
// `memberDiscountRule` is an optional text.
template <class Entity>
class MemberConfigNotifierT : public MemberConfigNotifierBase {
public:
    // The repository's getMemberConfig; none when the call gave no record.
    using Fetch = std::function<QCoro::Task<std::optional<Entity>>()>;

    explicit MemberConfigNotifierT(Fetch fetch = {}, QObject *parent = nullptr)
        : MemberConfigNotifierBase(parent), _fetch(std::move(fetch))
    {
    }

    void setFetch(Fetch fetch) { _fetch = std::move(fetch); }
    const std::optional<Entity> &state() const { return _state; }

    QCoro::Task<void> fetchMemberConfig()
    {
        std::optional<Entity> reply;
        // A copy: the fetch may be replaced while its call is under way.
        if (Fetch fetch = _fetch)
            reply = co_await fetch();
        if (!reply) {
            logNoConfig();
            co_return;
        }
        _state = std::move(*reply);
        Q_EMIT stateChanged();
    }

    // Back to no configuration (the rule reads "1" again).
    void reset()
    {
        if (!_state)
            return;
        _state.reset();
        Q_EMIT stateChanged();
    }

    QString memberDiscountRule() const override
    {
        if (_state && _state->data && _state->data->memberDiscountRule &&
            !_state->data->memberDiscountRule->isEmpty())
            return *_state->data->memberDiscountRule;
        return QStringLiteral("1");
    }

private:
    Fetch _fetch;
    std::optional<Entity> _state;
};

// The program's notifier over the member configuration record, loaded through the repository's
// getMemberConfig ("vip/memberMgt/v1/getMemberConfig", silent).
class MemberConfigNotifier final : public MemberConfigNotifierT<MemberConfigEntity> {
public:
    explicit MemberConfigNotifier(QObject *parent = nullptr);

    // The app-wide notifier (memberConfigProvider: lives as long as the process).
    static MemberConfigNotifier &memberConfigProvider();
};
