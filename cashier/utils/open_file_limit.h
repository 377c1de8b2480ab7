#pragma once

#include <QtGlobal>

// The process's limit of open descriptors (files, sockets, pipes). A shop's network can open
// connections faster than a register closes them; the program raises its own limit as far as
// the system lets it and keeps a part of it for its own work.
class OpenFileLimit {
public:
    // Raises the soft limit to the hard limit where the system allows it (a hard limit that is
    // unlimited is left alone, as the kernel caps it anyway). The soft limit in force afterwards.
    static qint64 raiseToHard();
    // The soft limit now; a very large number when it is unlimited.
    static qint64 soft();
};
