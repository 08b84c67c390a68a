// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations.h"

#include "core/translatable.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

std::string translatedTemplate(const char* context, const char* english)
{
    return QCoreApplication::translate(context, english).toStdString();
}

}  // namespace

QString embeddedTranslation(const QString& language)
{
    return QStringLiteral(":/i18n/vantrel_%1.qm").arg(language);
}

bool loadProgramTranslation(QTranslator& translator, const QLocale& locale)
{
    // QTranslator tries each of uiLanguages() ("de-DE", then "de"...) in turn.
    return translator.load(locale, QStringLiteral("vantrel"), QStringLiteral("_"), QStringLiteral(":/i18n"));
}

void installTranslations(const QLocale& locale)
{
    // Owned by the application: they live as long as it does.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    }
    auto* own = new QTranslator(QCoreApplication::instance());
    if (loadProgramTranslation(*own, locale)) {
        QCoreApplication::installTranslator(own);
    }
    setTranslationHook(&translatedTemplate);
}
