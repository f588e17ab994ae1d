// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;
struct QMetaObject;

namespace Velmorin::Accessibility {

// What assistive technology sees of the program: the faces of the sheet's own elements, made
// by one factory, and the order in which their events are reported (EventOrderFilter).
//
// The window's classes with a face of their own, told by the windows' library, which this one
// does not link: the factory matches an object against their meta-objects, so that each name
// is the compiler's. A class left out keeps the toolkit's faces.
struct WindowClasses {
    const QMetaObject *lineBox = nullptr;    // a text box of the sheet: a QLineEdit
    const QMetaObject *command = nullptr;    // a command: a QLabel, and Activatable
    const QMetaObject *counter = nullptr;    // a counter, met as the static text it shows
    const QMetaObject *mainWindow = nullptr; // the main window, met as a frame
};

// The toolkit makes an object's face once, the first time assistive technology asks for it,
// and keeps it: a widget made before the factory is installed keeps the toolkit's face for
// good. With a screen reader listening, a widget is asked for already as it is built (a
// label's caption set, a box's text set): install() comes before the first element is made.
// It may be called any number of times; it installs once, with the classes of the first call.
void install(const WindowClasses &classes);

// The face of object, asked as an object of class className (the toolkit asks once per
// class of the object's ancestry, the most derived first), or nullptr for the toolkit's own:
// only the window's classes installed and the spoken notice, asked as themselves, have faces
// here.
QAccessibleInterface *createFace(const QString &className, QObject *object);

} // namespace Velmorin::Accessibility
