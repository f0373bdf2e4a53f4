#pragma once

#include "engine/core/Runtime.h"

namespace Keldor {
namespace Detail {
template <class Interface>
struct Socket {
    std::unique_ptr<Interface> device;
};
} // namespace Detail

/// Makes a Device the run's implementation of a platform interface.
template <class Interface, class Device, class... Args>
Device& Plug(Args&&... args) {
    auto& plugged = Service<Detail::Socket<Interface>>().device;
    plugged = std::make_unique<Device>(std::forward<Args>(args)...);
    return static_cast<Device&>(*plugged);
}

/// What was plugged in. Without it, the run's one Fallback, which touches nothing outside the process.
template <class Interface, class Fallback>
Interface& PluggedOr() {
    if (const auto& plugged = Service<Detail::Socket<Interface>>().device)
        return *plugged;
    return Service<Fallback>();
}

} // namespace Keldor
