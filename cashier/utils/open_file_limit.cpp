/*
 * Reads and raises the process's soft RLIMIT_NOFILE through the POSIX resource calls.
 */
#include "utils/open_file_limit.h"

#include <limits>

#include <sys/resource.h>

qint64 OpenFileLimit::soft()
{
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::numeric_limits<qint64>::max();
    return qint64(limit.rlim_cur);
}

qint64 OpenFileLimit::raiseToHard()
{
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_max != RLIM_INFINITY && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    // Read again because setrlimit may fail; the result is then the old limit, still in force.
    return soft();
}
