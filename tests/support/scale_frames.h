#pragma once

#include <QByteArray>

// The frames a cash-register scale sends, as the tests write them to a pseudo-terminal.
// A 16-byte frame: SOH STX <status> <10 bytes of body> ETX EOT <check>.
inline QByteArray scaleFrame16(char status, const char *body10)
{
    QByteArray f;
    f.append('\x01').append('\x02').append(status).append(body10, 10).append('\x03').append('\x04').append('x');
    return f;
}
