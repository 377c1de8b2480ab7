#pragma once

#include <QByteArray>
#include <QLocalSocket>

#include <functional>

// The whole lines a local peer has sent, each handed to `onLine` without its end. A peer whose
// line (ended or not yet) grows past `maxLineBytes` is cut off: the socket is aborted and what it
// sent is dropped, so a peer that never ends its line cannot fill the memory. False when it was.
bool readBoundedLines(QLocalSocket &socket, qint64 maxLineBytes, const std::function<void(const QByteArray &)> &onLine);
