#include "pub/printer/command.h"

QString CodesValue::toString(Codes code)
{
    switch (code) {
    case Codes::init: return QStringLiteral("Codes.init");
    case Codes::sendData: return QStringLiteral("Codes.sendData");
    case Codes::printResult: return QStringLiteral("Codes.printResult");
    case Codes::rootIsolateToken: return QStringLiteral("Codes.rootIsolateToken");
    }
    return QStringLiteral("Codes.") + QString::number(int(code));
}

namespace {

QString variantText(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return QStringLiteral("null");
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (v.canConvert<QString>())
        return v.toString();
    return QString::fromLatin1(v.typeName());
}

} // namespace

QString Command::toString() const
{
    return QStringLiteral("_Command{code: %1, arg0: %2, arg1: %3, arg2: %4}")
        .arg(CodesValue::toString(code), variantText(arg0), arg1.value_or(QStringLiteral("null")),
             arg2 ? variantText(*arg2) : QStringLiteral("null"));
}
