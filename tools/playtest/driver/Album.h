#pragma once

#include "playtest/driver/ContactSheet.h"

#include <optional>

namespace Keldor::Playtest {

/// The pictures of a play-through: each in a file of its own, and one contact sheet for each level or screen.
class Album {
public:
    explicit Album(std::string folder) : _folder(std::move(folder)) {}
    Album(const Album&) = delete;
    ~Album();

    /// A new subject closes the sheet of the one before.
    void Add(const Texture& picture, const std::string& subject, const std::string& label);

private:
    void closeSheet();

    std::string _folder, _subject;
    std::optional<ContactSheet> _sheet;
    int _sheetCount = 0, _pictureCount = 0;
};

} // namespace Keldor::Playtest
