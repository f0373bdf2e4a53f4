/*
 * Saves pictures under a running number and gathers half-size copies on a contact sheet, which is
 * written out when the subject changes or the album is destroyed.
 */
#include "playtest/driver/Album.h"

#include "engine/core/Log.h"
#include "engine/render/Png.h"

namespace Keldor::Playtest {

Album::~Album() {
    Guarded([this] { closeSheet(); });
}

void Album::Add(const Texture& picture, const std::string& subject, const std::string& label) {
    constexpr int Columns = 6;
    // Only the last subject is compared, so one that comes back gets a new sheet under a new
    // number.
    if (!_sheet || subject != _subject) {
        closeSheet();
        _subject = subject;
        _sheet.emplace(Columns);
        ++_sheetCount;
    }
    ++_pictureCount;
    SavePng(picture, fmt::format("{}/frames/{:04}-{}.png", _folder, _pictureCount, subject));
    _sheet->Add(Halved(picture), fmt::format("{}: {}", _pictureCount, label));
}

void Album::closeSheet() {
    constexpr int MostPictures = 18;
    if (!_sheet)
        return;
    _sheet->ThinOut(MostPictures);
    _sheet->Save(fmt::format("{}/{:02}-{}.png", _folder, _sheetCount, _subject));
}

} // namespace Keldor::Playtest
