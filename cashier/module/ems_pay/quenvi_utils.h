#pragma once

// The card terminal of the terminal editions. In this edition no terminal transaction is part of
// the program: the checkouts still call these hooks where a terminal edition starts, cancels or
// forgets a sale, and each does what the edition allows (here: nothing beyond forgetting).

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

class QuenviUtils {
public:
    static QuenviUtils &instance();

    // The pending terminal request; nothing sets it in this edition.
    std::optional<QString> requestPayId;

    // Forgets the pending request (after the pay-first bill took a paid row).
    void clean();
    // Cancels the pending terminal sale; only the terminal editions have one.
    QCoro::Task<> cancelPay();
    // Starts a terminal sale of `amount` (fen as decimal text); completes at once in this edition.
    QCoro::Task<> startPay(QString amount);

private:
    QuenviUtils() = default;
    static QuenviUtils *_ins;
};

// The process-wide terminal object, created at its first use.
QuenviUtils &quenviUtils();
