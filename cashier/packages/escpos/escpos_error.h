#pragma once

#include <QString>
#include <stdexcept>

// Bad input to the ESC/POS generator ("Total columns width must be equal to 12", ...). The ticket
// layout catches it and fails the job.
class EscPosError : public std::runtime_error {
public:
    explicit EscPosError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};
