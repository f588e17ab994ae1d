// SPDX-License-Identifier: GPL-3.0-or-later
#include "TurkishTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace Velmorin {

using namespace Qt::StringLiterals;

void installTurkishTranslation(QCoreApplication &application)
{
    auto *translator = new QTranslator(&application);
    if (translator->load(QLocale(QLocale::Turkish, QLocale::Turkey), u"qtbase"_s, u"_"_s,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(translator);
    else
        delete translator; // without the translation package the toolkit stays in English
}

} // namespace Velmorin
