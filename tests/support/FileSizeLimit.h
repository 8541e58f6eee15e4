#ifndef OSTRA_TEST_FILESIZELIMIT_H
#define OSTRA_TEST_FILESIZELIMIT_H

#include <functional>

namespace OstraTest {

// Runs fn with the soft file-size limit (RLIMIT_FSIZE) lowered to `bytes`
// and SIGXFSZ ignored, so writes past it fail short instead of killing the
// process; both are restored at once. Nothing may print meanwhile: the test's
// own output files are limited too. False when the limit could not be set.
bool WithFileSizeLimit(long long bytes, const std::function<void()>& fn);

} // namespace OstraTest

#endif // OSTRA_TEST_FILESIZELIMIT_H
