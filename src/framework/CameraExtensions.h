#pragma once

#include "engine/camera/CameraBrain.h"

namespace Keldor {

namespace CameraBrainExtensions {

/// Does nothing when no virtual camera is live.
void DeactivateActiveVirtualCameraObject(const CameraBrain& brain);

/// Finds the first entry with exactly these names, which counts as found only if neither name is empty. Without one,
/// `blend` gets the names and the default blend.
bool TryGetCustomBlend(const CameraBrain& brain, const std::string& fromCameraName, const std::string& toCameraName,
                       CustomBlend& blend);
/// Whether it had to create the table of custom blends.
bool CreateBlenderSettingsIfNeeded(CameraBrain& brain);
/// Ahead of all other entries, so that it wins.
void InsertCustomBlend(CameraBrain& brain, const CustomBlend& blend);
/// Removes the first equal entry; false when there is none.
bool RemoveCustomBlend(CameraBrain& brain, const CustomBlend& blend);

} // namespace CameraBrainExtensions

namespace VirtualCameraExtensions {

/// On subscription, switches `from` off and `to` on, at the highest priority for good. Emits once, a frame after the
/// brain has finished blending.
Observable<> BlendAsync(VirtualCamera& from, VirtualCamera& to);
/// The same with a blend of its own, which is in the brain's table for as long as the subscription lasts.
Observable<> BlendAsync(VirtualCamera& from, VirtualCamera& to, float time, BlendStyle style);

} // namespace VirtualCameraExtensions

} // namespace Keldor
