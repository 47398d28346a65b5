#pragma once
// Start-up of the program.

#include <QString>

// The text catalogue library beside the executable.
QString DefaultTextCatalogueLibrary();

// Start-up steps 1 to 8: shared texts, defaults, the three shared objects, the two settings
// and the interface texts. `catalogueLibrary` is the library file to load the catalogue from.
void InitialiseSharedState(const QString& catalogueLibrary = DefaultTextCatalogueLibrary());

// The whole start-up: shared state, then the main frame under the hourglass pointer.
void Main();
