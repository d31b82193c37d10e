// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogues.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <algorithm>

namespace Tavrin::Core {

namespace {

// The translators installed last, replaced when the language changes.
QPointer<QTranslator> qtCatalogue;
QPointer<QTranslator> ownCatalogue;

void replace(QPointer<QTranslator> &slot, QTranslator *next)
{
    if (slot) {
        QCoreApplication::removeTranslator(slot);
        delete slot;
    }
    slot = next;
    if (next)
        QCoreApplication::installTranslator(next);
}

// The source texts are English: a user who reads only English (or the C
// locale) needs no catalogue of ours, and looking for one costs some forty
// file lookups at every start and every command.
bool readsOnlyEnglish(const QLocale &locale)
{
    const QStringList languages = locale.uiLanguages();
    return std::all_of(languages.cbegin(), languages.cend(), [](const QString &language) {
        return language == u"C" || language == u"en" || language.startsWith(u"en-") || language.startsWith(u"en_");
    });
}

} // namespace

QStringList catalogueFolders(const QString &programDir)
{
    const QDir dir(programDir);
    return {QDir::cleanPath(dir.filePath(QStringLiteral("../share/tavrin/translations"))),
            QDir::cleanPath(dir.filePath(QStringLiteral("../translations")))};
}

bool installCatalogues(const QLocale &locale, const QStringList &folders)
{
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (!qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt;
        qt = nullptr;
    }
    replace(qtCatalogue, qt);

    if (readsOnlyEnglish(locale)) {
        replace(ownCatalogue, nullptr);
        return false;
    }
    auto *own = new QTranslator(QCoreApplication::instance());
    bool found = false;
    for (const QString &folder : folders) {
        if (own->load(locale, QStringLiteral("tavrin"), QStringLiteral("_"), folder)) {
            found = true;
            break;
        }
    }
    if (!found) {
        delete own;
        own = nullptr;
    }
    replace(ownCatalogue, own);
    return found;
}

} // namespace Tavrin::Core
