// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

namespace Velmorin {

class SpokenNotice;

// What assistive technology sees of a spoken notice: a notification named by its text.
class SpokenNoticeAccessible : public QAccessibleWidget {
public:
    explicit SpokenNoticeAccessible(SpokenNotice *notice);

    // Makes assistive technology use this class for every spoken notice.
    static void install();
};

} // namespace Velmorin
