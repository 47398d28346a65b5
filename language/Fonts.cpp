// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <algorithm>
#include <fontconfig/fontconfig.h>
#include <thread>

#include "content/ResourceStore.h"
#include "core/HelpLanguages.h"

namespace {

// The system's font configuration, loaded on a thread of its own while the application object
// connects to the display; the first use of the fonts waits for it rather than loading it twice.
std::thread& configurationLoad()
{
    static std::thread load;
    return load;
}

// The system's configuration and fonts, as the library's own start-up loads them, but without
// reading every available configuration file's description for listing tools, some two fifths of
// that start-up. Anything unexpected leaves it to the library's own start-up.
void loadConfiguration()
{
    FcConfig* config = FcConfigCreate();
    if (config && FcConfigParseAndLoad(config, nullptr, FcTrue) && FcConfigBuildFonts(config))
        FcConfigSetCurrent(config);
    if (config)
        FcConfigDestroy(config);
    FcInit();
}

void awaitConfigurationLoad()
{
    if (configurationLoad().joinable())
        configurationLoad().join();
}

struct BundledFamilies {
    QStringList designed;
    QHash<QString, QStringList> byResource; // language fonts registered so far
    QStringList languageOrder; // their families, the language in use first
    bool designedRegistered = false;
};

// What the program has registered in the application's font database, which is one for the
// process.
BundledFamilies& bundled()
{
    static BundledFamilies families;
    return families;
}

bool isLanguageFont(const QString& resource)
{
    return std::any_of(kHelpLanguages.begin(), kHelpLanguages.end(),
        [&resource](const HelpLanguageInfo& l) { return resource == QLatin1String(l.fontResource); });
}

// The families of one FONTS resource, registered; none when it is no font.
QStringList registerResource(const QString& name)
{
    awaitConfigurationLoad();
    const std::optional<QByteArray> bytes = ResourceStore::read(QStringLiteral("FONTS"), name);
    if (!bytes)
        return {};
    return QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(*bytes));
}

// The designed fonts first, then the language fonts for the characters they lack.
void substitute()
{
    const BundledFamilies& families = bundled();
    const QString comic = QStringLiteral("Comic Sans MS");
    const QString tahoma = QStringLiteral("Tahoma");
    QFont::removeSubstitutions(comic);
    QFont::insertSubstitutions(comic, families.designed + families.languageOrder);
    QFont::removeSubstitutions(tahoma);
    QFont::insertSubstitutions(tahoma, QStringList { QStringLiteral("DejaVu Sans") } + families.languageOrder);
}

} // namespace

void startFontConfigurationLoad()
{
    if (!configurationLoad().joinable())
        configurationLoad() = std::thread(loadConfiguration);
}

void registerBundledFonts()
{
    BundledFamilies& families = bundled();
    if (families.designedRegistered)
        return;
    families.designedRegistered = true;
    for (const QString& name : ResourceStore::names(QStringLiteral("FONTS")))
        if (!isLanguageFont(name))
            for (const QString& family : registerResource(name))
                if (!families.designed.contains(family))
                    families.designed << family;
    substitute();
}

QStringList languageFontFamilies(const HelpLanguageInfo& language)
{
    const QString resource = QLatin1String(language.fontResource);
    if (resource.isEmpty())
        return {};
    BundledFamilies& families = bundled();
    auto found = families.byResource.find(resource);
    if (found == families.byResource.end()) {
        found = families.byResource.insert(resource, registerResource(resource));
        for (const QString& family : *found)
            if (!families.languageOrder.contains(family))
                families.languageOrder << family;
        substitute();
    }
    return *found;
}

void registerLanguageFont(const HelpLanguageInfo& language)
{
    const QStringList families = languageFontFamilies(language);
    QStringList& order = bundled().languageOrder;
    if (families.isEmpty() || order.mid(0, families.size()) == families)
        return;
    for (const QString& family : families)
        order.removeAll(family);
    order = families + order;
    substitute();
}
