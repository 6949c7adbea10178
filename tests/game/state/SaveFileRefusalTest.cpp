/*
 * Feeds damaged, cut, missing and odd files to the loader, and puts obstacles in the way of the
 * saver, to check that neither the game state nor the last good save changes. For loads,
 * hand-built bytes go to Saves/saveGame.bin and a snapshot of the game manager is compared before
 * and after. For saves, the bytes of a first good save are kept and compared once a second one has
 * failed. The paths are relative, so a TempWorkingDirectory, alone or inside SaveGameFixture, must
 * exist before a helper runs.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>

#include "EdgeSaves.h"
#include "FieldSnapshot.h"
#include "HandWrittenSave.h"
#include "SaveGameFixture.h"
#include "engine/core/Log.h"
#include "support/TwoWriters.h"
#include "game/state/SaveFile.h"

using namespace engine;
using namespace game;

namespace {

void WriteSave(const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories("Saves");
    std::ofstream out("Saves/saveGame.bin", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<uint8_t> ReadSave() { return ReadFile("Saves/saveGame.bin"); }

std::vector<std::string> Entries(const char* folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Replaces the length prefix of the string `text` in the file.
std::vector<uint8_t> WithPrefix(std::vector<uint8_t> bytes, const std::string& text, std::vector<uint8_t> prefix) {
    auto at = std::search(bytes.begin(), bytes.end(), text.begin(), text.end());
    if (at == bytes.end()) std::abort();
    // The byte just before the first match is taken as the whole old prefix, so this suits only
    // strings with a one-byte prefix. The new one may be longer: for stageElevenRare two bytes
    // replace one.
    at = bytes.erase(at - 1);
    bytes.insert(at, prefix.begin(), prefix.end());
    return bytes;
}

struct Refusal {
    const char* what;
    std::vector<uint8_t> bytes;
};

// Apart from the empty file, each entry is a known save with one thing bent. That save has 48
// members, so dropping or adding one gives 47 or 49, while the memberCount cases leave the list
// alone. In the size cap case the library name alone has SaveFile::maxBytes characters, and the
// bytes around it push the file over.
std::vector<Refusal> Refusals() {
    using Bend = void (*)(HandWrittenSave&);
    auto bent = [](Bend bend) {
        HandWrittenSave f = HandWrittenSave::KnownState();
        bend(f);
        return f.Bytes();
    };
    const std::vector<uint8_t> good = HandWrittenSave::KnownState().Bytes();
    return {
        {"empty file", {}},
        {"header of another record type", bent([](HandWrittenSave& f) { f.headerRecord = 1; })},
        {"header of another major version", bent([](HandWrittenSave& f) { f.majorVersion = 2; })},
        {"header id other than -1", bent([](HandWrittenSave& f) { f.headerId = 0; })},
        {"library record missing", bent([](HandWrittenSave& f) { f.libraryRecord = 5; })},
        {"system class record", bent([](HandWrittenSave& f) { f.classRecord = 4; })},
        {"class record without types", bent([](HandWrittenSave& f) { f.classRecord = 3; })},
        {"object that is not the root", bent([](HandWrittenSave& f) { f.objectId = 2; })},
        {"another class name", bent([](HandWrittenSave& f) { f.className = "SaveGameDat"; })},
        {"47 members", bent([](HandWrittenSave& f) { f.members.pop_back(); })},
        {"49 members", bent([](HandWrittenSave& f) { f.members.push_back(HandWrittenSave::I("extra", 0)); })},
        {"member count says 49", bent([](HandWrittenSave& f) { f.memberCount = 49; })},
        {"negative member count", bent([](HandWrittenSave& f) { f.memberCount = -1; })},
        {"huge member count", bent([](HandWrittenSave& f) { f.memberCount = 0x7FFFFFFF; })},
        {"duplicate member names", bent([](HandWrittenSave& f) { f.members[2].name = f.members[1].name; })},
        {"unknown member", bent([](HandWrittenSave& f) { f.Find("gotBalls").name = "gotBall"; })},
        {"non-primitive member type", bent([](HandWrittenSave& f) { f.Find("quality").binaryType = 1; })},
        {"int member stored as float", bent([](HandWrittenSave& f) { f.Find("quality").primitive = 11; })},
        {"float member stored as int", bent([](HandWrittenSave& f) { f.Find("musicVol").primitive = 8; })},
        {"bool member stored as byte", bent([](HandWrittenSave& f) { f.Find("gotFish").primitive = 2; })},
        {"class of another library", bent([](HandWrittenSave& f) { f.classLibraryId = 3; })},
        {"bool byte 2", bent([](HandWrittenSave& f) { f.Find("gotFish").value = {2}; })},
        {"bool byte 255", bent([](HandWrittenSave& f) { f.Find("stageElevenRare").value = {255}; })},
        {"message end missing", bent([](HandWrittenSave& f) { f.endRecord = 12; })},
        {"a byte after the end", bent([](HandWrittenSave& f) { f.trailing = {0}; })},
        {"a second record after the end", bent([](HandWrittenSave& f) { f.trailing = {11}; })},
        {"file past the size cap", bent([](HandWrittenSave& f) { f.libraryName = std::string(SaveFile::maxBytes, 'x'); })},
        {"length prefix larger than the file", WithPrefix(good, "stageElevenRare", {0xE8, 0x07})},
    };
}

// Every file of the table above, and the edge files the reference refuses too.
std::vector<Refusal> AllRefusals() {
    std::vector<Refusal> all = Refusals();
    for (EdgeSave& edge : EdgeSaves())
        if (!edge.accepted) all.push_back({edge.what, std::move(edge.bytes)});
    return all;
}

}  // namespace

// One fixture serves all cases, so the state is never reset between them. The three fields get
// values of their own before the snapshot, so that a loader which cleared the state before
// refusing is caught, as is one that stored part of a file.
TEST(SaveFileRefusal, BadFilesLeaveTheGameStateAsItWas) {
    SaveGameFixture f;
    f.game.Frames(1);
    f.gm->fishLevel = 6;
    f.gm->musicVol = 0.5f;
    f.gm->stageThree = true;
    const FieldSnapshot before = Snapshot(*f.gm);

    std::vector<Refusal> cases = AllRefusals();
    const std::vector<uint8_t> good = HandWrittenSave::KnownState().Bytes();
    for (size_t n = 1; n < good.size(); ++n)  // cut at every record boundary and inside every value
        cases.push_back({"truncated", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(n))});
    for (const Refusal& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " (" + std::to_string(c.bytes.size()) + " bytes)");
        WriteSave(c.bytes);
        f.loader->LoadFromFile();
        EXPECT_EQ(Snapshot(*f.gm), before);
        EXPECT_FALSE(f.loadedNotice->activeSelf());
    }
    // The same file whole is accepted, so each refusal above is down to its one change.
    WriteSave(good);
    f.loader->LoadFromFile();
    EXPECT_EQ(f.gm->fishLevel, 11);
    EXPECT_TRUE(f.loadedNotice->activeSelf());
}

TEST(SaveFileRefusal, MissingFileChangesNothing) {
    SaveGameFixture f;
    f.game.Frames(1);
    const FieldSnapshot before = Snapshot(*f.gm);
    f.loader->LoadFromFile();
    EXPECT_EQ(Snapshot(*f.gm), before);
    EXPECT_FALSE(f.loadedNotice->activeSelf());
}

namespace {

// Stops the working directory's Saves folder from taking new files, even for root, while alive.
class LockedFolder {
public:
    // Mode 0555 is enough for an ordinary user, but root ignores permission bits, so the immutable
    // attribute is tried as well. The descriptor comes first because the attribute calls work on
    // an open file.
    explicit LockedFolder(const char* path) : fd_(::open(path, O_RDONLY | O_DIRECTORY)) {
        ::chmod(path, 0555);
        int flags = 0;
        // The flags are read first so that the folder's other attributes are kept. immutable_
        // turns true only if the change took, which tells the destructor to undo it.
        if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            immutable_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
        }
        // Root without the attribute, for instance on a file system that lacks it, leaves locked_
        // false, and the caller has to skip.
        locked_ = immutable_ || ::geteuid() != 0;
        path_ = path;
    }
    // The attribute has to go before the mode, since an immutable folder refuses chmod too. The
    // lock must end before the fixture does, or the temporary folder could not be removed.
    ~LockedFolder() {
        int flags = 0;
        if (immutable_ && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
        }
        ::chmod(path_.c_str(), 0755);
        if (fd_ >= 0) ::close(fd_);
    }
    bool locked() const { return locked_; }

private:
    int fd_;
    bool immutable_ = false, locked_ = false;
    std::string path_;
};

// Lets a file grow to `bytes` only, as a full disk would; a write past it fails instead of
// raising the signal.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // The default action of SIGXFSZ ends the process, so it is ignored before the limit takes
        // hold. The destructor goes in the opposite order for the same reason: limit first, then
        // handler.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        // Only the soft limit is lowered, because an unprivileged process cannot raise its hard
        // limit again. It covers every file the process writes, so keep the object's life short.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit old_{};
    void (*previous_)(int);
};

}  // namespace

// Each case saves level 3, keeps the bytes, then tries to save level 9 against one obstacle. The
// levels differ so that an overwritten file would no longer equal the kept bytes.
TEST(SaveFileRefusal, FailedSaveLeavesTheOldFileIntact) {
    struct Case {
        const char* what;
        int failure;
    } cases[] = {{"disk full halfway through", 1}, {"save file's name taken by a folder", 2},
                 {"save folder is a file", 3}, {"folder that takes no new file", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveGameFixture f(false);
        f.gm->fishLevel = 3;
        f.game.Frames(1);
        f.saver->SaveToFile();
        const std::vector<uint8_t> old = ReadSave();
        // ReadFile gives an empty vector for a missing file, so without this check two missing
        // saves would compare equal below.
        ASSERT_FALSE(old.empty());
        f.savedNotice->SetActive(false);
        f.gm->fishLevel = 9;
        f.game.Frames(1);

        switch (c.failure) {
            case 0: {
                LockedFolder lock("Saves");
                // GTEST_SKIP returns from the whole test, so a case listed after this one would
                // not run.
                if (!lock.locked()) GTEST_SKIP() << "cannot make a folder unwritable here";  // the last case
                f.saver->SaveToFile();
                break;
            }
            case 1: {
                // Half the old size lets the write begin and then fail: with an old save of 1000
                // bytes, nothing goes beyond the first 500.
                FileSizeLimit limit(old.size() / 2);
                f.saver->SaveToFile();
                break;
            }
            case 2:
                // The target becomes Saves/folder.bin, a folder with content. The copy inside
                // shows whether the save emptied it to make room, and the folder is removed
                // afterwards to keep it out of the listing below.
                f.saver->saveName = "folder";
                std::filesystem::create_directories("Saves/folder.bin/inside");
                std::filesystem::copy_file("Saves/saveGame.bin", "Saves/folder.bin/inside/saveGame.bin");
                f.saver->SaveToFile();
                EXPECT_EQ(ReadFile("Saves/folder.bin/inside/saveGame.bin"), old);
                std::filesystem::remove_all("Saves/folder.bin");
                break;
            case 3:
                // The save folder is now the path of the existing save, so nothing can be created
                // beneath it, and that file must not give way to a folder.
                f.saver->directoryName = "Saves/saveGame.bin";
                f.saver->SaveToFile();
                break;
        }
        EXPECT_EQ(ReadSave(), old);
        EXPECT_FALSE(f.savedNotice->activeSelf());
        EXPECT_EQ(Entries("Saves"), std::vector<std::string>{"saveGame.bin"});  // no temporary left behind
    }
}

// Two copies of the game saving into one folder at once: every save lands, and a reader only
// ever finds one of the two saves whole.
TEST(SaveFileRefusal, TwoProcessesSavingAtOnceNeverLeaveABrokenSave) {
    TempWorkingDirectory directory;
    SaveGameData saves[2];
    saves[0].fishLevel = 3;
    saves[1].fishLevel = 9;
    saves[1].musicVol = 0.25f;
    const TwoWritersResult result = WriteFromTwoProcesses(
        SaveFile::Path("Saves", "saveGame"), 300,
        [&](int writer, int) { return SaveFile::Write("Saves", "saveGame", saves[writer]); },
        [&](const std::vector<uint8_t>& bytes) {
            // Decoding is not enough: the values must match one of the two saves in full, so a
            // file that decodes but mixes both writers fails.
            SaveGameData read;
            return SaveGameData::FromBytes(bytes, read) && (read.SameBits(saves[0]) || read.SameBits(saves[1]));
        });
    EXPECT_EQ(result.failedWrites, 0);
    // With no reads at all, zero partial reads would prove nothing.
    EXPECT_GT(result.reads, 0);
    EXPECT_EQ(result.partialReads, 0) << "first: " << result.firstPartial;
    EXPECT_EQ(Entries("Saves"), std::vector<std::string>{"saveGame.bin"});
}

// A named pipe, a folder or a device at the save path is refused at once: loading neither waits
// for a writer nor reads for ever, and the state stays as it was.
TEST(SaveFileRefusal, SomethingOtherThanAFileAtTheSavePathIsRefusedAtOnce) {
    struct Case {
        const char* what;
        const char* says;
    } cases[] = {{"named pipe", "is a named pipe"}, {"folder", "is a folder"}, {"device", "is a character device"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveGameFixture f;
        std::filesystem::create_directories("Saves");
        // Opening a pipe that has no writer blocks a plain reader, and /dev/zero has no end, so
        // either would hang a loader that simply opened and read. The device is reached through a
        // link because making a device node takes privileges.
        if (std::string(c.what) == "named pipe") ASSERT_EQ(::mkfifo("Saves/saveGame.bin", 0644), 0);
        else if (std::string(c.what) == "folder") std::filesystem::create_directory("Saves/saveGame.bin");
        else std::filesystem::create_symlink("/dev/zero", "Saves/saveGame.bin");
        f.game.Frames(1);
        const FieldSnapshot before = Snapshot(*f.gm);
        // Cleared so that the last entry, the one checked below, comes from this load.
        Debug::ClearHistory();
        f.loader->LoadFromFile();  // a reader that waited on the pipe would never come back
        EXPECT_EQ(Snapshot(*f.gm), before);
        EXPECT_FALSE(f.loadedNotice->activeSelf());
        ASSERT_FALSE(Debug::History().empty());
        EXPECT_NE(Debug::History().back().text.find(c.says), std::string::npos) << Debug::History().back().text;
    }
}
