/*
 * Reads the command line and runs one verb: list, gallery, or one of the verbs that play the game.
 * The describe functions bind options straight to fields of one Arguments object, which parsing
 * fills and the chosen verb function then reads. Each verb function builds Playthrough objects
 * from the options and returns whether all went well, which main turns into exit code 0 or 1.
 */
#include "app/Game.h"
#include "engine/render/Renderer.h"
#include "framework/LevelCatalog.h"
#include "platform/window/Window.h"
#include "playtest/driver/Playthrough.h"
#include "playtest/driver/Script.h"
#include "playtest/gallery/Gallery.h"

#include <CLI/CLI.hpp>

namespace Keldor::Playtest {
namespace {

struct Arguments {
    Playthrough::Options options;
    // Verbs share these fields: path is the script's file or the gallery's folder, and level is
    // the level to play or the script's harness. That works because one run has exactly one verb.
    std::string verb, level, path, only;
    // A day of 0 means that --day was not given, as the option accepts only positive numbers.
    int day = 0, days = 1;
    float minutes = 1;
};

// The parser keeps references to the fields of options, so the object must stay in place until
// parsing is over.
void describeOptions(CLI::App& app, Playthrough::Options& options) {
    const std::map<std::string, Ads> ads{
        {"accept", Ads::Accept}, {"decline", Ads::Decline}, {"none", Ads::None}, {"fail", Ads::Fail}};
    app.add_option("--seed", options.seed, "Of the game's random generator and the bot's errors");
    app.add_option("--fps", options.fps, "Frames in a simulated second")->check(CLI::Range(10, 240));
    app.add_option("--data-dir", options.dataFolder, "Where the saves are; by default a fresh temporary folder");
    app.add_option("--assets", options.assetsFolder, "Another assets folder");
    app.add_option_function<std::string>(
           "--ads", [&options, ads](const std::string& name) { options.ads = ads.at(name); },
           "Whether the bot takes offers, and what the kit does then")
        ->check(CLI::IsMember(ads));
    app.add_flag("--render", options.renders, "Draw and finish every frame, at 540 x 960");
    app.add_option("--shots", options.shotsFolder, "Save pictures and contact sheets in this folder");
    app.add_option("--shot-every", options.shotInterval, "Seconds between pictures")->check(CLI::PositiveNumber);
}

void describeVerbs(CLI::App& app, Arguments& arguments) {
    app.add_subcommand("list", "A line for each level asset: its name and its data class");

    CLI::App* level = app.add_subcommand("level", "The bot plays one level asset until it is won");
    level->add_option("NAME", arguments.level)->required();
    CLI::Option* lose = level->add_flag("--lose", arguments.options.loses, "Until it is lost");
    // Parsing fails when both flags are given.
    level->add_flag("--idle", arguments.options.isIdle, "Touch nothing for two minutes")->excludes(lose);

    CLI::App* days = app.add_subcommand("days", "The bot plays days on from the saved one");
    days->add_option("N", arguments.days)->required()->check(CLI::NonNegativeNumber);
    days->add_flag("--lose", arguments.options.loses, "Lose each level that can be lost once first");

    CLI::App* monkey = app.add_subcommand("monkey", "The bot plays on, broken into by random input");
    monkey->add_option("MINUTES", arguments.minutes)->required()->check(CLI::PositiveNumber);

    CLI::App* script = app.add_subcommand("script", "Plays the lines of a file");
    script->add_option("FILE", arguments.path)->required();
    script->add_option("--level", arguments.level, "In the one-level harness");
    // A raw string, so line breaks and spaces reach the help text as typed. PlayScript carries out
    // the steps, so a change to them there has to be repeated here by hand.
    script->footer(R"(FILE has one step a line, played from the loading screen, or in the level that --level names.
A line that begins with # is a comment. Points are pixels of the game's 1080 x 1920 screen, from its
bottom left; times are seconds of game time.
  wait S        plays on for S seconds
  down X Y      puts the finger down at X Y, and plays a frame
  move X Y S    moves the finger, down or not, to X Y over S seconds
  up            lifts the finger, and plays a frame
  tap X Y       puts the finger down at X Y and lifts it, a frame each
  press NAME    taps the middle of the visible button NAME, as dump names it
  key K         presses the key named K (R, Escape, Space), and plays a frame
  utc S         moves the wall clock on by S seconds, or back when S is negative
  shot FILE     saves a picture of the screen, 540 x 960, as the PNG FILE
  dump          prints one JSON line of the visible texts and buttons, with names and rectangles
A line that cannot be played ends the run with its file, number and text.)");

    // Added in a loop because days, monkey and script write the same field; level has no day to
    // start on.
    for (CLI::App* verb : {days, monkey, script})
        verb->add_option("--day", arguments.day, "Start on this day")->check(CLI::PositiveNumber);
    for (CLI::App* verb : {days, monkey})
        verb->add_flag("--camp", arguments.options.usesCamp, "Also use chest, garden, upgrades and wardrobe");

    CLI::App* gallery = app.add_subcommand("gallery", "Contact sheets of the models, clips, effects and the island");
    gallery->add_option("DIR", arguments.path)->required();
    gallery->add_option("--only", arguments.only, "Only the pages whose name starts with this");
}

bool drawGallery(const Arguments& arguments) {
    // Declared before the loop, so the window outlives every renderer made in it.
    const auto window = Window::OpenHidden();
    int pageCount = 0;
    bool isClean = true;
    for (const GalleryPage* page : GalleryPage::All()) {
        // An empty filter matches every page. A prefix cannot single out a page whose name begins
        // another: "screens" also draws "screens-full-size".
        if (!page->name.starts_with(arguments.only))
            continue;
        // A fresh run for each page keeps game state and errors from carrying over to the next.
        const Playthrough run(arguments.options);
        {
            // The inner block ends the studio, then the renderer, while the run is still alive, so
            // errors raised as they close are counted below.
            Renderer renderer;
            Studio studio(renderer, arguments.path + "/" + page->name);
            page->draw(studio);
        }
        isClean &= run.Errors().empty();
        ++pageCount;
    }
    // A filter that matches nothing is an error, not an empty success; main prints the message and
    // returns 1.
    if (pageCount == 0)
        throw std::runtime_error("The gallery has no such page.");
    fmt::print("{{\"ok\":{},\"pages\":{}}}\n", isClean, pageCount);
    return isClean;
}

bool listLevels(const Arguments& arguments) {
    // The run is set up before the catalog is read, and its errors decide the result.
    const Playthrough run(arguments.options);
    for (const std::string& name : LevelCatalog::Names())
        fmt::print("{} {}\n", name, LevelCatalog::Load(name)->typeName);
    return run.Errors().empty();
}

// Starts the game, lets the verb play it and prints the report. An exception from starting or
// playing is caught here, so the report still comes out, with its aim marked as not met. The
// message goes to stderr and the report to stdout, so a caller can read the report alone.
bool play(const Arguments& arguments) {
    Playthrough run(arguments.options);
    bool isAimMet = true;
    try {
        // The level verb requires a name, so it starts in that level. For script the name is
        // optional, and days and monkey have none and start from a day.
        if (arguments.level.empty())
            run.Start(arguments.day);
        else
            run.StartLevel(arguments.level);

        if (arguments.verb == "level")
            run.PlayLevel();
        else if (arguments.verb == "days")
            run.PlayDays(arguments.days);
        else if (arguments.verb == "monkey")
            run.PlayMonkey(arguments.minutes);
        else
            PlayScript(run, arguments.path);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        isAimMet = false;
    }
    fmt::print("{}\n", run.Report(isAimMet));
    // Success needs both: a run that reached its aim still fails if errors were recorded on the
    // way.
    return isAimMet && run.Errors().empty();
}

} // namespace
} // namespace Keldor::Playtest

int main(int argc, char** argv) {
    using namespace Keldor::Playtest;
    Arguments arguments;
    CLI::App app("Plays Keldor with no window, as fast as it can go.");
    // Fallthrough lets general options such as --seed stand after the verb. Subcommands inherit it
    // when they are added, so it is set before describeVerbs.
    app.fallthrough()->require_subcommand(1);
    describeOptions(app, arguments.options);
    describeVerbs(app, arguments);
    try {
        app.parse(argc, argv);
        arguments.verb = app.get_subcommands().front()->get_name();
        // The verbs that play go to play, which tells them apart by name itself.
        const auto verb = arguments.verb == "gallery" ? drawGallery : arguments.verb == "list" ? listLevels : play;
        return verb(arguments) ? 0 : 1;
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
