// SPDX-License-Identifier: MIT
#include "store/settingsfolder.h"

#include "store/posixfile.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace store {

namespace {

// Works out the folder for settings from the environment, with the passwd entry of the real user
// as fallback, and creates it on request. Relative paths in the variables are ignored, and an
// empty result means no folder was found, which callers must check before building a path on it.
QByteArray passwdHome()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    QByteArray buffer(size > 0 ? size : 16384, Qt::Uninitialized);
    struct passwd entry;
    struct passwd *found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), size_t(buffer.size()), &found) != 0
        || !found || !found->pw_dir)
        return {};
    return QByteArray(found->pw_dir);
}

} // namespace

QByteArray homeFolder()
{
    const QByteArray home = qgetenv("HOME");
    return home.startsWith('/') ? home : passwdHome();
}

QByteArray defaultSettingsFolder()
{
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    if (configHome.startsWith('/'))
        return configHome;
    const QByteArray home = homeFolder();
    if (home.isEmpty())
        return {};
    return home + (home.endsWith('/') ? ".config" : "/.config");
}

bool makeSettingsFolder(const QByteArray &folder, QByteArray &why)
{
    struct stat info;
    if (::stat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode))
        return true;
    // For "/home/u/.config" this tries "/home", then "/home/u", then the whole path, where slash
    // is -1.
    for (qsizetype slash = folder.indexOf('/', 1); slash != -1 || !folder.isEmpty();
         slash = folder.indexOf('/', slash + 1)) {
        const QByteArray part = slash == -1 ? folder : folder.left(slash);
        // EEXIST is the normal case for parents, and also covers another process making the folder
        // first.
        if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST) {
            why = "cannot make the folder " + part + ": " + systemError();
            return false;
        }
        if (slash == -1)
            break;
    }
    // EEXIST is also what a plain file gives, so the result is checked.
    if (::stat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        why = "is not a folder";
        return false;
    }
    return true;
}

} // namespace store
