#pragma once

// A full disk, for the tests of what the program does when its files cannot be written.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

// A tmpfs of a few pages mounted over a folder, seen by this process only (its own mount
// namespace, so nothing is left mounted when the process ends). Needs the right to mount (root in
// a container that allows it); `error` says why not otherwise.
class SmallDisk {
public:
    SmallDisk(const QString &folder, int sizeKb) : _folder(QFile::encodeName(folder))
    {
        if (::unshare(CLONE_NEWNS) != 0) {
            error = QStringLiteral("unshare(CLONE_NEWNS): ") + QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            error = QStringLiteral("making the mounts private: ") + QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(sizeKb) + "k,mode=0700";
        if (::mount("tmpfs", _folder.constData(), "tmpfs", 0, options.constData()) != 0) {
            error = QStringLiteral("mounting a tmpfs: ") + QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        _mounted = true;
    }
    ~SmallDisk()
    {
        if (_mounted)
            ::umount2(_folder.constData(), MNT_DETACH);
    }
    bool mounted() const { return _mounted; }

    // Writes a filler file until the disk refuses more.
    void fill()
    {
        const QByteArray path = _folder + "/filler";
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        // What is left of a page goes too.
        while (::write(fd, "x", 1) > 0) {
        }
        ::close(fd);
    }
    void release() { ::unlink((_folder + "/filler").constData()); }

    QString error;

private:
    QByteArray _folder;
    bool _mounted = false;
};
