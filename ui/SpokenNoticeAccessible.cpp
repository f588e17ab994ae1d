// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenNoticeAccessible.h"

#include "AccessibleFace.h"
#include "SpokenNotice.h"

namespace Velmorin {

namespace {

QAccessibleInterface *faceOf(SpokenNotice *notice)
{
    return new SpokenNoticeAccessible(notice);
}

} // namespace

SpokenNoticeAccessible::SpokenNoticeAccessible(SpokenNotice *notice)
    : QAccessibleWidget(notice, QAccessible::Notification)
{
}

void SpokenNoticeAccessible::install()
{
    installAccessibleFace<SpokenNotice, faceOf>();
}

} // namespace Velmorin
