// SPDX-License-Identifier: GPL-3.0-or-later
// A self-sizing label: it grows or shrinks from its top-left corner.
#include "platform/label.h"

Label::Label(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
}

void Label::setCaption(const QString &caption)
{
    setText(caption);
    adjustSize();
}
