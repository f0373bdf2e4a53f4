#pragma once

#include "ui/UIManager.h"

namespace Keldor::Screens {

UICompleteCommonController& BuildCompleteScreen();

} // namespace Keldor::Screens
