// SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/SdlLibrary.h"

#include <dlfcn.h>
#include <future>
#include <mutex>

namespace {

constexpr const char* LibraryName = "libSDL2-2.0.so.0";

template <typename F> bool resolve(void* library, const char* name, F& function)
{
    // A definition in the program itself comes first (the sound latency benchmark stands in for
    // one to watch the device start).
    void* address = ::dlsym(RTLD_DEFAULT, name);
    if (!address)
        address = ::dlsym(library, name);
    function = reinterpret_cast<F>(address);
    return function != nullptr;
}

const SdlApi* load()
{
    void* library = ::dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return nullptr;
    static SdlApi api;
    const bool complete = resolve(library, "SDL_SetHint", api.SetHint)
        && resolve(library, "SDL_InitSubSystem", api.InitSubSystem)
        && resolve(library, "SDL_RWFromConstMem", api.RWFromConstMem)
        && resolve(library, "SDL_LoadWAV_RW", api.LoadWAV_RW) && resolve(library, "SDL_FreeWAV", api.FreeWAV)
        && resolve(library, "SDL_OpenAudioDevice", api.OpenAudioDevice)
        && resolve(library, "SDL_CloseAudioDevice", api.CloseAudioDevice)
        && resolve(library, "SDL_PauseAudioDevice", api.PauseAudioDevice)
        && resolve(library, "SDL_QueueAudio", api.QueueAudio)
        && resolve(library, "SDL_GetQueuedAudioSize", api.GetQueuedAudioSize);
    // The library stays loaded to the end of the program, whether or not it is usable.
    return complete ? &api : nullptr;
}

// Never destroyed: a load still under way at the program's end must not hold up its exit.
std::shared_future<const SdlApi*>& loading()
{
    static auto* future = new std::shared_future<const SdlApi*>();
    return *future;
}

std::mutex& loadingMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_future<const SdlApi*> startLoading(std::launch how)
{
    std::lock_guard lock(loadingMutex());
    if (!loading().valid())
        loading() = std::async(how, load).share();
    return loading();
}

} // namespace

void PreloadSoundLibrary()
{
    startLoading(std::launch::async);
}

const SdlApi* SoundLibrary()
{
    return startLoading(std::launch::deferred).get();
}
