// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/SoundOutput.h"

#include "content/SdlSoundOutput.h"

namespace {

std::unique_ptr<SoundOutput>& installed()
{
    // The process has one sound device; what plays on it is installed here for the run.
    static std::unique_ptr<SoundOutput> output;
    return output;
}

} // namespace

SoundOutput& currentSoundOutput()
{
    if (!installed())
        installed() = std::make_unique<SdlSoundOutput>();
    return *installed();
}

void setSoundOutput(std::unique_ptr<SoundOutput> output)
{
    installed() = std::move(output);
}
