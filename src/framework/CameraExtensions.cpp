/*
 * Edits a camera brain's table of custom blends and turns a switch between two virtual cameras
 * into a stream. The timed blend first puts its own entry into the table and then takes the same
 * path as the plain one: the objects are switched, the priority is raised, and a detached task
 * polls the brain until it no longer blends.
 */
#include "framework/CameraExtensions.h"

#include <limits>

namespace Keldor {

void CameraBrainExtensions::DeactivateActiveVirtualCameraObject(const CameraBrain& brain) {
    if (const VirtualCamera* live = brain.LiveCamera())
        live->GetObject().SetActive(false);
}

bool CameraBrainExtensions::TryGetCustomBlend(const CameraBrain& brain, const std::string& fromCameraName,
                                              const std::string& toCameraName, CustomBlend& blend) {
    if (brain.CustomBlends()) {
        for (const CustomBlend& entry : *brain.CustomBlends()) {
            if (entry.from == fromCameraName && entry.to == toCameraName) {
                blend = entry;
                // A match with an empty name gives false, yet `blend` then holds that entry and
                // not the default blend.
                return !entry.from.empty() && !entry.to.empty();
            }
        }
    }
    blend = {fromCameraName, toCameraName, brain.DefaultBlend()};
    return false;
}

bool CameraBrainExtensions::CreateBlenderSettingsIfNeeded(CameraBrain& brain) {
    if (brain.CustomBlends())
        return false;
    brain.CustomBlends().emplace();
    return true;
}

void CameraBrainExtensions::InsertCustomBlend(CameraBrain& brain, const CustomBlend& blend) {
    CreateBlenderSettingsIfNeeded(brain);
    brain.CustomBlends()->insert(brain.CustomBlends()->begin(), blend);
}

bool CameraBrainExtensions::RemoveCustomBlend(CameraBrain& brain, const CustomBlend& blend) {
    CameraBrain::BlendTable& table = brain.CustomBlends();
    for (std::size_t i = 0; table && i < table->size(); ++i) {
        if ((*table)[i] == blend) {
            table->erase(table->begin() + i);
            return true;
        }
    }
    return false;
}

namespace {

Task<> emitWhenSettled(Ref<CameraBrain> brain, Observer<> observer) {
    // The first test comes after a brain update and a frame, so that a blend which the switch has
    // yet to start is not taken for a finished one.
    do {
        co_await brain->Updated();
        co_await NextFrame();
    } while (brain && brain->IsBlending());
    // A brain destroyed during the wait ends the task without a value.
    if (brain)
        observer.EmitLast();
}

void blendAsync(Ref<CameraBrain> brain, VirtualCamera& from, VirtualCamera& to, const Observer<>& observer) {
    from.GetObject().SetActive(false);
    to.GetObject().SetActive(true);
    to.SetPriority(std::numeric_limits<int>::max());
    emitWhenSettled(brain, observer).Detach(observer.EndToken());
}

} // namespace

Observable<> VirtualCameraExtensions::BlendAsync(VirtualCamera& from, VirtualCamera& to) {
    return Observable<>(
        [from = Ref(from), to = Ref(to)](Observer<> observer) { blendAsync(to->Brain(), *from, *to, observer); });
}

Observable<> VirtualCameraExtensions::BlendAsync(VirtualCamera& from, VirtualCamera& to, float time, BlendStyle style) {
    return Observable<>([from = Ref(from), to = Ref(to), time, style](Observer<> observer) {
        const Ref<CameraBrain> brain = to->Brain();
        const CustomBlend entry{from->Name(), to->Name(), {style, time}};
        // The entry must be in the table before the cameras are switched, or the brain could begin
        // the blend without it.
        CameraBrainExtensions::InsertCustomBlend(*brain, entry);
        // Removal takes out one equal entry, so two overlapping subscriptions with the same names,
        // time and style add two entries and each removes one.
        observer.Keep(Subscription([brain, entry] {
            if (brain)
                CameraBrainExtensions::RemoveCustomBlend(*brain, entry);
        }));
        blendAsync(brain, *from, *to, observer);
    });
}

} // namespace Keldor
