#pragma once

#include <string>

namespace Keldor::Playtest {

class Playthrough;

/// Plays the lines of a file: `wait S`, `down X Y`, `move X Y S`, `up`, `tap X Y`, `press NAME`, `key K`, `utc S`,
/// `shot FILE` and `dump`. A line that cannot be played throws, naming it.
void PlayScript(Playthrough& playthrough, const std::string& path);

} // namespace Keldor::Playtest
