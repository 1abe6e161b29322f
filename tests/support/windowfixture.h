// SPDX-License-Identifier: MIT
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QTest>

// The child of `parent` with the given object name and type, or null.
template<typename T> T *findNamed(const QObject *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// Points `into` at the child of `parent` named `name`; when there is none of that type the
// test is marked failed with the name, and false returned, so a caller can QVERIFY it.
template<typename T> [[nodiscard]] bool bindChild(const QObject *parent, const char *name, T *&into)
{
    into = findNamed<T>(parent, name);
    return QTest::qVerify(into != nullptr, "bindChild",
        qPrintable(QStringLiteral("no %1 named %2")
                       .arg(QLatin1String(T::staticMetaObject.className()), QLatin1String(name))),
        __FILE__, __LINE__);
}

// Declares `variable` as the child of `parent` named `name`, and fails the test at once when
// there is none of that type: a missing control reads as a failure, never as a crash.
#define KELVARA_CHILD(variable, Type, parent, name)                                                \
    auto *variable = findNamed<Type>((parent), name);                                              \
    QVERIFY2(variable, "no " #Type " named " name)

// Fires a window's timer at once, as if its interval had run out.
inline void fireTimer(QObject *timer)
{
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
}
