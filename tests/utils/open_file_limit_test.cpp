#include "utils/open_file_limit.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

// The start raises the descriptor limit as far as the system allows; a process that starts with
// the usual 1,024 gets the hard limit.
TEST(OpenFileLimit, TheSoftLimitIsRaisedToTheHardLimit)
{
    struct rlimit limit {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    if (limit.rlim_max == RLIM_INFINITY || limit.rlim_max <= 1024)
        GTEST_SKIP() << "the hard limit leaves nothing to raise here";
    limit.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
    EXPECT_EQ(OpenFileLimit::soft(), 1024);
    EXPECT_EQ(OpenFileLimit::raiseToHard(), qint64(limit.rlim_max));
    EXPECT_EQ(OpenFileLimit::soft(), qint64(limit.rlim_max));
}
