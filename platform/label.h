// SPDX-License-Identifier: GPL-3.0-or-later
// A line of text that sizes itself to its caption, left-aligned.
#pragma once

#include <QLabel>

class Label : public QLabel
{
    Q_OBJECT

public:
    explicit Label(QWidget *parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString &caption);

    // A transparent label lets what lies under it show through.
    void setTransparent(bool transparent) { setAutoFillBackground(!transparent); }
};
