// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenNoticeAccessible.h"

#include "SpokenNotice.h"

namespace Velmorin {

namespace {

QAccessibleInterface *createForSpokenNotice(const QString &className, QObject *object)
{
    auto *notice = qobject_cast<SpokenNotice *>(object);
    if (!notice || className != QLatin1String(SpokenNotice::staticMetaObject.className()))
        return nullptr;
    return new SpokenNoticeAccessible(notice);
}

} // namespace

SpokenNoticeAccessible::SpokenNoticeAccessible(SpokenNotice *notice)
    : QAccessibleWidget(notice, QAccessible::Notification)
{
}

void SpokenNoticeAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(createForSpokenNotice);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace Velmorin
