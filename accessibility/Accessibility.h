// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace Velmorin::Accessibility {

// What assistive technology sees of the program: the faces of the sheet's own elements, made
// by one factory, and the order in which their events are reported (EventOrderFilter).
//
// The toolkit makes an object's face once, the first time assistive technology asks for it,
// and keeps it: a widget made before the factory is installed keeps the toolkit's face for
// good. With a screen reader listening, a widget is asked for already as it is built (a
// label's caption set, a box's text set): install() comes before the first element is made.
// It may be called any number of times; it installs once.
void install();

// The face of object, asked as an object of class className (the toolkit asks once per
// class of the object's ancestry, the most derived first), or nullptr for the toolkit's own:
// only the sheet's own classes, named as the toolkit names them, have faces here.
QAccessibleInterface *createFace(const QString &className, QObject *object);

} // namespace Velmorin::Accessibility
