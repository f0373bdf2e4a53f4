/*
 * Connects the game to SDL for rumble, the system's browser and the user's data folder, and plugs
 * these devices and the stores on disk in as services. Without a rumble device, playing a pattern
 * does nothing, and an address that will not open is only logged, but the lack of a data folder
 * throws.
 */
#include "platform/DesktopDevices.h"

#include "engine/core/Log.h"
#include "platform/AnalyticsSink.h"
#include "platform/DiskFileStore.h"
#include "platform/Haptics.h"
#include "platform/NativeCalls.h"
#include "platform/Plug.h"

#include <SDL.h>
#include <stdexcept>
#include <utility>

namespace Keldor {
namespace {

struct Pulse {
    float strength;
    Uint32 milliseconds;
};

Pulse pulseOf(HapticPattern pattern) {
    switch (pattern) {
    case HapticPattern::Selection: return {0.2f, 20};
    case HapticPattern::Success: return {0.6f, 180};
    case HapticPattern::LightImpact: return {0.35f, 30};
    case HapticPattern::MediumImpact: return {0.65f, 50};
    case HapticPattern::HeavyImpact: return {1, 80};
    }
    // A value outside the listed patterns gives a pulse of no strength and no length.
    return {};
}

/// The first device that can rumble, if there is one.
class Rumble : public HapticDevice {
public:
    Rumble() : _isStarted(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        for (int index = 0; _isStarted && !_device && index < SDL_NumHaptics(); ++index) {
            _device = SDL_HapticOpen(index);
            // A device that opens but cannot rumble is closed and set back to null, so that the
            // search goes on to the next index.
            if (_device && SDL_HapticRumbleInit(_device) != 0)
                SDL_HapticClose(std::exchange(_device, nullptr));
        }
    }
    Rumble(const Rumble&) = delete;
    ~Rumble() override {
        // The device has to close before its subsystem quits. SDL counts the starts of a
        // subsystem, so only a successful one is matched by a quit.
        if (_device)
            SDL_HapticClose(_device);
        if (_isStarted)
            SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    bool IsSupported() const override { return _device; }
    void Play(HapticPattern pattern) override {
        if (const Pulse pulse = pulseOf(pattern); _device)
            SDL_HapticRumblePlay(_device, pulse.strength, pulse.milliseconds);
    }

private:
    bool _isStarted;
    SDL_Haptic* _device = nullptr;
};

struct SystemBrowser : Browser {
    void Open(const std::string& address) override {
        if (SDL_OpenURL(address.c_str()) != 0)
            Log::Warning("Cannot open {}: {}", address, SDL_GetError());
    }
};

} // namespace

std::string DefaultDataFolder() {
    // SDL allocates this string, so SDL_free must release it, which happens after the return value
    // has been copied from it.
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", "Keldor"), SDL_free);
    if (!folder)
        throw std::runtime_error(std::string("There is no folder for saves; name one with --data-dir. ") +
                                 SDL_GetError());
    return folder.get();
}

void PlugDataFolder(const std::string& folder) {
    Plug<FileStore, DiskFileStore>(folder);
    Plug<AnalyticsSink, AnalyticsFile>(folder);
}

void PlugDesktopDevices() {
    Plug<HapticDevice, Rumble>();
    Plug<Browser, SystemBrowser>();
}

} // namespace Keldor
