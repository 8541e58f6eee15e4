/*
 * Lowers the process's own file-size limit around one callback, then puts back the limit and the
 * signal handler it found.
 */
#include "FileSizeLimit.h"

#include <csignal>
#include <sys/resource.h>

namespace OstraTest {

bool WithFileSizeLimit(long long bytes, const std::function<void()>& fn)
{
    struct rlimit saved {};
    if (getrlimit(RLIMIT_FSIZE, &saved) != 0)
        return false;
    struct rlimit lowered = saved;
    lowered.rlim_cur = static_cast<rlim_t>(bytes);
    // A soft limit cannot exceed the hard one, so such a request is refused before anything has
    // changed.
    if (saved.rlim_max != RLIM_INFINITY && lowered.rlim_cur > saved.rlim_max)
        return false;
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
    if (setrlimit(RLIMIT_FSIZE, &lowered) != 0) {
        std::signal(SIGXFSZ, previous);
        return false;
    }
    fn();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    return true;
}

} // namespace OstraTest
