#include "utils/bounded_lines.h"

bool readBoundedLines(QLocalSocket &socket, qint64 maxLineBytes, const std::function<void(const QByteArray &)> &onLine)
{
    while (socket.state() == QLocalSocket::ConnectedState || socket.bytesAvailable() > 0) {
        if (!socket.canReadLine()) {
            if (socket.bytesAvailable() <= maxLineBytes)
                return true;
            break;
        }
        // One byte more than the cap, so that a line past it is told from one at it.
        QByteArray line = socket.readLine(maxLineBytes + 2);
        if (!line.endsWith('\n'))
            break;
        line.chop(1);
        if (line.size() > maxLineBytes)
            break;
        onLine(line);
    }
    if (socket.bytesAvailable() == 0 && socket.state() != QLocalSocket::ConnectedState)
        return true;
    socket.abort();
    return false;
}
