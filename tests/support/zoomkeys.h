// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom keys as the keyboards of a school give them: each key stroke as
// Qt reports it, and what the window does with it, written out from the
// keyboards, apart from the window's own table.
#pragma once

#include <QKeyCombination>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <algorithm>

enum class ZoomKeyAction { ZoomIn, ZoomOut, Reset, Nothing };

struct ZoomKey
{
    const char *name;      // as a person would say it
    QKeyCombination keys;  // as Qt reports the stroke
    ZoomKeyAction action;

    // As QKeySequence writes it, the way placeprobe takes it.
    QString text() const { return QKeySequence(keys).toString(QKeySequence::PortableText); }
};

inline QList<ZoomKey> zoomKeys()
{
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    return {
        // Zooming in. A German, French or Nordic keyboard has a plus key of
        // its own; on US and UK ones plus is Shift+=, which some platforms
        // report as plus and others as the key unshifted.
        {"Ctrl+plus", QKeyCombination(ctrl, Qt::Key_Plus), ZoomKeyAction::ZoomIn},
        {"Ctrl+plus on the keypad", QKeyCombination(ctrl | keypad, Qt::Key_Plus), ZoomKeyAction::ZoomIn},
        {"Ctrl+Shift+=, as plus", QKeyCombination(ctrl | shift, Qt::Key_Plus), ZoomKeyAction::ZoomIn},
        {"Ctrl+Shift+=, as =", QKeyCombination(ctrl | shift, Qt::Key_Equal), ZoomKeyAction::ZoomIn},
        {"Ctrl+=", QKeyCombination(ctrl, Qt::Key_Equal), ZoomKeyAction::ZoomIn},
        // Zooming out.
        {"Ctrl+minus", QKeyCombination(ctrl, Qt::Key_Minus), ZoomKeyAction::ZoomOut},
        {"Ctrl+minus on the keypad", QKeyCombination(ctrl | keypad, Qt::Key_Minus), ZoomKeyAction::ZoomOut},
        // Back to the design. On a French keyboard the 0 is the à key,
        // shifted, which some platforms report as à and others as 0.
        {"Ctrl+0", QKeyCombination(ctrl, Qt::Key_0), ZoomKeyAction::Reset},
        {"Ctrl+0 on the keypad", QKeyCombination(ctrl | keypad, Qt::Key_0), ZoomKeyAction::Reset},
        {"Ctrl+à", QKeyCombination(ctrl, Qt::Key_Agrave), ZoomKeyAction::Reset},
        {"Ctrl+Shift+à, as à", QKeyCombination(ctrl | shift, Qt::Key_Agrave), ZoomKeyAction::Reset},
        {"Ctrl+Shift+à, as 0", QKeyCombination(ctrl | shift, Qt::Key_0), ZoomKeyAction::Reset},
        // Not zoom keys: without Ctrl, or with Alt as well (AltGr is
        // Ctrl+Alt on Windows).
        {"plus", QKeyCombination(Qt::NoModifier, Qt::Key_Plus), ZoomKeyAction::Nothing},
        {"plus on the keypad", QKeyCombination(keypad, Qt::Key_Plus), ZoomKeyAction::Nothing},
        {"Shift+à", QKeyCombination(shift, Qt::Key_Agrave), ZoomKeyAction::Nothing},
        {"0", QKeyCombination(Qt::NoModifier, Qt::Key_0), ZoomKeyAction::Nothing},
        {"Ctrl+Alt+plus", QKeyCombination(ctrl | alt, Qt::Key_Plus), ZoomKeyAction::Nothing},
        {"Ctrl+Alt+0", QKeyCombination(ctrl | alt, Qt::Key_0), ZoomKeyAction::Nothing},
        {"Alt+minus", QKeyCombination(alt, Qt::Key_Minus), ZoomKeyAction::Nothing},
    };
}

inline QList<ZoomKey> zoomKeys(ZoomKeyAction action)
{
    QList<ZoomKey> keys = zoomKeys();
    keys.erase(std::remove_if(keys.begin(), keys.end(), [action](const ZoomKey &key) { return key.action != action; }),
               keys.end());
    return keys;
}
