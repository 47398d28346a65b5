// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start-up of the program.

#include <QString>

#include "shell/RunOptions.h"
#include "shell/SystemDefaults.h"

// The text catalogue library beside the executable.
QString defaultTextCatalogueLibrary();

// Start-up steps 1 to 8: shared texts, defaults, the three shared objects, the two settings
// and the interface texts. `catalogueLibrary` is the library file to load the catalogue from.
// The system-wide defaults (Pellaro/defaults.json in the XDG system configuration folders) are
// read before the learner's settings, which win over them.
void initialiseSharedState(const QString& catalogueLibrary = defaultTextCatalogueLibrary());

// The same with the system-wide defaults already read, so that start-up reads them only once,
// and the interface language of this run (`runLanguage`, from the command line; empty: none).
void initialiseSharedState(
    const QString& catalogueLibrary, const SystemDefaults& defaults, const QString& runLanguage = QString());

// The whole start-up: the run's options (`commandLine` added to the system-wide defaults), the
// shared state, then the main frame under the hourglass pointer.
void Main(const RunOptions& commandLine = {});
