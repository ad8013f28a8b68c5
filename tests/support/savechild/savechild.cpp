// Saves a show, a .vtx file or the settings file, to be killed while it
// does so:
//
//   brennick_savechild once <show|vtx|settings> <data folder> <file> [limit]
//       saves the large version once. With a limit, the first write of any
//       file past that many bytes kills the program (SIGXFSZ), at a point
//       the test chooses. Exits 0 when saved, 1 when the save failed.
//   brennick_savechild loop <show|vtx> <data folder> <file>
//       prints "ready" and saves the large and the small version in turn
//       until it is killed.
//
// The permissions of the file and its folder apply also when the tests run
// as root; exits 77 when they cannot be made to.
#include <QCoreApplication>
#include <QStringList>

#include <sys/resource.h>

#include <csignal>
#include <cstdio>

#include "configmanager.h"
#include "enforcedpermissions.h"
#include "savecontent.h"
#include "testenvironment.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    ApplyApplicationIdentity();
    const QStringList args = app.arguments();
    if (args.size() < 5)
        return 2;
    const QString mode = args[1];
    const QString kind = args[2];
    ConfigManager manager;
    manager.configFolder = args[3];
    const QString path = args[4];

    EnforcedPermissions permissions;
    if (!permissions.IsActive())
        return 77;

    auto save = [&](bool large) {
        if (kind == QLatin1String("show"))
            return manager.SaveShow(path, SaveTestShow(large));
        if (kind == QLatin1String("vtx"))
            return manager.SaveVtx(path, SaveTestVtx(large));
        return manager.SaveConfig(SaveTestSettings());
    };

    if (mode == QLatin1String("once")) {
        if (args.size() > 5) {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limit{};
            if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
                return 2;
            limit.rlim_cur = args[5].toULongLong();
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return 2;
        }
        return save(true) ? 0 : 1;
    }
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (bool large = true;; large = !large)
        save(large);
}
