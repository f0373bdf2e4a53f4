/*
 * Plays a text script against the running game. PlayScript reads the file line by line, playLine
 * takes the first word as the verb and reads its arguments from the rest, and the helpers turn
 * them into changes of the shared input queue. The game sees such a change only when a frame runs,
 * so each pointer or key change here is followed by a step of the playthrough. An exception from
 * any of this ends the script at that line.
 */
#include "playtest/driver/Script.h"

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataNode.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "playtest/driver/Playthrough.h"

#include <fstream>
#include <sstream>

namespace Keldor::Playtest {
namespace {

template <class T>
T read(std::istream& words) {
    // Extraction fails both at the end of the line and on text that does not fit the type. For a
    // string only the first can happen.
    T value{};
    if (!(words >> value))
        throw std::runtime_error("an argument is missing or is not a number");
    return value;
}

// Braces evaluate their elements from left to right, so x is taken from the line before y. Plain
// call arguments would have no fixed order.
Vector2 readPoint(std::istream& words) {
    return {read<float>(words), read<float>(words)};
}

void describe(std::string& list, DataWriter& entry, const Widget& widget) {
    const Rect rect = widget.ScreenRect();
    const auto pixel = [](float value) { return static_cast<int>(Round(value)); };
    entry.SetString("name", widget.Name())
        .SetInts("rect", {pixel(rect.min.x), pixel(rect.min.y), pixel(rect.Size().x), pixel(rect.Size().y)});
    // The comma goes before every entry but the first, so dump can put the list between brackets
    // as it is.
    list += (list.empty() ? "" : ",") + entry.ToJson();
}

void dump() {
    std::string texts, buttons;
    for (const Label* label : FindAll<Label>())
        if (label->IsVisible())
            describe(texts, DataWriter().SetString("text", label->Text()), *label);
    for (const Button* button : FindAll<Button>())
        if (button->GetWidget().IsVisible())
            describe(buttons, DataWriter().SetBool("pressable", CanPress(*button)), button->GetWidget());
    fmt::print("{{\"texts\":[{}],\"buttons\":[{}]}}\n", texts, buttons);
}

// The frame between press and release lets the game see the pointer held down, and the second
// frame lets it handle the release.
void tap(Playthrough& playthrough, Vector2 point) {
    Service<InputQueue>().Press(point);
    playthrough.Step();
    Service<InputQueue>().Release();
    playthrough.Step();
}

void move(Playthrough& playthrough, Vector2 to, float seconds) {
    const Vector2 from = Service<InputQueue>().Pointer().position;
    float elapsed = 0;
    // The body runs at least once, so a move of 0 seconds jumps to the target in one frame. With 1
    // second and frames of 0.25 the fractions are 0.25, 0.5, 0.75 and 1.
    do {
        elapsed += Time::RealDelta();
        Service<InputQueue>().Move(Lerp(from, to, seconds > 0 ? elapsed / seconds : 1));
        playthrough.Step();
    } while (elapsed < seconds);
}

void playLine(Playthrough& playthrough, const std::string& verb, std::istream& words) {
    auto& queue = Service<InputQueue>();
    if (verb == "wait") {
        playthrough.Wait(read<float>(words));
    } else if (verb == "down") {
        queue.Press(readPoint(words));
        playthrough.Step();
    } else if (verb == "move") {
        // Read in a statement of its own, because the point must leave the stream before the
        // seconds do.
        const Vector2 to = readPoint(words);
        move(playthrough, to, read<float>(words));
    } else if (verb == "up") {
        queue.Release();
        playthrough.Step();
    } else if (verb == "tap") {
        tap(playthrough, readPoint(words));
    } else if (verb == "press") {
        const Button* button = FindButton(read<std::string>(words));
        // A covered button is found too. The tap then still goes to its middle, as a finger's
        // would.
        if (!button)
            throw std::runtime_error("no such button is visible");
        tap(playthrough, MiddleOf(*button));
    } else if (verb == "key") {
        queue.PressKey(read<std::string>(words));
        playthrough.Step();
    } else if (verb == "utc") {
        // Adds to the offset, so two lines of `utc 3600` shift the clock by 7200 in all.
        Service<Clock>().utcOffset += read<double>(words);
    } else if (verb == "shot") {
        playthrough.SaveShot(read<std::string>(words));
    } else if (verb == "dump") {
        dump();
    } else {
        throw std::runtime_error("no such verb");
    }
}

} // namespace

void PlayScript(Playthrough& playthrough, const std::string& path) {
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("The script cannot be read. path=" + path);
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        // Blank lines and remarks count too, so the number matches the one an editor shows.
        ++number;
        std::istringstream words(line);
        try {
            // A blank line yields no verb and is skipped. A `#` opens a remark only at the start
            // of the first word.
            if (std::string verb; words >> verb && !verb.starts_with('#'))
                playLine(playthrough, verb, words);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}:{}: \"{}\": {}", path, number, line, error.what()));
        }
    }
}

} // namespace Keldor::Playtest
