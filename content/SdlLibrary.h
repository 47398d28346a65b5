// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SDL's audio, loaded when it is first needed rather than linked: the library and what it brings
// with it (sound servers, codecs) are not loaded while the main menu, which plays no sound, is
// all there is. PreloadSoundLibrary starts loading it on a thread of its own as the first
// activity opens, so that the first sound finds it ready or nearly. Without the library every
// sound is silence.

#include <SDL.h>

// The functions of SDL the program uses.
struct SdlApi {
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_RWFromConstMem) RWFromConstMem;
    decltype(&SDL_LoadWAV_RW) LoadWAV_RW;
    decltype(&SDL_FreeWAV) FreeWAV;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
    decltype(&SDL_QueueAudio) QueueAudio;
    decltype(&SDL_GetQueuedAudioSize) GetQueuedAudioSize;
};

// Starts loading the library in the background; returns at once. Later calls do nothing.
void PreloadSoundLibrary();

// The loaded library's functions, or nullptr when it cannot be loaded. Waits for a load under
// way (or loads it now): never call it on the interface thread.
const SdlApi* SoundLibrary();
