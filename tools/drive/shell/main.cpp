/*
 * Reads commands from standard input a line at a time, runs each through a shell over one game
 * driver and prints the answer. Parsing fills a DriverOptions first, and the driver is then built
 * from it. The exit status tells a caller apart bad options, a run that threw or whose shell is
 * not clean, and success, which includes --help.
 */
#include "drive/driver/CommandShell.h"
#include "drive/driver/Words.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

using namespace tide;

constexpr int EXIT_BAD_OPTIONS = 2;

// The parser keeps references into `options` and writes through them during parse(), so `options`
// must outlive that call.
void DeclareOptions(CLI::App& parser, DriverOptions& options) {
    const auto readSize = [&options](const std::string& text) { options.size = PixelSize::Parse(text); };
    parser.add_option("--data-dir", options.dataFolder, "Saves and settings [a fresh temporary folder]")
        ->type_name("DIR");
    parser.add_option("--assets", options.assetsFolder, "The assets folder [the program's own]")
        ->type_name("DIR");
    parser.add_option("--seed", options.seed, "Of the game and the monkey [1]")->type_name("N");
    parser.add_option_function<std::string>("--size", readSize, "The screen [1280x720]")
        ->type_name("WIDTHxHEIGHT");
    parser.add_option("--now", options.now, "The date at the start [a fixed one]")->type_name("UNIX_SECONDS");
    parser.add_flag("--draw", options.draws, "Draw every frame off screen, and wait for it");
    // The range is checked before the callback runs, so a rate of 0 never reaches the division; 50
    // gives frames of 0.02 seconds.
    parser
        .add_option_function<double>(
            "--frame-rate", [&options](double rate) { options.frameSeconds = 1 / rate; },
            "Frames a second of simulated time, fewer as on a slow device, down to 10, the slowest that the "
            "game plays by [60]")
        ->type_name("N")
        ->check(CLI::Range(10.0, 240.0));
    parser.add_flag("--skip-tutorial", options.skipsTutorial, "Begin past the tutorial and every hint");
    parser.footer(CommandShell::DescribeCommands());
}

int Drive(const DriverOptions& options) {
    Driver driver(options);
    CommandShell shell(driver);
    // HasQuit() is tested first, so after a quitting command no further line is waited for.
    for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);) {
        // A blank line gets no answer, so a caller must not wait for one.
        if (!Words(line).IsEmpty()) {
            // std::endl flushes, so a caller on a pipe has each answer before sending its next
            // command.
            std::cout << shell.Execute(line) << std::endl;
        }
    }
    // Also reached when the input ends without a quitting command.
    driver.Quit();
    return shell.IsClean() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    DriverOptions options;
    CLI::App parser("Plays Tidewrack on simulated time, from commands.", "tidewrack-drive");
    DeclareOptions(parser, options);
    try {
        // --help arrives as CLI::Success, itself a std::exception, so its handler must come first.
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return parser.exit(request);
    } catch (const std::exception& failure) {
        std::cerr << "tidewrack-drive: " << failure.what() << " (see --help)\n";
        return EXIT_BAD_OPTIONS;
    }
    try {
        return Drive(options);
    } catch (const std::exception& failure) {
        std::cerr << "tidewrack-drive: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
