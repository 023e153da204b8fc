/*
 * Runs the content checks over an assets folder and prints each finding on its own line. The
 * engine is built and the content registered before anything is checked, and errors logged by then
 * count towards the total. Exit status tells a sound result, findings and a thrown failure apart.
 */
#include "check/checks/ContentCheck.h"
#include "content/Content.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "platform/Environment.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

using namespace tide;

constexpr int EXIT_BAD_OPTIONS = 2;

int Check(const std::filesystem::path& assetsFolder) {
    RequireAssetsFolder(assetsFolder);
    const Engine engine({.assetsFolder = assetsFolder});
    RegisterContent();

    // Faults of the registration itself have been printed; all later ones come back as findings.
    const int earlyErrors = Log::GetErrorCount();
    Log::StopPrinting();
    const Findings findings = CheckContent();
    for (const std::string& line : findings.GetLines()) {
        std::cout << line << '\n';
    }

    // Three findings after two early errors give 5, so a fault in registration fails the run even
    // if the checks find nothing.
    const auto count = std::ssize(findings.GetLines()) + earlyErrors;
    std::cout << (count == 0 ? "The content is sound.\n" : fmt::format("Findings: {}\n", count));
    return count == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path assetsFolder;
    CLI::App parser("Looks for faults in Tidewrack's data, texts, icons, scenes and templates.",
                    "tidewrack-check");
    parser.add_option("--assets", assetsFolder, "The assets folder [the program's own]")->type_name("DIR");
    try {
        parser.parse(argc, argv);
        return Check(assetsFolder.empty() ? FindAssetsFolder() : assetsFolder);
    } catch (const CLI::Success& request) {
        // CLI11 throws for --help too; Success must be caught first, since it is also a
        // std::exception.
        return parser.exit(request);
    } catch (const std::exception& failure) {
        std::cerr << "tidewrack-check: " << failure.what() << '\n';
        return EXIT_BAD_OPTIONS;
    }
}
