/*
 * Reads the command line, runs the game and turns the way it ended into an exit status. Parsing
 * and playing have a try block each: a bad option is answered on the terminal alone with status 2,
 * while a failure of the game is also handed to CrashReporter and shown in a window.
 */
#include "app/Application.h"
#include "platform/CrashReporter.h"
#include "platform/DeviceInfo.h"
#include "platform/Platform.h"
#include "platform/window/Window.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdio>

namespace {

constexpr int EXIT_BAD_OPTIONS = 2;

void DeclareOptions(CLI::App& parser, tide::ApplicationOptions& options) {
    parser.set_version_flag("--version", "tidewrack " + tide::DeviceInfo::GetVersion());
    parser
        .add_option("--data-dir", options.dataFolder,
                    "Where saves and settings live [$XDG_DATA_HOME/tidewrack]")
        ->type_name("DIR");
    // The parser keeps this and calls it from parse, after DeclareOptions has returned; it refers
    // to main's options, which must outlive the parse.
    const auto readSize = [&options](const std::string& text) {
        options.size = tide::PixelSize::Parse(text);
    };
    parser.add_option_function<std::string>("--size", readSize, "The size of the window [1280x720]")
        ->type_name("WIDTHxHEIGHT");
    parser.add_flag("--fullscreen", options.isFullscreen, "Fill the screen; F11 switches while playing");
}

} // namespace

int main(int argc, char** argv) {
    tide::ApplicationOptions options;
    CLI::App parser("Tidewrack: survive at sea on a raft of your own making.", "tidewrack");
    DeclareOptions(parser, options);
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // CLI11 throws Success for --help and --version. It derives from std::exception, so this
        // handler has to come first; below the other, both would end as bad options.
        return parser.exit(request);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "tidewrack: %s (see --help)\n", failure.what());
        return EXIT_BAD_OPTIONS;
    }
    try {
        // The Application is a temporary, so its window is gone before a handler below opens its
        // message.
        return tide::Application(options).Run();
    } catch (const tide::StartRefused& refusal) {
        // The player's own words, on the terminal and on the desktop alike.
        tide::CrashReporter::ReportCrash(refusal.what());
        std::fprintf(stderr, "tidewrack: %s\n", refusal.GetTold().c_str());
        tide::Window::ShowFailure(refusal.GetTold(), refusal.GetOk());
        return EXIT_FAILURE;
    } catch (const std::exception& failure) {
        tide::CrashReporter::ReportCrash(failure.what());
        std::fprintf(stderr, "tidewrack: %s\n", failure.what());
        tide::Window::ShowFailure(fmt::format("Tidewrack cannot go on: {}.", failure.what()), "OK");
        return EXIT_FAILURE;
    }
}
