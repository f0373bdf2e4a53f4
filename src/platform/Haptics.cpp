/*
 * Passes pulses to the plugged-in device, or else to a recording one, behind a switch that lasts
 * for the run.
 */
#include "platform/Haptics.h"

#include "platform/Plug.h"

namespace Keldor::Haptics {
namespace {

struct Switch {
    bool isOn = true;
};

HapticDevice& device() {
    return PluggedOr<HapticDevice, RecordingHaptics>();
}

} // namespace

void Play(HapticPattern pattern) {
    if (IsEnabled())
        device().Play(pattern);
}

bool IsSupported() {
    // Asks the device alone, so the switch does not change the answer.
    return device().IsSupported();
}

bool IsEnabled() {
    return Service<Switch>().isOn;
}

void SetEnabled(bool isEnabled) {
    Service<Switch>().isOn = isEnabled;
}

} // namespace Keldor::Haptics
