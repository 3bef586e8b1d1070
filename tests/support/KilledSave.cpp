#include "KilledSave.h"

#include "FileSave.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Stops the save at the sync of its copy, all of it written.
class KilledAtSync : public FileSave::Steps {
public:
    bool sync(QFile& /*copy*/) const override {
        ::raise(SIGKILL);
        return false;
    }
};

} // namespace

bool killedSave(const QString& path, const QByteArray& bytes) {
    const pid_t child = ::fork();
    if (child == 0) {
        FileSave::replace(path, bytes, KilledAtSync());
        ::_exit(0); // never reached: the save was not killed
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGKILL;
}
