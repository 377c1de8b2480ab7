#pragma once

// How the latest server calculation of a pay-first cart (the counter's or the fast-food one)
// stands, for the cart to say so: a calculation out longer than a moment shows a calculating
// sign; one that ended in an error says that the total could not be calculated, with the error's
// text, until the next calculation succeeds. A payment starts only from a settled total.
//
// Calculations may overlap: only the latest one started counts, an older answer changes nothing.

#include <QObject>
#include <QString>

#include <optional>

class AppTimer;

class CartCalculationStatus : public QObject {
    Q_OBJECT
public:
    // A calculation answered within this shows no sign (the cart would flicker at every change).
    static constexpr int signDelayMs = 400;

    explicit CartCalculationStatus(QObject *parent = nullptr);
    ~CartCalculationStatus() override;

    // The calculation numbered `seqId` is sent; it is the latest.
    void started(qint64 seqId);
    // The calculation `seqId` ended: with none, successfully; with an error text, it failed. An
    // ending of anything but the latest calculation is ignored.
    void ended(qint64 seqId, std::optional<QString> error = std::nullopt);
    // No calculation is out and none failed (the cart was cleared, say).
    void reset();

    // The latest calculation answered: the total shown is the calculated one.
    bool settled() const { return !_pending && !_error; }
    bool pending() const { return _pending; }
    // The calculating sign: out for longer than signDelayMs.
    bool showsSign() const { return _pending && _signDue; }
    bool failed() const { return !_pending && _error.has_value(); }
    // The error's text of a failed calculation (the cart shows it under "the total could not be
    // calculated"); empty unless failed, and empty for a reply that had no calculation in it.
    QString failureReason() const;
    // Why nothing may be paid, settled or submitted from the total shown, as the screen says it:
    // it is being calculated (once the sign shows) or its calculation failed (the cart's own
    // texts); empty otherwise.
    QString payRefusal() const;
    // While a calculation is out or the latest one failed no payment may start from this total:
    // answers true and toasts why.
    bool refusesPayment() const;

Q_SIGNALS:
    void changed();

private:
    void _stopTimer();

    qint64 _seqId = 0;
    bool _pending = false;
    bool _signDue = false;
    std::optional<QString> _error;
    AppTimer *_timer = nullptr;
};
