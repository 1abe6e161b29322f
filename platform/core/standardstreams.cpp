// SPDX-License-Identifier: MIT
#include "platform/core/standardstreams.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

bool takeClosedStandardStream(int stream)
{
    if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF)
        return false;
    const int null = ::open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    // open() takes the lowest free number, often the stream's own; closing it then would undo the
    // work.
    if (null >= 0 && null != stream) {
        ::dup2(null, stream);
        ::close(null);
    }
    return true;
}
