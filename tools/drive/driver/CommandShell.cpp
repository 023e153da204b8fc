/*
 * Turns a line of text into an action on the driver and a line of JSON in answer. The first word
 * picks a row of the command table, and that row's handler takes its arguments in order from one
 * shared Words, then drives the game or fills the answer. Helpers report bad input by throwing,
 * which ends the command and becomes its error text. Listing nodes gives them numbers that later
 * commands can use as targets, so a #ID works only after a listing. A failure flag gathers over
 * all commands.
 */
#include "drive/driver/CommandShell.h"

#include "drive/driver/Words.h"
#include "drive/driver/monkey/Soak.h"
#include "engine/base/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace tide {

namespace {

using Json = nlohmann::ordered_json;

constexpr double DEFAULT_DRAG_SECONDS = 0.3;

// Being noreturn, it lets callers read an optional straight after the check that calls it.
template <class... Args> [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

int TakeFinger(Words& words) {
    const std::string_view word = words.Take("FINGER");
    if (word == "mouse") {
        return Driver::MOUSE;
    }
    // Exactly one digit passes: \"7\" gives 7, while \"10\" and \"-1\" are refused.
    if (word.size() != 1 || word[0] < '0' || word[0] > '9') {
        Fail("a finger is 0 to 9 or mouse, not {}", word);
    }
    return word[0] - '0';
}

/// A count of moves, if one is given.
std::optional<int> TakeSteps(Words& words) {
    if (words.IsEmpty()) {
        return std::nullopt;
    }
    const std::string_view word = words.Take("STEPS");
    const std::optional<double> steps = Words::ToNumber(word);
    // The comparison with the truncated value refuses fractions: 2.5 differs from 2, while 3
    // passes. Zero and negative counts fail the test before it.
    if (!steps || *steps < 1 || *steps != static_cast<int>(*steps)) {
        Fail("{} is not a count of steps", word);
    }
    return static_cast<int>(*steps);
}

Vec2 ParsePixel(std::string_view target) {
    // Without a comma, npos + 1 wraps round to 0 and both reads see the whole text, so a bare
    // \"12\" would pass as 12,12 but for the npos test below.
    const std::size_t comma = target.find(',');
    const auto x = Words::ToNumber(target.substr(0, comma));
    const auto y = Words::ToNumber(target.substr(comma + 1));
    if (comma == std::string_view::npos || !x || !y) {
        Fail("a target is X,Y or #ID or \"TEXT\" or @PATH, not {}", target);
    }
    return Vec2(*x, *y);
}

/// Short enough to read, in JSON's own digits.
double Rounded(double value) {
    // 16.66667 becomes 16667 after scaling and rounding, and so 16.667.
    return std::round(value * 1000) / 1000;
}

Json ToJson(const TimeSpread& spread) {
    // Pairs that start with a string make the JSON library build an object; the plain numbers of a
    // Rect below become an array of x, y, width and height.
    return {{"median", Rounded(spread.median)}, {"p99", Rounded(spread.p99)}, {"max", Rounded(spread.max)}};
}

Json ToJson(const Rect& rect) {
    return {RoundToInt(rect.position.x), RoundToInt(rect.position.y), RoundToInt(rect.size.x),
            RoundToInt(rect.size.y)};
}

/// "Name (off) [Class, Class]", indented by depth, for the node and all below it.
void DescribeTree(const SceneNode& node, std::size_t depth, Json& lines) {
    std::string classes;
    for (const Component* component : node.GetComponents<Component>()) {
        classes += (classes.empty() ? "" : ", ") + component->GetClassName();
    }
    // The empty string is padded to twice the depth, so a grandchild of the starting node is
    // indented by four spaces. The parent's line is added before its children's, which keeps the
    // list in reading order.
    lines.push_back(fmt::format("{:{}}{}{} [{}]", "", depth * 2, node.GetName(),
                                node.IsActiveSelf() ? "" : " (off)", classes));
    for (const SceneNode* child : node.GetChildren()) {
        DescribeTree(*child, depth + 1, lines);
    }
}

} // namespace

// The table is built once and returned by reference. Run relies on this, as it compares an
// iterator from one call with the end from another.
const std::vector<CommandShell::Command>& CommandShell::GetCommands() {
    static const std::vector<Command> commands{
        {"wait", "SECONDS", "run frames", &CommandShell::Wait},
        {"until", "TARGET [SECONDS]", "run frames until the target is on the screen (30 s)",
         &CommandShell::Until},
        {"away", "SECONDS", "pause, move the clocks, resume", &CommandShell::Away},
        {"tap", "TARGET", "finger down, two frames, up, one frame", &CommandShell::Tap},
        {"drag", "TARGET TARGET [SECONDS]", "press, slide and lift", &CommandShell::Drag},
        {"down", "FINGER TARGET", "one event and one frame", &CommandShell::Down},
        {"move", "FINGER TARGET", "one event and one frame", &CommandShell::Move},
        {"up", "FINGER", "one event and one frame", &CommandShell::Up},
        {"key", "NAME down|up", "one event and one frame; NAME as in w, upArrow", &CommandShell::SetKey},
        {"type", "TEXT", "typed characters and one frame", &CommandShell::Type},
        {"monkey", "SECONDS [STEPS]",
         "seeded random play, failing on a broken rule of play; it stops after STEPS moves",
         &CommandShell::PlayMonkey},
        {"soak", "SECONDS [STEPS]",
         "monkey, failing on a broken rule, a stuck game or an untranslated text; it stops after STEPS moves",
         &CommandShell::RunSoak},
        {"ui", "", "list the visible texts and controls", &CommandShell::Ui},
        {"find", "COMPONENT|@PATH", "list the active nodes of that class or path", &CommandShell::Find},
        {"tree", "[@PATH]", "list the hierarchy with its components", &CommandShell::Tree},
        {"state", "", "the scene, the open windows and the count of errors", &CommandShell::State},
        {"profile", "", "the live profile as it would be saved", &CommandShell::Profile},
        {"shot", "FILE", "draw one frame into a PNG", &CommandShell::Shot},
        {"stats", "", "frame times and sizes since the last stats", &CommandShell::Stats},
        {"restart", "[SECONDS]", "quit, and so much later start on the same data", &CommandShell::Restart},
        {"quit", "", "quit as closing the window does", &CommandShell::Quit},
    };
    return commands;
}

std::string CommandShell::DescribeCommands() {
    std::string text = "Commands, one a line on standard input, each answered with a line of JSON:\n";
    for (const Command& command : GetCommands()) {
        // Name and arguments are joined first and then padded together to 30 characters, so that
        // the purposes line up in a column.
        text += fmt::format("  {:30}{}\n", fmt::format("{} {}", command.name, command.arguments),
                            command.purpose);
    }
    return text +
           "\nA TARGET is X,Y in pixels from the top left, #ID as listed by ui or find, \"TEXT\" that is\n"
           "visible, or @PATH, the end of a node's path. A FINGER is 0 to 9 or mouse.\n"
           "The exit status is 0 only if no command failed and the game logged no error.";
}

std::string CommandShell::Execute(std::string_view line) {
    Json answer{{"ok", true}};
    try {
        Run(line, answer);
    } catch (const std::exception& failure) {
        // Set here and never cleared by a later command that succeeds.
        _hasFailed = true;
        // The whole answer is replaced, so nothing that a handler had filled in before it threw is
        // sent along with the error.
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    // An indent of -1 keeps the answer on one line, as a reader taking a line for each command
    // needs. Replacing invalid UTF-8 matters because this call stands outside the try: the
    // library's default is to throw.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void CommandShell::Run(std::string_view line, Json& answer) {
    Words words(line);
    const std::string_view name = words.Take("the command");
    const auto command = std::ranges::find(GetCommands(), name, &Command::name);
    if (command == GetCommands().end()) {
        Fail("there is no command {}; see --help", name);
    }
    (this->*command->run)(words, answer);
    // Only the handler knows how many words it takes, so this has to come last. If it throws, the
    // command is answered as failed although its effect on the game remains.
    words.Finish();
}

void CommandShell::Wait(Words& words, Json&) {
    _driver.Wait(words.TakeSeconds());
}

void CommandShell::Until(Words& words, Json&) {
    const std::string_view target = words.Take("TARGET");
    const double patience = words.TakeSecondsOr(Driver::DEFAULT_PATIENCE_SECONDS);
    // The target is looked up anew at each test, since it may appear or move meanwhile. A target
    // in pixels counts as present at once, and one that is malformed or was never listed throws
    // instead of being waited for.
    if (!_driver.WaitUntil([&] { return Locate(target).has_value(); }, patience)) {
        Fail("{} did not appear within {} seconds", target, patience);
    }
}

void CommandShell::Away(Words& words, Json&) {
    _driver.Away(words.TakeSeconds());
}

void CommandShell::Tap(Words& words, Json&) {
    _driver.Tap(TakePoint(words));
}

void CommandShell::Drag(Words& words, Json&) {
    // The two points are taken in separate statements because C++ leaves the order of evaluating a
    // call's arguments open, and the ends could be swapped. The finger in Down and Move is taken
    // first for the same reason.
    const Vec2 from = TakePoint(words);
    const Vec2 to = TakePoint(words);
    _driver.Drag(from, to, words.TakeSecondsOr(DEFAULT_DRAG_SECONDS));
}

void CommandShell::Down(Words& words, Json&) {
    const int finger = TakeFinger(words);
    _driver.Down(finger, TakePoint(words));
}

void CommandShell::Move(Words& words, Json&) {
    const int finger = TakeFinger(words);
    _driver.Move(finger, TakePoint(words));
}

void CommandShell::Up(Words& words, Json&) {
    _driver.Up(TakeFinger(words));
}

void CommandShell::SetKey(Words& words, Json&) {
    const std::string_view name = words.Take("NAME");
    const std::string_view direction = words.Take("down or up");
    const std::optional<Key> key = ParseKey(name);
    if (!key) {
        Fail("there is no key {}", name);
    }
    // Both words are checked before the driver is called, so a mistyped direction sends no key
    // event.
    if (direction != "down" && direction != "up") {
        Fail("a key goes down or up, not {}", direction);
    }
    _driver.SetKey(*key, direction == "down");
}

void CommandShell::Type(Words& words, Json&) {
    _driver.Type(std::string(words.TakeRest("TEXT")));
}

void CommandShell::PlayMonkey(Words& words, Json& answer) {
    constexpr float TRIAL_CHANCE = 0.02f; ///< After each move.
    RuleWatch rules(_driver);
    Trials trials(_driver, rules, _trialsRandom);
    const double end = Time::GetRealTime() + words.TakeSeconds();
    const int lastStep = TakeSteps(words).value_or(std::numeric_limits<int>::max());
    // Whichever limit comes first ends the play. Time is looked at only between moves, so the last
    // move and its trial may run past the end.
    for (int step = 1; Time::GetRealTime() < end && step <= lastStep; ++step) {
        // The step is named before the move, so that the rules already know it while the move and
        // any trial after it run.
        rules.SetStep(fmt::format("monkey step {}", step));
        _monkey.MakeMove();
        if (_trialsRandom.NextFloat() < TRIAL_CHANCE) {
            trials.TryOne();
        }
    }
    _hasFailed |= !rules.GetFaults().empty();
    // Broken rules are no exception here: ok is set to false by hand so that the list of faults
    // still reaches the caller, which a throw would discard.
    answer["ok"] = rules.GetFaults().empty();
    answer["faults"] = rules.GetFaults();
}

void CommandShell::RunSoak(Words& words, Json& answer) {
    const double seconds = words.TakeSeconds();
    const std::optional<int> steps = TakeSteps(words);
    const SoakReport report = Soak(_driver, _monkey).Run(seconds, steps);
    _hasFailed |= !report.faults.empty();
    answer["ok"] = report.faults.empty();
    answer["faults"] = report.faults;
    answer["objects"] = report.objects;
    // The new entry starts as null and turns into an array at the first value added.
    std::ranges::transform(report.residentMegabytes, std::back_inserter(answer["rss_mb"]), Rounded);
    answer["reached"] = report.reached;
}

void CommandShell::Ui(Words&, Json& answer) {
    // Starting from an array makes an empty screen answer [] and not null. An ordered_json object
    // keeps its entries in a vector, so adding another key to the answer while this reference is
    // in use could leave it dangling.
    Json& items = answer["items"] = Json::array();
    for (const UiItem& item : ListUi()) {
        items.push_back({{"id", GetId(*item.node)},
                         {"path", item.node->GetPath()},
                         {"text", item.text},
                         {"button", item.isButton},
                         {"rect", ToJson(item.rect)}});
    }
}

void CommandShell::Find(Words& words, Json& answer) {
    const std::string_view wanted = words.Take("COMPONENT");
    Json& nodes = answer["nodes"] = Json::array();
    // A leading @ searches by path, anything else by component class.
    for (SceneNode* node :
         wanted.starts_with('@') ? FindNodesAt(Words::Unquote(wanted.substr(1))) : FindNodesWith(wanted)) {
        nodes.push_back(DescribeNode(*node));
    }
}

void CommandShell::Tree(Words& words, Json& answer) {
    const std::string_view path = words.IsEmpty() ? "" : words.Take("@PATH");
    Json& lines = answer["lines"] = Json::array();
    // Without a path the roots of all scenes are described. The comparison yields 0 or 1, the
    // number of characters to drop, so the path is accepted with or without its @.
    for (const SceneNode* node : path.empty()
                                     ? Scenes::GetAllRoots()
                                     : FindNodesAt(Words::Unquote(path.substr(path.starts_with('@'))))) {
        DescribeTree(*node, 0, lines);
    }
}

void CommandShell::State(Words&, Json& answer) {
    answer["scene"] = _driver.GetScene();
    answer["windows"] = ListOpenWindows();
    answer["errors"] = _driver.GetErrorCount();
}

void CommandShell::Profile(Words&, Json& answer) {
    // Parsing nests the profile in the answer as JSON, not as one quoted string; where there is
    // none, the text \"null\" parses to a JSON null.
    answer["profile"] = Json::parse(_driver.GetProfile().value_or("null"));
}

void CommandShell::Shot(Words& words, Json&) {
    _driver.Shot(words.TakeRest("FILE"));
}

void CommandShell::Stats(Words&, Json& answer) {
    // Taken once and kept, so that all the figures below belong to the same reading.
    const DriverStats stats = _driver.TakeStats();
    answer["frames"] = stats.frames;
    answer["update_ms"] = ToJson(stats.update);
    answer["frame_ms"] = ToJson(stats.frame);
    answer["draw_calls"] = stats.lastFrame.drawCalls;
    answer["triangles"] = stats.lastFrame.triangles;
    answer["objects"] = stats.objects;
    answer["rss_mb"] = Rounded(stats.residentMegabytes);
}

void CommandShell::Restart(Words& words, Json&) {
    _driver.Restart(words.TakeSecondsOr(0));
}

void CommandShell::Quit(Words&, Json&) {
    _driver.Quit();
}

// Turns a missing point into a failure. The handlers call it before they call the driver, so a
// target that is not found sends no input.
Vec2 CommandShell::TakePoint(Words& words) const {
    const std::string_view target = words.Take("TARGET");
    const std::optional<Vec2> point = Locate(target);
    if (!point) {
        Fail("{} is not on the screen", target);
    }
    return *point;
}

// The first character decides how the target is read: a quote for text, @ for a path, # for a
// listed id, and otherwise pixels. An empty result means not on the screen now, which Until can
// wait out; a target that makes no sense throws.
std::optional<Vec2> CommandShell::Locate(std::string_view target) const {
    if (target.starts_with('"')) {
        const std::optional<UiItem> item = FindText(Words::Unquote(target));
        return item ? std::optional(item->rect.GetCenter()) : std::nullopt;
    }
    if (target.starts_with('@')) {
        return FindMiddleAt(Words::Unquote(target.substr(1)));
    }
    if (!target.starts_with('#')) {
        return ParsePixel(target);
    }
    // Text that is no number becomes 0, which the range test refuses, as ids start at 1.
    const double id = Words::ToNumber(target.substr(1)).value_or(0);
    if (id < 1 || id > static_cast<double>(_listedNodes.size())) {
        Fail("{} was never listed", target);
    }
    const Ref<SceneNode>& node = _listedNodes[static_cast<std::size_t>(id) - 1];
    // An id outlives its node: an empty reference gives no point, so a tap on it fails as not on
    // the screen.
    return node ? FindMiddle(*node) : std::nullopt;
}

Json CommandShell::DescribeNode(SceneNode& node) {
    const Vec3 position = node.GetPosition();
    const std::optional<Vec2> middle = FindMiddle(node);
    // A node without a place on the screen is still listed, with null for its screen position.
    return {{"id", GetId(node)},
            {"path", node.GetPath()},
            {"position", {Rounded(position.x), Rounded(position.y), Rounded(position.z)}},
            {"screen", middle ? Json{RoundToInt(middle->x), RoundToInt(middle->y)} : Json()}};
}

int CommandShell::GetId(SceneNode& node) {
    // A known handle keeps its old id, as emplace then changes nothing. With two nodes listed, a
    // new one gets id 3 and goes to index 2, where Locate looks for it; the list must therefore
    // never be reordered or shortened without the map.
    const auto [entry, isNew] = _ids.emplace(node.GetHandle(), static_cast<int>(_listedNodes.size()) + 1);
    if (isNew) {
        _listedNodes.emplace_back(node);
    }
    return entry->second;
}

} // namespace tide
