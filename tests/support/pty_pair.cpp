/*
 * Opens a pseudo-terminal and moves raw bytes through its master end without blocking. The
 * constructor sets up both descriptors, and a master of -1 marks a pair that failed to open or was
 * closed, which the transfer methods check first.
 */
#include "pty_pair.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

PtyPair::PtyPair()
{
    char name[256] = {};
    if (::openpty(&_master, &_slave, name, nullptr, nullptr) != 0) {
        // Leaves isValid() false and the destructor with nothing to close.
        _master = _slave = -1;
        return;
    }
    // Raw mode passes bytes unchanged: no echo back to the master, no line buffering, no newline
    // translation.
    termios raw{};
    ::tcgetattr(_slave, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(_slave, TCSANOW, &raw);
    ::fcntl(_master, F_SETFL, ::fcntl(_master, F_GETFL) | O_NONBLOCK);
    _slavePath = QString::fromLocal8Bit(name);
    // The test's own slave descriptor is kept open: without it the pair would report a hang-up
    // to the master between the program's opens.
}

PtyPair::~PtyPair()
{
    closeMaster();
    if (_slave >= 0)
        ::close(_slave);
}

// True only if every byte was taken. A full terminal queue counts as failure here, and bytes
// accepted before it stay sent.
bool PtyPair::write(const QByteArray &bytes)
{
    if (_master < 0)
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

qsizetype PtyPair::writeSome(const QByteArray &bytes)
{
    if (_master < 0)
        return -1;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        // A full queue ends the loop normally, so the count so far is returned, possibly 0.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        if (n <= 0)
            return -1;
        done += n;
    }
    return done;
}

QByteArray PtyPair::readAvailable()
{
    QByteArray out;
    if (_master < 0)
        return out;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(_master, buffer, sizeof buffer);
        if (n > 0) {
            out.append(buffer, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // Reached when nothing is waiting, at end of file or on an error; the caller gets what was
        // read until then.
        break;
    }
    return out;
}

void PtyPair::closeMaster()
{
    if (_master >= 0)
        ::close(_master);
    // Makes a second call, or the destructor after it, harmless to a descriptor number reused
    // meanwhile.
    _master = -1;
}
