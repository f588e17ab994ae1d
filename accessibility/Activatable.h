// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Velmorin {

// An element that assistive technology may press, as the mouse clicks it: the faces here act
// on an element through this, without knowing the window's classes.
class Activatable {
public:
    virtual ~Activatable() = default;

    // A press that comes from assistive technology rather than the mouse.
    virtual void activate() = 0;
};

} // namespace Velmorin
