#pragma once

#include <QByteArray>
#include <QString>

// A pseudo-terminal pair standing in for a serial device: the program opens the slave path as its
// port, the test plays the device on the master side (writes what a scale sends, reads what the
// program sends to a display). Closing the master makes the device vanish.
class PtyPair {
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair &) = delete;
    PtyPair &operator=(const PtyPair &) = delete;

    bool isValid() const { return _master >= 0; }
    QString slavePath() const { return _slavePath; }
    // Writes bytes as the device.
    bool write(const QByteArray &bytes);
    // Writes as many of `bytes` as the terminal takes now (it holds a few KiB until the program
    // reads); how many, or -1 on an error.
    qsizetype writeSome(const QByteArray &bytes);
    // Everything the program has written so far (does not wait).
    QByteArray readAvailable();
    void closeMaster();

private:
    int _master = -1;
    int _slave = -1;
    QString _slavePath;
};
