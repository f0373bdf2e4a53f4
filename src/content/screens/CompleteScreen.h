#pragma once

#include "ui/UIManager.h"

namespace Keldor::Screens {

UICompleteCommonController& BuildCompleteScreen();
/// Paints the screen's dial and needle on a worker, ahead of the first level's end.
void PaintDialAhead();

} // namespace Keldor::Screens
