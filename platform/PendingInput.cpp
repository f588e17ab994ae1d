// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform.h"

#include <QEventLoop>
#include <qpa/qwindowsysteminterface.h>

namespace Velmorin {

void deliverPendingInput()
{
    if (QWindowSystemInterface::windowSystemEventsQueued() > 0)
        QWindowSystemInterface::sendWindowSystemEvents(QEventLoop::AllEvents);
}

} // namespace Velmorin
