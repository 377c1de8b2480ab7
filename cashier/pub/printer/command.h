#pragma once

#include <QString>
#include <QVariant>
#include <optional>

// What a message between the main thread and a printer worker is. The index order is fixed: the
// worker compares indices.
enum class Codes { init = 0, sendData = 1, printResult = 2, rootIsolateToken = 3 };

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
