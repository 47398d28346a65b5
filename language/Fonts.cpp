// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>
#include <thread>

#include "content/ResourceStore.h"

namespace {

// The system's font configuration, loaded on a thread of its own while the application object
// connects to the display; the first use of the fonts waits for it rather than loading it twice.
std::thread& configurationLoad()
{
    static std::thread load;
    return load;
}

void awaitConfigurationLoad()
{
    if (configurationLoad().joinable())
        configurationLoad().join();
}

struct BundledFamilies {
    QStringList designed;
    QStringList hangul;
    bool designedRegistered = false;
    bool hangulRegistered = false;
};

BundledFamilies& bundled()
{
    static BundledFamilies families;
    return families;
}

// Registers the font resources that are (or are not) the Korean font and adds their families
// to `families`; a resource that is no font is skipped.
void registerFonts(bool hangul, QStringList& families)
{
    awaitConfigurationLoad();
    for (const QString& name : ResourceStore::Names(QStringLiteral("FONTS"))) {
        if (name.contains(QLatin1String("HANGUL")) != hangul)
            continue;
        const std::optional<QByteArray> bytes = ResourceStore::Read(QStringLiteral("FONTS"), name);
        if (!bytes)
            continue;
        const int id = QFontDatabase::addApplicationFontFromData(*bytes);
        for (const QString& family : QFontDatabase::applicationFontFamilies(id))
            if (!families.contains(family))
                families << family;
    }
}

// The designed fonts first, then the Hangul font for the characters they lack.
void substitute()
{
    const BundledFamilies& families = bundled();
    const QString comic = QStringLiteral("Comic Sans MS");
    const QString tahoma = QStringLiteral("Tahoma");
    QFont::removeSubstitutions(comic);
    QFont::insertSubstitutions(comic, families.designed + families.hangul);
    QFont::removeSubstitutions(tahoma);
    QFont::insertSubstitutions(tahoma, QStringList { QStringLiteral("DejaVu Sans") } + families.hangul);
}

} // namespace

void startFontConfigurationLoad()
{
    if (!configurationLoad().joinable())
        configurationLoad() = std::thread([] { FcInit(); });
}

void RegisterBundledFonts()
{
    BundledFamilies& families = bundled();
    if (families.designedRegistered)
        return;
    families.designedRegistered = true;
    registerFonts(false, families.designed);
    substitute();
}

void RegisterHangulFont()
{
    BundledFamilies& families = bundled();
    if (families.hangulRegistered)
        return;
    families.hangulRegistered = true;
    registerFonts(true, families.hangul);
    substitute();
}
