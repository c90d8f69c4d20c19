// SPDX-License-Identifier: GPL-3.0-or-later
// How a screen reader sees the widgets of one of the layer's classes: the
// interface a class gives them, chosen by the class's name, so that a
// window or a cell is not seen as a plain, nameless widget.
#pragma once

#include <QAccessible>

#include <functional>

class QWidget;

namespace AccessibleClass {

using Maker = std::function<QAccessibleInterface *(QWidget *widget)>;

// From now on, widgets of the named class, or of a class derived from it,
// are seen through the interface that make builds. Call it in the class's
// constructor, before anything asks for the interface; again is harmless.
void describe(const char *className, Maker make);

// The common case: a plain widget in the given role.
void describeRole(const char *className, QAccessible::Role role);

} // namespace AccessibleClass
