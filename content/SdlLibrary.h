// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SDL's audio, loaded when it is first needed rather than linked: the library and what it brings
// with it (sound servers, codecs) are not loaded while the main menu, which plays no sound, is
// all there is. preloadSoundLibrary starts loading it on a thread of its own once the first
// activity is on screen, so that the first sound finds it ready or nearly (a sound asked for
// sooner loads it on the sound thread). Without the library every sound is silence.

#include <SDL.h>

// The functions of SDL the program uses.
struct SdlApi {
    decltype(&SDL_SetHint) setHint;
    decltype(&SDL_InitSubSystem) initSubSystem;
    decltype(&SDL_RWFromConstMem) rwFromConstMem;
    decltype(&SDL_LoadWAV_RW) loadWavRw;
    decltype(&SDL_FreeWAV) freeWav;
    decltype(&SDL_OpenAudioDevice) openAudioDevice;
    decltype(&SDL_CloseAudioDevice) closeAudioDevice;
    decltype(&SDL_PauseAudioDevice) pauseAudioDevice;
    decltype(&SDL_QueueAudio) queueAudio;
    decltype(&SDL_GetQueuedAudioSize) getQueuedAudioSize;
};

// Starts loading the library in the background; returns at once. Later calls do nothing.
void preloadSoundLibrary();

// The loaded library's functions, or nullptr when it cannot be loaded. Waits for a load under
// way (or loads it now): never call it on the interface thread.
const SdlApi* soundLibrary();
