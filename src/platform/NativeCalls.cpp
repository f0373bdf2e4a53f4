/*
 * Picks the run's native calls and browser, and reads the links from Links.json. An address is
 * loaded and checked each time it is asked for, before a browser gets it.
 */
#include "platform/NativeCalls.h"

#include "engine/core/Build.h"
#include "engine/data/DataNode.h"
#include "platform/KitPanels.h"
#include "platform/Plug.h"

#include <algorithm>

namespace Keldor {

NativeCalls& NativeCalls::Current() {
    return PluggedOr<NativeCalls, DesktopNativeCalls>();
}

std::string DesktopNativeCalls::ApplicationVersion() const {
    return std::string(Build::Version());
}

void DesktopNativeCalls::OpenReviewDialog(DialogContent content) {
    ++reviewDialogCount;
    KitDialog::Open(KitPanelPath::Review, std::move(content));
}

std::string Links::AddressOf(Link link) {
    constexpr std::string_view Scheme = "https://";
    const DataNode field = DataNode::Load("Links.json")[EnumName(link)];
    const std::string address = field.String();
    const bool isPrintable = std::ranges::all_of(address, [](char c) { return c > ' ' && c <= '~'; });
    // The scheme alone, 8 characters, is refused, and so is an address with a space, a control
    // character or a non-ASCII byte.
    field.Require(address.starts_with(Scheme) && address.size() > Scheme.size() && isPrintable, "an https address");
    return address;
}

void Links::CheckAll() {
    // The addresses are dropped: the call is made for what it throws.
    for (const Link link : EnumValues<Link>())
        AddressOf(link);
}

void Links::Open(Link link) {
    PluggedOr<Browser, RecordingBrowser>().Open(AddressOf(link));
}

} // namespace Keldor
