#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Keldor {

/// The confirm button is left out when its text is empty.
struct DialogContent {
    std::string title, message, confirmText, cancelText;
    /// May be null.
    std::function<void(bool isConfirmed)> onClose;
};

/// What only the device's own system can tell or show.
class NativeCalls {
public:
    /// The desktop's, unless others are plugged in.
    static NativeCalls& Current();
    virtual ~NativeCalls() = default;

    virtual std::string ApplicationVersion() const = 0;
    /// Returns at once.
    virtual void OpenReviewDialog(DialogContent content) = 0;
};

/// There is no store: the review dialog is a panel of our own.
struct DesktopNativeCalls : NativeCalls {
    std::string ApplicationVersion() const override;
    void OpenReviewDialog(DialogContent content) override;

    int reviewDialogCount = 0;
};

/// The publisher's pages, whose addresses are in Links.json.
enum class Link { Twitter, Instagram, Facebook, YouTube, Home };

namespace Links {

/// An address that is not plain https throws a DataError.
std::string AddressOf(Link link);
/// Reads every address, so that a faulty list stops the start rather than a tap on a link.
void CheckAll();
/// In the browser.
void Open(Link link);

} // namespace Links

class Browser {
public:
    virtual ~Browser() = default;
    virtual void Open(const std::string& address) = 0;
};

/// The browser unless another is plugged in; it opens nothing.
struct RecordingBrowser : Browser {
    void Open(const std::string& address) override { addresses.push_back(address); }
    std::vector<std::string> addresses;
};

} // namespace Keldor
