#pragma once

#include <vector>

namespace Keldor {

enum class HapticPattern { Selection, Success, LightImpact, MediumImpact, HeavyImpact };

namespace Haptics {

/// Does nothing while the global switch is off.
void Play(HapticPattern pattern);
bool IsSupported();
/// The global switch; on at first.
bool IsEnabled();
void SetEnabled(bool isEnabled);

} // namespace Haptics

class HapticDevice {
public:
    virtual ~HapticDevice() = default;
    virtual bool IsSupported() const = 0;
    virtual void Play(HapticPattern pattern) = 0;
};

/// The device unless another is plugged in: tests read `Service<RecordingHaptics>().pulses`.
struct RecordingHaptics : HapticDevice {
    bool IsSupported() const override { return isSupported; }
    void Play(HapticPattern pattern) override { pulses.push_back(pattern); }

    bool isSupported = true;
    std::vector<HapticPattern> pulses;
};

} // namespace Keldor
