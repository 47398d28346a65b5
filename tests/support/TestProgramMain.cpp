// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The main() of a program that holds several tests (see RunNamedPellaroTest).
#include "support/TestSupport.h"

int main(int argc, char** argv)
{
    return RunNamedPellaroTest(argc, argv);
}
