#pragma once
// Shared run-time state of the program, and start-up.

#include <QString>

#include "app/RunOptions.h"

class clsREGISTRY;
class clsPRGTXT;
class clsLIBTEXT;

inline QString WordVariant = QStringLiteral("AMERICAN");
inline QString HelpLanguage = QStringLiteral("ENGLISH");
inline clsREGISTRY* SettingsStore = nullptr;
inline clsPRGTXT* TextCatalogue = nullptr;
inline clsLIBTEXT* TextHelper = nullptr;
inline QString InterfaceTexts;
inline qint32 CurrentWordCount = 0;
inline QString SubjectTitle;
inline QString SubjectKey;
inline bool PlayAgain = false;

// Root key handle of the per-user settings hive, as the callers pass it.
inline const QString HKEY_CURRENT_USER = QStringLiteral("-2147483647");

// Key under which the two remembered choices are stored.
QString SettingsKeyPath();

// The text catalogue library beside the executable.
QString DefaultTextCatalogueLibrary();

// Start-up steps 1 to 8: shared texts, defaults, the three shared objects, the two settings
// and the interface texts. `catalogueLibrary` is the library file to load the catalogue from.
void InitialiseSharedState(const QString& catalogueLibrary = DefaultTextCatalogueLibrary());

// Start-up steps 1 to 8 read the system-wide defaults (Pellaro/defaults.json in the XDG system
// configuration folders) before the learner's settings, which win over them.

// The whole start-up: the run's options (`commandLine` added to the system-wide defaults), the
// shared state, then the main frame under the hourglass pointer.
void Main(const RunOptions& commandLine = {});
