#include "utils/bounded_lines.h"

bool readBoundedLines(QLocalSocket &socket, qint64 maxLineBytes, const std::function<void(const QByteArray &)> &onLine)
{
    while (socket.canReadLine()) {
        // Up to the cap, its end and one byte more, so that a line past the cap is told from one at it.
        QByteArray line = socket.readLine(maxLineBytes + 2);
        if (!line.endsWith('\n') || line.size() - 1 > maxLineBytes) {
            socket.abort();
            return false;
        }
        line.chop(1);
        onLine(line);
    }
    // What waits for its end may not pass the cap either.
    if (socket.bytesAvailable() > maxLineBytes) {
        socket.abort();
        return false;
    }
    return true;
}
