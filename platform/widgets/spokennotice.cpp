// SPDX-License-Identifier: MIT
#include "platform/widgets/spokennotice.h"

#include "platform/widgets/accessiblerole.h"

SpokenNotice::SpokenNotice(QWidget *parent)
    : QWidget(parent)
{
    setAccessibleRole(this, QAccessible::Notification);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
}

void SpokenNotice::tell(const QString &line)
{
    setAccessibleName(line);
    // Readers speak a notification as it is shown.
    hide();
    show();
}
