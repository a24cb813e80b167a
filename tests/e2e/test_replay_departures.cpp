// Where --verify finds that a replay departs from its checkpoints. Copies of the game, each with one rule
// changed in one source (built by tests/replays/departing.cmake), check a recorded game of the corpus: each
// names the first checkpoint at which its world differs from the recorded one, and the object and value that
// differ first, as the recorded world shows them. A replay whose checkpoint was altered is caught at that
// checkpoint, and one without checkpoints verifies as it always did.
#include "ReplayCheck.h"
#include "ReplayCorpus.h"
#include "StagedProgram.h"
#include "TempWorkDir.h"
#include "replays/ReplayFile.h"

#include <zn/LineWords.h>
#include <zn/WorldDigest.h>

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace {

const char* const GAME = "checkpointed/sparkit-1.replay";

ReplayFile recordedGame() {
    ReplayFile replay;
    ReplayFault fault;
    EXPECT_EQ(replay.load(replay_corpus::pathOf(GAME), &fault), 0) << fault.line << ": " << fault.reason;
    return replay;
}

// The world of each of the replay's checkpoints, as the file records it.
struct RecordedWorld {
    zn::Checkpoint checkpoint;
    zn::WorldDigest world;
};

std::vector<RecordedWorld> recordedWorlds(const ReplayFile& replay) {
    std::vector<RecordedWorld> worlds;
    zn::WorldDigest world;
    for (const zn::Checkpoint& checkpoint : replay.checkpoints.checkpoints()) {
        const std::string lines(replay.checkpoints.linesOf(checkpoint));
        for (std::size_t start = 0; start < lines.size();) {
            const std::size_t end = lines.find('\n', start);
            std::string fault;
            EXPECT_EQ(world.applyLine(zn::LineWords(lines.substr(start, end - start)), &fault), 0) << fault;
            start = end + 1;
        }
        worlds.push_back({checkpoint, world});
    }
    return worlds;
}

const zn::DigestValue* valueOf(const zn::ObjectDigest& object, const std::string& name) {
    for (const zn::DigestValue& value : object.values()) {
        if (value.name == name) {
            return &value;
        }
    }
    return nullptr;
}

// The lowest-numbered object of the type in the world that `accepts` takes, or null.
const zn::ObjectDigest* firstOf(
    const zn::WorldDigest& world, const std::string& type,
    const std::function<bool(const zn::ObjectDigest&)>& accepts = [](const zn::ObjectDigest&) {
        return true;
    }) {
    for (const zn::ObjectDigest& object : world.objects()) {
        if (object.type() == type && accepts(object)) {
            return &object;
        }
    }
    return nullptr;
}

std::int64_t playersHealth(const zn::WorldDigest& world) {
    const zn::ObjectDigest* player = firstOf(world, "Player");
    return player == nullptr ? -1 : valueOf(*player, "health")->value;
}

// Where the file's world should first be left, as the recorded checkpoints show it: the step, the world
// there, the object (or, when `anyOfItsType`, any object of its type), and the values of that object that
// may differ first.
struct Expected {
    int step = -1;
    const zn::WorldDigest* world = nullptr;
    const zn::ObjectDigest* object = nullptr;
    std::vector<std::string> values;
    bool anyOfItsType = false;
};

// The first checkpoint that holds an enemy, and its first enemy, which a faster enemy or one released
// elsewhere leaves first: by its place, or, in the step it is released, by its speed.
Expected atTheFirstEnemy(const std::vector<RecordedWorld>& worlds) {
    for (const RecordedWorld& recorded : worlds) {
        if (const zn::ObjectDigest* enemy = firstOf(recorded.world, "Enemy")) {
            return {recorded.checkpoint.step, &recorded.world, enemy, {"x", "y", "speed"}};
        }
    }
    return {};
}

// The first checkpoint, and an obstacle in it: the arena's obstacles are the first things a game places by
// its random draws (which of them is the first to be placed at random is the arena's business).
Expected atAnObstacle(const std::vector<RecordedWorld>& worlds) {
    return {worlds.front().checkpoint.step,
            &worlds.front().world,
            firstOf(worlds.front().world, "Obstacle"),
            {"x", "y"},
            true};
}

// The first checkpoint at which the creature has less health than at the one before, and the display of its
// health there, which shows the hit that a creature that feels no enemy does not take.
Expected atTheFirstHit(const std::vector<RecordedWorld>& worlds) {
    for (std::size_t i = 1; i < worlds.size(); ++i) {
        const std::int64_t before = playersHealth(worlds[i - 1].world);
        const std::int64_t now = playersHealth(worlds[i].world);
        if (now >= before) {
            continue;
        }
        const zn::ObjectDigest* display =
            firstOf(worlds[i].world, "ViewObject", [&](const zn::ObjectDigest& o) {
                const zn::ObjectDigest* earlier =
                    firstOf(worlds[i - 1].world, "ViewObject",
                            [&](const zn::ObjectDigest& e) { return e.id() == o.id(); });
                return valueOf(o, "value")->value == now && earlier != nullptr &&
                       valueOf(*earlier, "value")->value == before;
            });
        return {worlds[i].checkpoint.step, &worlds[i].world, display, {"value"}};
    }
    return {};
}

// What --verify said of where the world departs: the step, the object's type and number, the value's name,
// and the value as the file has it.
struct Named {
    bool found = false;
    int step = 0;
    std::string type;
    int id = 0;
    std::string value;
    std::string filesValue;
};

Named departureIn(const std::string& line) {
    static const std::regex pattern(
        R"(the world departs from the file's (?:after|at the game over in) step (\d+): (\S+) (\d+)'s (\S+) )"
        R"(is .*, not the file's (.*)\n$)");
    std::smatch parts;
    Named named;
    if (std::regex_search(line, parts, pattern)) {
        named = {true, std::stoi(parts[1]), parts[2], std::stoi(parts[3]), parts[4], parts[5]};
    }
    return named;
}

// Where the records of a checkpoint's world that begin at `start` end: at the next line that is none.
std::size_t linesEnd(const std::string& text, std::size_t start) {
    std::size_t line = start;
    while (text.compare(line, 4, "new ") == 0 || text.compare(line, 4, "set ") == 0 ||
           text.compare(line, 5, "gone ") == 0) {
        line = text.find('\n', line) + 1;
    }
    return line;
}

void expectNamed(const Named& named, const Expected& expected, const std::string& what) {
    ASSERT_NE(expected.object, nullptr) << what << ": the recorded game never shows it";
    ASSERT_TRUE(named.found) << what;
    EXPECT_EQ(named.step, expected.step) << what;
    EXPECT_EQ(named.type, expected.object->type()) << what;
    if (!expected.anyOfItsType) {
        EXPECT_EQ(named.id, expected.object->id()) << what;
    }
    ASSERT_NE(std::find(expected.values.begin(), expected.values.end(), named.value), expected.values.end())
        << what << ": " << named.value;
    const zn::ObjectDigest* recorded =
        firstOf(*expected.world, named.type, [&](const zn::ObjectDigest& o) { return o.id() == named.id; });
    ASSERT_NE(recorded, nullptr) << what;
    EXPECT_EQ(named.filesValue, valueOf(*recorded, named.value)->shown()) << what;
}

} // namespace

TEST(ReplayDepartures, ACopyOfTheGameWithOneRuleChangedIsNamedWhereItFirstDeparts) {
    const ReplayFile replay = recordedGame();
    const std::vector<RecordedWorld> worlds = recordedWorlds(replay);
    ASSERT_FALSE(worlds.empty());
    const struct {
        const char* program;
        Expected expected;
    } cases[] = {
        {"departs-enemy-speed", atTheFirstEnemy(worlds)},
        {"departs-spawn-place", atTheFirstEnemy(worlds)},
        {"departs-random-draw", atAnObstacle(worlds)},
        {"departs-creature-feels-no-enemy", atTheFirstHit(worlds)},
    };
    for (const auto& c : cases) {
        const ReplayCheck check =
            checkReplayWith(ZENTHO_RUN_DIR, std::string(ZENTHO_DEPARTING_DIR) + "/" + c.program, {"--verify"},
                            replay_corpus::pathOf(GAME));
        EXPECT_EQ(check.status, 1) << c.program << ": " << check.output << check.errors;
        expectNamed(departureIn(check.output), c.expected, c.program + std::string(": ") + check.output);
    }
}

TEST(ReplayDepartures, AReplayWithACheckpointAlteredIsCaughtAtThatCheckpoint) {
    const ReplayFile replay = recordedGame();
    const std::vector<RecordedWorld> worlds = recordedWorlds(replay);
    const TempWorkDir dir;
    // One checkpoint in the middle of the game, and one at its end, each with its first object's x moved.
    for (const std::size_t altered : {worlds.size() / 2, worlds.size() - 1}) {
        const RecordedWorld& recorded = worlds[altered];
        const zn::ObjectDigest& object = recorded.world.objects().front();
        zn::DigestValue moved = *valueOf(object, "x");
        moved.value ^= 1;
        const std::string head = std::string(recorded.checkpoint.marked ? "mark " : "checkpoint ") +
                                 std::to_string(recorded.checkpoint.step) + "\n";
        std::string text = replay.toText();
        const std::size_t at = text.find("\n" + head);
        ASSERT_NE(at, std::string::npos) << head;
        // After the checkpoint's own lines, which may set the same value.
        const std::size_t after = linesEnd(text, at + 1 + head.size());
        text.insert(after, "set " + std::to_string(object.id()) + " x " + moved.text() + "\n");
        dir.writeFile("altered.replay", text);
        const ReplayCheck check = checkReplay("altered.replay");
        EXPECT_EQ(check.status, 1) << check.output << check.errors;
        const Named named = departureIn(check.output);
        ASSERT_TRUE(named.found) << check.output;
        EXPECT_EQ(named.step, recorded.checkpoint.step);
        EXPECT_EQ(named.id, object.id());
        EXPECT_EQ(named.value, "x");
        EXPECT_EQ(named.filesValue, moved.shown());
        EXPECT_EQ(check.output.substr(0, check.output.find(':')),
                  "score " + std::to_string(replay.score) + " steps " + std::to_string(replay.steps));
    }
}

TEST(ReplayDepartures, AReplayWithoutItsCheckpointsVerifiesAsBefore) {
    ReplayFile replay = recordedGame();
    const TempWorkDir dir;
    replay.checkpoints = zn::CheckpointTape();
    const std::string text = replay.toText();
    EXPECT_EQ(text.substr(0, text.find('\n')), "zentho-replay 1");
    dir.writeFile("without.replay", text);
    const ReplayCheck check = checkReplay("without.replay");
    EXPECT_EQ(check.status, 0) << check.output << check.errors;
    EXPECT_EQ(check.output,
              "score " + std::to_string(replay.score) + " steps " + std::to_string(replay.steps) + "\n");
}
