// SPDX-License-Identifier: GPL-3.0-or-later
// Who the program is to the desktop: the name of its menu entry and its icon.
#pragma once

// The menu entry's name, which a Wayland compositor takes as the window's
// application id to show the entry's icon and group the window with it,
// and the program's icon; called once the application object exists.
void setProgramIdentity();
