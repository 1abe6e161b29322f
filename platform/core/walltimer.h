// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QObject>

class QSocketNotifier;

// Rings once at a moment of the wall clock, however the system sleeps or its clock is set
// in between, with nothing running until then.
class WallTimer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Rings at `moment` (at once when it has passed); replaces the moment set before.
    virtual void ringAt(const QDateTime &moment) = 0;
    virtual void stop() = 0;

signals:
    void rang();
    // The system's clock was set: a moment worked out before may be the wrong one now.
    void clockSet();
};

// A timerfd on CLOCK_REALTIME, read when the kernel says it rang or the clock was set.
class SystemWallTimer : public WallTimer
{
    Q_OBJECT

public:
    explicit SystemWallTimer(QObject *parent = nullptr);
    ~SystemWallTimer() override;

    // Whether the timer could be made; without it the timer never rings.
    bool isValid() const { return m_fd >= 0; }

    void ringAt(const QDateTime &moment) override;
    void stop() override;

private:
    void readExpiry();
    bool arm(qint64 msecsSinceEpoch);

    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
};
