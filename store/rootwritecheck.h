// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

namespace store {

// Root, running with a user's HOME (as under sudo), writes only where no other user can
// lead it elsewhere: through no symbolic link another user owns, into no file another user
// owns and into no folder another user owns or can write to. `place` is the path at fault.
class RootWriteCheck
{
public:
    bool allows(const QByteArray &folder, const QByteArray &path);

    QByteArray place;
    QByteArray why;

private:
    void refuse(const QByteArray &at, const QByteArray &what);
    bool followsOnlyRootsLinks(const QByteArray &path);
    bool writableByRootAlone(const QByteArray &folder);

    int m_linksFollowed = 0;
};

} // namespace store
