// SPDX-License-Identifier: MIT
#include "store/rootwritecheck.h"

#include "store/posixfile.h"

#include <cstdlib>
#include <limits.h>
#include <sys/stat.h>

namespace store {

namespace {

// Symbolic links followed on the way to the settings file before it counts as a loop.
constexpr int kMostLinksFollowed = 40;

// The folder a write would be made in: the folder itself, or the one it would be made in.
QByteArray nearestExisting(QByteArray folder)
{
    struct stat info;
    while (
        ::stat(folder.constData(), &info) != 0 && errno == ENOENT && folder != "/" && folder != ".")
        folder = folderOf(folder);
    return folder;
}

} // namespace

bool RootWriteCheck::allows(const QByteArray &folder, const QByteArray &path)
{
    if (!followsOnlyRootsLinks(path))
        return false;
    if (!writableByRootAlone(nearestExisting(folder)))
        return false;
    struct stat info;
    if (::stat(path.constData(), &info) != 0)
        return true; // nothing to replace; the write's own checks say what is missing
    if (info.st_uid != 0) {
        refuse(path, "is a file that another user owns");
        return false;
    }
    char resolved[PATH_MAX + 1] = {};
    return !::realpath(path.constData(), resolved)
        || writableByRootAlone(folderOf(QByteArray(resolved)));
}

void RootWriteCheck::refuse(const QByteArray &at, const QByteArray &what)
{
    place = at;
    why = what + ", which root does not write through";
}

// Every symbolic link on the path, and on the paths they lead to, belongs to root.
bool RootWriteCheck::followsOnlyRootsLinks(const QByteArray &path)
{
    for (qsizetype end = path.indexOf('/', 1);; end = path.indexOf('/', end + 1)) {
        const QByteArray part = end == -1 ? path : path.left(end);
        struct stat info;
        if (part.isEmpty() || part.endsWith('/')) {
            // a doubled slash: the same folder again
        } else if (::lstat(part.constData(), &info) != 0) {
            return true; // nothing further to follow
        } else if (S_ISLNK(info.st_mode)) {
            if (info.st_uid != 0) {
                refuse(part, "is a symbolic link that another user owns");
                return false;
            }
            if (++m_linksFollowed > kMostLinksFollowed) {
                refuse(part, systemError(ELOOP));
                return false;
            }
            const QByteArray text = linkText(part);
            if (!followsOnlyRootsLinks(text.startsWith('/') ? text : folderOf(part) + '/' + text))
                return false;
        }
        if (end == -1)
            return true;
    }
}

bool RootWriteCheck::writableByRootAlone(const QByteArray &folder)
{
    struct stat info;
    if (::stat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return true; // the write fails on its own, and says why
    if (info.st_uid != 0) {
        refuse(folder, "is a folder that another user owns");
        return false;
    }
    if (info.st_mode & (S_IWGRP | S_IWOTH)) {
        refuse(folder, "is a folder that other users can write to");
        return false;
    }
    return true;
}

} // namespace store
