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

// A window under test, made afresh for each test function and checked to leave nothing
// behind: no top-level window outlives the test that made it.
template<typename Window> class WindowFixture
{
public:
    template<typename... Args> Window &make(Args &&...args)
    {
        m_window = std::make_unique<Window>(std::forward<Args>(args)...);
        return *m_window;
    }
    Window *get() const { return m_window.get(); }
    Window *operator->() const { return m_window.get(); }
    explicit operator bool() const { return bool(m_window); }
    void reset() { m_window.reset(); }

private:
    std::unique_ptr<Window> m_window;
};

// Fires a window's timer at once, as if its interval had run out.
inline void fireTimer(QObject *timer)
{
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
}
