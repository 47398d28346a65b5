// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/SdlLibrary.h"

#include <dlfcn.h>
#include <future>
#include <mutex>

namespace {

constexpr const char* kLibraryName = "libSDL2-2.0.so.0";

template <typename F> bool resolve(void* from, const char* name, F& function)
{
    function = reinterpret_cast<F>(::dlsym(from, name));
    return function != nullptr;
}

// Takes every function from one place, or reports that one is missing there.
bool resolveAll(void* from, SdlApi& api)
{
    return resolve(from, "SDL_SetHint", api.setHint) && resolve(from, "SDL_InitSubSystem", api.initSubSystem)
        && resolve(from, "SDL_RWFromConstMem", api.rwFromConstMem) && resolve(from, "SDL_LoadWAV_RW", api.loadWavRw)
        && resolve(from, "SDL_FreeWAV", api.freeWav) && resolve(from, "SDL_OpenAudioDevice", api.openAudioDevice)
        && resolve(from, "SDL_CloseAudioDevice", api.closeAudioDevice)
        && resolve(from, "SDL_PauseAudioDevice", api.pauseAudioDevice)
        && resolve(from, "SDL_QueueAudio", api.queueAudio)
        && resolve(from, "SDL_GetQueuedAudioSize", api.getQueuedAudioSize);
}

// The sound library of the process: loaded once, on demand or in the background, and kept to
// the end. Deliberately never destroyed: the audio thread calls its functions to the end of the
// process, and destroying a load still under way would wait for it and hold up the exit.
struct SoundLibraryLoad {
    SdlApi api;
    std::mutex mutex;
    std::shared_future<const SdlApi*> loading;
};

SoundLibraryLoad& soundLibraryLoad()
{
    static auto* const state = new SoundLibraryLoad;
    return *state;
}

const SdlApi* load()
{
    SdlApi& api = soundLibraryLoad().api;
    // A process that has SDL linked in already uses that, all of it (the sound latency benchmark
    // does, and stands in for one function to watch the device start).
    if (resolveAll(RTLD_DEFAULT, api))
        return &api;
    void* library = ::dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return nullptr;
    // The library stays loaded to the end of the program, whether or not it is usable.
    return resolveAll(library, api) ? &api : nullptr;
}

std::shared_future<const SdlApi*> startLoading(std::launch how)
{
    SoundLibraryLoad& state = soundLibraryLoad();
    std::lock_guard lock(state.mutex);
    if (!state.loading.valid())
        state.loading = std::async(how, load).share();
    return state.loading;
}

} // namespace

void preloadSoundLibrary()
{
    startLoading(std::launch::async);
}

const SdlApi* soundLibrary()
{
    return startLoading(std::launch::deferred).get();
}
