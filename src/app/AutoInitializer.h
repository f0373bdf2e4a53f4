#pragma once

namespace Keldor::AutoInitializer {

/// Once for each run: after the first scene's objects have been created, and before their first frame.
void OnLoad();

} // namespace Keldor::AutoInitializer
