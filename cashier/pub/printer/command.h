#pragma once

#include "pub/constants/shared_enums.h"

#include <QString>
#include <QVariant>
#include <optional>

// What a message between the main thread and a printer worker is: `Codes`, declared once with the
// program's other shared enumerations. The index order is fixed: the worker compares indices.

// The one structured message on the worker ports; everything it holds is copied.
struct Command {
    Codes code = Codes::init;
    QVariant arg0;
    std::optional<QString> arg1;
    std::optional<QVariant> arg2;

    QString toString() const;
};

namespace CodesValue {
// "Codes.<value name>".
QString toString(Codes code);
}

Q_DECLARE_METATYPE(Command)
