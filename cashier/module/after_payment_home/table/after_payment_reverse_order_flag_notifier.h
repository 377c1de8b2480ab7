#pragma once

#include <QObject>

#include <optional>

// Whether the bill being settled is a re-opened (reversed) order: yes, or none. Set when a table
// goes to checkout; the ordering page, the checkout and the title bar watch it.
class AfterPaymentReverseOrderFlagNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool reverseOrder READ isReverseOrder NOTIFY changed)
public:
    // The notifier of afterPaymentReverseOrderFlagProvider (one for the program).
    static AfterPaymentReverseOrderFlagNotifier &instance();

    const std::optional<bool> &state() const { return _state; }
    bool isReverseOrder() const { return _state.value_or(false); }
    // Sets the flag when it differs from the current one.
    void changeReverseOrderFlag(std::optional<bool> flag);

Q_SIGNALS:
    void changed();

private:
    AfterPaymentReverseOrderFlagNotifier() = default;
    std::optional<bool> _state;
};
