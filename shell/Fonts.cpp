/*
 * Loads each readable FONTS resource into Qt's font database, sorts the families it provides into
 * two lists and registers these as substitutes for two font names.
 */
#include "shell/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include "content/ResourceStore.h"

void RegisterBundledFonts()
{
    QStringList comic;
    QStringList others;
    for (const QString& name : ResourceStore::Names(QStringLiteral("FONTS"))) {
        const std::optional<QByteArray> bytes = ResourceStore::Read(QStringLiteral("FONTS"), name);
        if (!bytes)
            continue;
        const int id = QFontDatabase::addApplicationFontFromData(*bytes);
        // A font that Qt cannot load has id -1 and no families, so it adds nothing.
        for (const QString& family : QFontDatabase::applicationFontFamilies(id)) {
            // "Comic Neue" goes into comic; a family without "Comic" goes into others, which both
            // substitutions use.
            QStringList& list = family.contains(QLatin1String("Comic"), Qt::CaseInsensitive) ? comic : others;
            if (!list.contains(family))
                list << family;
        }
    }
    // The designed fonts first, then the Hangul font for the characters they lack.
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"), comic + others);
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), QStringList{QStringLiteral("DejaVu Sans")} + others);
}
