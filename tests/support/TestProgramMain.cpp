// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
// The main() of a program that holds several tests (see runNamedPellaroTest).
#include "support/TestSupport.h"

int main(int argc, char** argv)
{
    return runNamedPellaroTest(argc, argv);
}
