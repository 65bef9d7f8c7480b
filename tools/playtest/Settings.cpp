/*
 * Turns the command line into the settings of a play. Parse takes the script off the end, keeps
 * this tool's own options and passes the others, in their order, to the parser of the game's
 * options. It then fills gaps in the seed, language and size. Problems are thrown as errors, and
 * Usage holds the help text.
 */
#include "tools/playtest/Settings.h"

#include "engine/core/Error.h"

#include <fmt/format.h>

#include <filesystem>

namespace Playtest {

using Engine::Error;

Settings Settings::Parse(std::span<const char* const> arguments) {
    Settings settings;
    // The script has to be the last argument, and a single dash passes this test. It is taken
    // before the loop because --assets needs its folder there.
    if (!arguments.empty() && !std::string_view(arguments.back()).starts_with("--")) {
        settings.script = arguments.back();
        arguments = arguments.first(arguments.size() - 1);
    }
    std::vector<const char*> gameArguments;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // An --assets or --hashes with no value after it falls through to the game's parser
        // instead of reading past the end.
        if (std::string_view(arguments[i]) == "--assets" && i + 1 < arguments.size()) {
            // Folders are relative to the script: "mods" with the script plays/a.txt becomes
            // plays/mods. An absolute folder replaces that path, and for "-", which has no parent
            // folder, the argument stays as given.
            settings.assetFolders.push_back(std::filesystem::path(settings.script).parent_path() / arguments[++i]);
            continue;
        }
        if (std::string_view(arguments[i]) == "--hashes" && i + 1 < arguments.size()) {
            settings.hashFile = arguments[++i];
            continue;
        }
        if (std::string_view(arguments[i]) != "--set") {
            gameArguments.push_back(arguments[i]);
            continue;
        }
        const std::string_view pair = ++i < arguments.size() ? arguments[i] : "";
        // The first equals sign splits the pair, so A=B=C stores B=C under A. A= stores an empty
        // value, while =B and a lone A are refused.
        const std::size_t equals = pair.find('=');
        if (equals == 0 || equals == std::string_view::npos) {
            throw Error(fmt::format("bad value \"{}\" for --set: expected KEY=VALUE", pair));
        }
        // A key may come twice; both pairs are kept, and the player sets them in this order.
        settings.storedValues.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
    }
    settings.game = Desktop::Options::Parse(gameArguments);
    // This waits for the game's parser, which tells whether help is asked for, since help needs no
    // script.
    if (settings.script.empty() && !settings.game.help) {
        throw Error("no script given (try --help)");
    }

    // A play is the same on every machine.
    settings.game.seed = settings.game.seed.value_or(1);
    // A simulation has a language of its own, which only --lang replaces.
    if (settings.game.language.empty() && !settings.game.simulate) {
        settings.game.language = "US";
    }
    // A size of zero by zero counts as not given and becomes a tall window of 750 by 1624.
    if (settings.game.size == glm::ivec2(0)) {
        settings.game.size = {750, 1624};
    }
    return settings;
}

// The raw string is printed as it stands, so its line breaks and indents are the layout of the
// help.
std::string_view Settings::Usage() {
    return R"(Usage: playtest [--seed N] [--data-dir DIR] [--size WxH] [--lang CODE]
                [--simulate] [--debug] [--set KEY=VALUE]... [--assets DIR]...
                [--hashes FILE] SCRIPT
Plays the game without a display, at 60 frames a second of a virtual clock.
--size is that of a window: one wider than 3:4 has bars at its sides, as on the
desktop, and a shot shows them.

SCRIPT is a file or -, with one command a line; # begins a comment line.
Without --data-dir the save is temporary. --set stores a value before start-up.
The files of an --assets folder, named from the script's, hide the shipped ones.
--hashes writes a line to FILE every second of play: the second and a digest of
every transform, the random source and the stored values.
A KEY has no app prefix. A NAME is the topmost active node with that name, path
ending or shown text; put it in double quotes when it has blanks. NAME#1 to
NAME#9 count the matches in the order of the hierarchy instead.

  wait SECONDS
  until NAME SECONDS       wait until it is active
  while NAME SECONDS       wait until it is not
  near NAME NAME DISTANCE SECONDS  wait until the two are that close
  tap NAME                 press and release at its centre
  drag NAME DX DY SECONDS  press, move by canvas units, hold, release
  wheel NAME NOTCHES       turn the mouse wheel over it
  type TEXT                into the focused field, then submit
  native METHOD JSON       a message from the native side to the manager
  restart                  quit, and start again on the same save
  autoplay N               a bot plays N matches and prints a line for each; a
                           figure caught where no sight is drawn over it fails it
  soak N M                 autoplay N, then M more, which may add 2% at most to
                           the objects and the heap
  monkey FRAMES            random taps, drags and native messages; a tap must
                           still get through to a button afterwards
  begin hide|seek          start such a match, restarting the game if need be
  play                     the bot plays the running match until it is decided
  walk NAME SECONDS        steer to it, until the figure is there or it is gone
  still LEVEL SECONDS N    N times, on the next seed, start a hide match at that
                           level and stand; the figure must not be caught then
  print NAME               its text, on a line of standard output
  get KEY                  the stored text, likewise
  shot FILE.png
  expect NAME [TEXT]       it is active, and shows that text
  absent NAME              it is not active
  stored KEY TEXT          the stored text is that
  logged TEXT              the log has had such a line since the last "logged"
  error TEXT               announces an error that contains TEXT; it must come

A command that fails, or an error in the log that was not announced, ends the
play with status 1 and the script's line.
)";
}

} // namespace Playtest
