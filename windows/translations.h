// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

class QTranslator;

// Where the program's own translations are embedded: ":/i18n/vantrel_de.qm".
QString embeddedTranslation(const QString& language);

// Loads into `translator` the first of the locale's languages (in the user's
// order of preference) that the program is translated into; false if none.
bool loadProgramTranslation(QTranslator& translator, const QLocale& locale);

// Installs, for the locale's languages, Qt's own texts (the standard buttons
// and dialogs) and the program's, and routes the core's message templates
// through them.  Without a translation the English texts stay.
void installTranslations(const QLocale& locale = QLocale::system());
