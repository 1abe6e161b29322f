// SPDX-License-Identifier: MIT
#pragma once

#include <QListWidget>

// A list box that, while it holds no line, paints a hint in its empty area. The hint is
// only drawn: it is no item, so it is not counted, stored or selectable.
class HintedList : public QListWidget
{
    Q_OBJECT

public:
    explicit HintedList(QWidget *parent = nullptr);

    void setHint(const QString &hint);
    QString hint() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_hint;
};
