#pragma once

#include "drive/driver/Driver.h"
#include "drive/driver/monkey/Monkey.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>
#include <vector>

namespace tide {

class Words;

/// The language of tidewrack-drive: one command a line, each answered with one line of JSON.
class CommandShell {
public:
    explicit CommandShell(Driver& driver)
        : _driver(driver), _monkey(driver), _trialsRandom(driver.GetOptions().seed + 2) {}

    std::string Execute(std::string_view line);

    /// True while no command has failed and the game has logged no error.
    [[nodiscard]] bool IsClean() const { return !_hasFailed && _driver.GetErrorCount() == 0; }

    static std::string DescribeCommands();

private:
    using Json = nlohmann::ordered_json;

    struct Command {
        std::string_view name;
        std::string_view arguments;
        std::string_view purpose;
        void (CommandShell::*run)(Words& words, Json& answer);
    };
    static const std::vector<Command>& GetCommands();

    void Run(std::string_view line, Json& answer);

    void Wait(Words& words, Json& answer);
    void Until(Words& words, Json& answer);
    void Away(Words& words, Json& answer);
    void Tap(Words& words, Json& answer);
    void Drag(Words& words, Json& answer);
    void Down(Words& words, Json& answer);
    void Move(Words& words, Json& answer);
    void Up(Words& words, Json& answer);
    void SetKey(Words& words, Json& answer);
    void Type(Words& words, Json& answer);
    void PlayMonkey(Words& words, Json& answer);
    void RunSoak(Words& words, Json& answer);
    void Ui(Words& words, Json& answer);
    void Find(Words& words, Json& answer);
    void Tree(Words& words, Json& answer);
    void State(Words& words, Json& answer);
    void Profile(Words& words, Json& answer);
    void Shot(Words& words, Json& answer);
    void Stats(Words& words, Json& answer);
    void Restart(Words& words, Json& answer);
    void Quit(Words& words, Json& answer);

    Vec2 TakePoint(Words& words) const;
    [[nodiscard]] std::optional<Vec2> Locate(std::string_view target) const;
    [[nodiscard]] Json DescribeNode(SceneNode& node);
    /// A node keeps its id for as long as it lives, and no other node is ever given it.
    int GetId(SceneNode& node);

    Driver& _driver;
    Monkey _monkey;
    RandomGenerator _trialsRandom; ///< The monkey's trials of the rules.
    std::map<ObjectHandle, int> _ids;
    std::vector<Ref<SceneNode>> _listedNodes; ///< By id, less one.
    bool _hasFailed = false;
};

} // namespace tide
