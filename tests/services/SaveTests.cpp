/*
 * Checks that saved records survive restarts, damaged files, failing file calls and a killed
 * process, and that the day list is read strictly. The fixture runs the disk store on a temporary
 * folder, through file calls that can be told to fail. Data() keeps a copy in memory, so a test
 * must call restart() or Reset() before it can see what is on the disk. Damaged records move to
 * damaged_saves, which must keep their bytes unchanged.
 */
#include "engine/core/Random.h"
#include "platform/DiskFileStore.h"
#include "platform/Plug.h"
#include "playtest/driver/TemporaryFolder.h"
#include "services/DataManager.h"
#include "services/SaveData.h"
#include "support/RuntimeTest.h"

#include <csignal>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Keldor::SaveData {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::ThrowsMessage;

/// The SHA-256 digest of "player_data".
const std::string PlayerFile = "0f0d6917546e9d4de0bf0c1a4505639b37d85b735c8df2b91dcc08417ee614a4";

/// Fails one call, counted from when it is told which, and writes only a little at a time.
struct FaultyCalls : FileCalls {
    int MakeFolder(const std::string& path) override { return fails() ? -1 : FileCalls::MakeFolder(path); }
    int Open(const std::string& path, int flags) override { return fails() ? -1 : FileCalls::Open(path, flags); }
    long Read(int file, char* to, std::size_t size) override { return fails() ? -1 : FileCalls::Read(file, to, size); }
    long Write(int file, const char* bytes, std::size_t size) override {
        // A record longer than 100 bytes needs several calls, so the store has to continue after a
        // short write, and a fault can fall between two parts of one record.
        return fails() ? -1 : FileCalls::Write(file, bytes, std::min<std::size_t>(size, 100));
    }
    int Sync(int file) override { return fails() ? -1 : FileCalls::Sync(file); }
    // The file is really closed before the fault is reported, so no descriptor stays open.
    int Close(int file) override { return FileCalls::Close(file) < 0 || fails() ? -1 : 0; }
    int Rename(const std::string& from, const std::string& to) override {
        return fails() ? -1 : FileCalls::Rename(from, to);
    }

    bool fails() {
        // The count is tested before it is lowered: 2 lets two calls pass and fails the third.
        // After the fault it is -1, which also means that no fault is due, so one setting gives
        // one failure.
        if (callsUntilFault-- != 0)
            return false;
        // Callers find the reason in errno, as after a real failed call.
        errno = EIO;
        return true;
    }
    int callsUntilFault = -1;
};

class Saves : public RuntimeTest {
protected:
    // The base class has already begun a run on the real assets; this replaces it with one on the
    // temporary folder.
    Saves() { restart(); }

    void restart() {
        Restart({.assetsFolder = _folder.Path()});
        // The same calls serve every store of the test, so a countdown left over from the last run
        // must be switched off.
        _calls->callsUntilFault = -1;
        Plug<FileStore, DiskFileStore>(_folder.Path(), _calls);
    }
    // Day and wood get the same number, so a record mixed from two saves would show by their
    // difference.
    static void saveDay(int day) { PlayerData{.currentDay = day, .woodCount = day}.Save(); }
    static std::string file(const char* type, const DataWriter& fields) {
        // A record is a zero byte followed by a CBOR map that holds the type's name and its
        // fields.
        return '\0' + DataWriter().SetString("type", type).SetObject("fields", fields).ToCbor();
    }

    TemporaryFolder _folder;
    std::shared_ptr<FaultyCalls> _calls = std::make_shared<FaultyCalls>();
};

TEST_F(Saves, EveryFieldSurvivesARestartButUnsavedChangesDoNot) {
    EXPECT_TRUE(DataManager::IsHapticOn() && DataManager::InstallVersion().empty());
    const PlayerData player{2, 3, 4, true, true,          true, 5,  6,
                            7, 8, 9, 10,   1767225600.25, true, 11, {FReward::FRewardType::Bird}};
    const SkinData skins{Skin::SkinId::ManSkull, Skin::SkinId::ManYeti, false, {Skin::SkinId::ManSkull}};
    const AnalyticsData counts{12, 13};
    player.Save();
    player.Save();
    // Saving twice leaves one file: the second save replaces the first, with no temporary file
    // beside it.
    EXPECT_THAT(_folder.List("serialize_data"), ElementsAre(PlayerFile));
    skins.Save();
    counts.Save();
    DataManager::SetHapticOn(false);
    DataManager::SetInstallVersion("1.2");

    restart();
    EXPECT_TRUE(PlayerData::Data() == player && SkinData::Data() == skins && AnalyticsData::Data() == counts);
    EXPECT_FALSE(DataManager::IsHapticOn());
    EXPECT_EQ(DataManager::InstallVersion(), "1.2");
    PlayerData::Data().woodCount = 99;
    EXPECT_EQ(PlayerData::Data().woodCount, 99);
    PlayerData::Reset();
    EXPECT_TRUE(PlayerData::Data() == player);

    FileStore::Current().DeleteAll();
    // Deleting the files doesn't touch the copy in memory, so that has to be dropped as well.
    PlayerData::Reset();
    EXPECT_TRUE(PlayerData::Data() == PlayerData{});
}

TEST_F(Saves, MissingFieldsTakeTheirDefaultsAndUnknownOnesAreIgnored) {
    // The s suffix keeps the zero byte at the front from ending the text. The literal is split
    // after \x66 because the f of "fields" would otherwise be read as another hex digit.
    _folder.Write("serialize_data/" + PlayerFile,
                  "\0\xA2\x64type\x6APlayerData\x66"s + "fields\xA2\x69WoodCount\x05\x63New\xF5");
    EXPECT_TRUE(PlayerData::Data() == PlayerData{.woodCount = 5});
}

TEST_F(Saves, AnUnreadableSaveIsSetAsideWholeAndTheDefaultsAreUsed) {
    const std::string sound = file("PlayerData", DataWriter().SetInt("CurrentDay", 5));
    // CottonCount is valid in each of these records. If it turned up after loading, the record
    // would have been taken in part instead of refused whole.
    const auto withField = [](const char* name, long long value) {
        return file("PlayerData", DataWriter().SetInt("CottonCount", 5).SetInt(name, value));
    };
    // One sound record is cut short, given another first byte, another type or no fields, or gets
    // a value of the wrong kind or out of range. 1LL << 32 would become 0 if it were cut to 32
    // bits, and so pass as valid. The deep nesting would exhaust the stack of a reader that
    // recursed without a limit.
    const std::string damaged[] = {
        "",
        sound.substr(0, sound.size() - 1),
        '\1' + sound.substr(1),
        file("SkinData", DataWriter()),
        "\0\xA1\x64type\x6APlayerData"s,
        '\0' + std::string(500'000, '\x81'), // Lists within lists.
        '\0' + std::string(500'000, '\x7F'), // Texts within texts.
        withField("IsGardenUnlocked", 1),
        withField("CurrentDay", 0),
        withField("WoodCount", -1),
        withField("WoodCount", 1LL << 32),
        withField("UpgradeHouseLevel", 0),
        file("PlayerData", DataWriter().SetDouble("HarvestTime", __builtin_nan(""))),
        file("PlayerData", DataWriter().SetInts("UnlockedFRewards", {8})),
    };
    for (const std::string& bytes : damaged) {
        _folder.Write("serialize_data/" + PlayerFile, bytes);
        restart();
        EXPECT_TRUE(PlayerData::Data() == PlayerData{});
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("player_data")));
        // A new save takes the place of the damaged file, and must leave the copy that was set
        // aside alone.
        saveDay(1);
    }
    std::vector<std::string> kept;
    for (const std::string& name : _folder.List("damaged_saves"))
        kept.push_back(_folder.Read("damaged_saves/" + name));
    // The folder's order need not be that of the list, so only the contents are compared, byte for
    // byte.
    EXPECT_TRUE(std::ranges::is_permutation(kept, damaged));

    FileStore::Current().Write(SkinData::DataName, file("SkinData", DataWriter().SetInt("ManSkinId", 26)));
    EXPECT_TRUE(SkinData::Data() == SkinData{});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ManSkinId")));
}

TEST_F(Saves, AFailureAtAnyFileOperationLeavesTheOldRecordOrTheNew) {
    int fault = 0;
    // Each round fails the next later file call, until a round ends before its fault is due.
    for (bool wasReached = true; wasReached; ++fault) {
        SCOPED_TRACE(fault);
        saveDay(5);
        restart();
        _calls->callsUntilFault = fault;
        // The restart emptied the memory, so this reads the record before it writes, and the
        // faults strike both. After a failed read the defaults are in memory, and saving them must
        // not replace day 5.
        saveDay(PlayerData::Data().currentDay + 1);
        wasReached = _calls->callsUntilFault < 0;
        const bool wasReported = !TakeErrors().empty();

        restart();
        const int day = PlayerData::Data().currentDay;
        // The new day may be there with or without an error, since a call can fail after the new
        // record is in place. The old day is accepted only if an error was logged.
        EXPECT_TRUE(day == 6 || (day == 5 && wasReported)) << day;
        EXPECT_THAT(_folder.List("serialize_data"), ElementsAre(PlayerFile));
    }
    // At least twelve calls were made to fail; a loop that ended early would prove little.
    EXPECT_GT(fault, 12);
    EXPECT_THAT(_folder.List("damaged_saves"), IsEmpty());
}

TEST_F(Saves, ADamagedSaveThatCouldNotBeMovedIsStillNotOverwritten) {
    for (int fault = 0; fault < 10; ++fault) {
        _folder.Write("serialize_data/" + PlayerFile, "damaged");
        restart();
        _calls->callsUntilFault = fault;
        // Data() finds the damage and tries to set the file aside; Save() then wants the same
        // place. Whichever call fails, one more damaged file must have been kept.
        PlayerData::Data().Save();
        TakeErrors();
        EXPECT_THAT(_folder.List("damaged_saves"), SizeIs(fault + 1));
    }
}

TEST_F(Saves, AProcessKilledWhileSavingLeavesAWholeRecord) {
    int day = 2;
    saveDay(day);
    for (int round = 0; round < 60; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Ends the child by itself if the parent stops before killing it.
            alarm(10);
            close(started[1]);
            for (;;)
                saveDay(++day);
        }
        // The read below returns 0 once both processes have closed the writing end, which tells
        // the parent that the child is running. With its own end open the parent would wait for as
        // long as the child lives.
        close(started[1]);
        char none;
        EXPECT_EQ(read(started[0], &none, 1), 0);
        close(started[0]);
        // A random wait of up to 5 milliseconds lets the kill fall at different points of a save.
        usleep(Random::Integer(0, 5000));
        kill(child, SIGKILL);
        // Once the child is gone, nothing writes while the record is read.
        waitpid(child, nullptr, 0);

        PlayerData::Reset();
        // The child counts in its own copy of day, so the parent learns of progress from the disk
        // alone. The record may be newer than in the last round, but not older.
        ASSERT_GE(PlayerData::Data().currentDay, day);
        day = PlayerData::Data().currentDay;
        ASSERT_EQ(PlayerData::Data().woodCount, day);
    }
    EXPECT_GT(day, 2);
}

using DayList = Saves;

TEST_F(DayList, IgnoresBlanksAndFurtherColumns) {
    // The byte order mark is a literal of its own because the F of "First" would be read as part
    // of its last hex number. A day's flag is true for a number other than 0, as 1 and -2 show,
    // and false when the column is missing.
    _folder.Write("GameData.txt", "\xEF\xBB\xBF"
                                  "First,1\r\n \t\r\n\n Rain Day , 0 ,x\nThird\nFourth, -2");
    using Day = GameData::DayListData;
    EXPECT_THAT(DataManager::Instance().GetGameData().allDayListData,
                ElementsAre(Day{"First", true}, Day{"Rain Day", false}, Day{"Third", false}, Day{"Fourth", true}));
}

TEST_F(DayList, RefusesFaultyLinesAndNamesThatLeaveTheFolder) {
    for (const char* line : {"A,", "A,yes", "A,1.5", "A,99999999999", "../Kit", "A/../../B,1", "/etc/passwd"})
        EXPECT_THAT([&] { GameData::Parse("First\n"s + line, "List.txt"); },
                    ThrowsMessage<DataError>(HasSubstr("List.txt: line 2")))
            << line;
}

TEST_F(DayList, AMissingResourceFallsBackToTheDefaultOrFails) {
    _folder.Write("Days/First.json", "7");
    EXPECT_EQ(Util::LoadResource<DataNode>("Days/Gone", "Days/First")->Int(), 7);
    EXPECT_FALSE(Util::LoadResource<DataNode>("Days/Gone", ""));
    // The fallback can't be found either, so the day list, which the game can't do without, throws
    // instead of coming back empty.
    EXPECT_THAT(DataManager::Instance, ThrowsMessage<DataError>("DayData not found. path=GameData"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Data not found. path=Days/Gone. Loaded default data.",
                                          "Data not found. path=GameData. Loaded default data.",
                                          "The assets folder has no GameData.txt."));
}

} // namespace
} // namespace Keldor::SaveData
