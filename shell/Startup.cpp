// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Startup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPluginLoader>
#include <memory>

#include "TranslatedCatalogue.h"
#include "clsPRGTXT.h"
#include "content/Sounds.h"
#include "controls/FirstFrame.h"
#include "core/Preferences.h"
#include "core/clsREGISTRY.h"
#include "core/modLIBTEXT.h"
#include "core/modPROGMAIN.h"
#include "language/clsLIBTEXT.h"
#include "language/modPELLAROLANG.h"
#include "shell/CommandLine.h"
#include "shell/Hourglass.h"
#include "shell/SystemDefaults.h"
#include "shell/frmMAINMENU.h"
#include "shell/mdiPROGMAIN.h"

QString defaultTextCatalogueLibrary()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/libquortext.so");
}

namespace {

// The objects that start-up makes and the shared state points at, owned here for the whole run
// (a new start-up, as the tests make, replaces them).
struct RunObjects {
    std::unique_ptr<clsREGISTRY> settingsStore;
    // The catalogue object lives as long as its library stays loaded: for the whole run.
    std::unique_ptr<QPluginLoader> catalogueLoader;
    clsLIBTEXT textHelper;
};

RunObjects& runObjects()
{
    static RunObjects objects;
    return objects;
}

// Its translated languages are a second interface of the same object.
void createTextCatalogue(const QString& library)
{
    std::unique_ptr<QPluginLoader>& loader = runObjects().catalogueLoader;
    loader.reset();
    loader = std::make_unique<QPluginLoader>(library);
    QObject* instance = loader->instance();
    TextCatalogue = instance ? qobject_cast<clsPRGTXT*>(instance) : nullptr;
    TextTranslations = instance ? qobject_cast<TranslatedCatalogue*>(instance) : nullptr;
}

} // namespace

void initialiseSharedState(const QString& catalogueLibrary)
{
    initialiseSharedState(catalogueLibrary, readSystemDefaults());
}

void initialiseSharedState(const QString& catalogueLibrary, const SystemDefaults& defaults, const QString& runLanguage)
{
    SharedTextInit();
    WordVariant = Preferences::storedValue(Preferences::kDefaultWordSet);
    HelpLanguage = Preferences::storedValue(Preferences::kDefaultInterfaceLanguage);
    // A school's defaults stand in for the built-in ones; the learner's stored choices still win.
    if (!defaults.wordVariant.isEmpty())
        WordVariant = defaults.wordVariant;
    if (!defaults.helpLanguage.isEmpty())
        HelpLanguage = defaults.helpLanguage;
    // ...and, with nothing stored, the texts follow them too.
    setHelpLanguageFallback(defaults.helpLanguage);
    setHelpLanguageForRun(runLanguage);
    InterfaceTexts.clear();
    std::unique_ptr<clsREGISTRY>& store = runObjects().settingsStore;
    store.reset();
    store = std::make_unique<clsREGISTRY>();
    SettingsStore = store.get();
    createTextCatalogue(catalogueLibrary);
    TextHelper = &runObjects().textHelper;
    const Preferences preferences(*SettingsStore);
    WordVariant = preferences.wordVariant(WordVariant);
    HelpLanguage = preferences.helpLanguage(HelpLanguage);
    // A language given on the command line holds for this run, whatever is stored.
    if (!runLanguage.isEmpty())
        HelpLanguage = runLanguage;
    LoadLanguage(HelpLanguage);
}

void Main(const RunOptions& commandLine)
{
    // The menu comes first: its pictures are decoded on a thread of their own while the shared
    // state and the frame are made.
    decodeAhead(frmMAINMENU::firstFramePictures());
    const SystemDefaults defaults = readSystemDefaults();
    currentRunOptions() = combinedRunOptions(commandLine, defaults.options);
    setSoundsMuted(currentRunOptions().mute);
    initialiseSharedState(defaultTextCatalogueLibrary(), defaults, currentRunOptions().helpLanguage);
    QApplication::setOverrideCursor(hourglassCursor(qApp->devicePixelRatio()));
    holdForFirstFrame();
    auto* frame = new mdiPROGMAIN();
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->load();
    QApplication::restoreOverrideCursor();
}
