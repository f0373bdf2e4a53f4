#pragma once

#include "engine/async/Observable.h"

#include <string>

/// Scenes are functions that build root objects. Loading one destroys all objects but those that persist.
namespace Keldor::Scenes {

/// Scenes are numbered from 0 in the order in which they are added.
void Add(std::string name, std::function<void()> build);

/// Loads the scene at the start of the next frame. An unknown scene throws.
void Load(const std::string& name);
void Load(int index);
/// Lets one more frame be shown first, and ends when the scene stands. The load goes on if the task is dropped.
Task<> LoadAsync(std::string name);
/// Does the load that was asked for, if its frame has come. The runtime calls it; so does start-up, for the first
/// scene.
void LoadRequested();

/// Empty before the first load.
const std::string& ActiveName();
/// The name of each scene whose objects have just been destroyed.
Observable<std::string> OnUnloadedAsObservable();

} // namespace Keldor::Scenes
