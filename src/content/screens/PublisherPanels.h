#pragma once

namespace Keldor::Screens {

/// Adds the looks of the desktop kit's cards, banner, tile and dialogs, and of the review dialog.
void RegisterPublisherPanels();

} // namespace Keldor::Screens
