/*
 * Tests VylPreferences through SamplePreferences, using the temporary folders of TempRoots that
 * stand behind the ENVARC: and PROGDIR: prefixes. Saving answers 1 when a file was written, 0 when
 * nothing was written, and negative codes for a missing path, a missing document or a failed
 * write. The modified flag clears only after a successful write or load. Listeners held by a
 * VylListenerManager are told of a change once through notifyIfChanged, and their slots read as
 * empty once the listener dies.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

#include "core/VylFileUtils.h"
#include "core/VylMessageIds.h"
#include "tests/fuzz/SamplePreferences.h"
#include "tests/support/TempFolder.h"

namespace {

class PreferencesListener : public VylObject {
public:
    // Every call is counted and its arguments kept. The fields start at values a real call would
    // not leave (99, this), so the test can see they were overwritten. onMessage lets a test act
    // from inside the notification.
    void handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data) override
    {
        ++calls;
        lastSender = sender;
        lastMessage = message;
        lastParam = param;
        lastData = data;
        if (onMessage) {
            onMessage();
        }
    }

    int calls = 0;
    VylObject* lastSender = nullptr;
    uint16_t lastMessage = 0;
    uint32_t lastParam = 99;
    void* lastData = this;
    std::function<void()> onMessage;
};

class VylPreferencesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(roots.ok());
        VylFileUtils::setPreferencesDirectory("ENVARC:");
    }

    void TearDown() override { VylFileUtils::setPreferencesDirectory(nullptr); }

    TempRoots roots;
};

TEST_F(VylPreferencesTest, SaveAndLoadRoundTrip)
{
    VylRef<SamplePreferences> prefs(new SamplePreferences("ENVARC:sample_prefs.vpf"));
    EXPECT_FALSE(prefs->isModified());
    prefs->setVolume(12);
    EXPECT_TRUE(prefs->isModified());
    // A successful save answers 1 and clears the modified flag. The file is indented with tabs and
    // holds the VYLPRF header.
    EXPECT_EQ(prefs->save(), 1);
    EXPECT_FALSE(prefs->isModified());
    EXPECT_EQ(roots.preferences.listing(), "sample_prefs.vpf");
    std::string text = roots.preferences.read("sample_prefs.vpf");
    EXPECT_NE(text.find("\"data_type\":\t\"VYLPRF\""), std::string::npos) << text;
    EXPECT_NE(text.find("\n\t\"preferences\":"), std::string::npos) << text;

    VylRef<SamplePreferences> loaded(new SamplePreferences("ENVARC:sample_prefs.vpf"));
    loaded->markModified();
    EXPECT_EQ(loaded->load(), 0);
    EXPECT_EQ(loaded->volume(), 12);
    // The mode id was never set before saving, and it loads as 0xFFFFFFFF.
    EXPECT_EQ(loaded->modeId(), 0xFFFFFFFFu);
    EXPECT_FALSE(loaded->isModified());
    EXPECT_EQ(loaded->saveIfModified(), 0);
}

TEST_F(VylPreferencesTest, SaveCreatesTheFolder)
{
    VylRef<SamplePreferences> prefs(new SamplePreferences("ENVARC:nested/deeper/p.vpf"));
    EXPECT_EQ(prefs->saveFile(prefs->path()), 1);
    EXPECT_TRUE(roots.preferences.exists("nested/deeper/p.vpf"));
}

TEST_F(VylPreferencesTest, ReadOnlySaveWritesNothing)
{
    VylRef<SamplePreferences> prefs(new SamplePreferences("ENVARC:p.vpf"));
    // setReadOnly answers 1 when the state changes and 0 when it already held.
    EXPECT_EQ(prefs->setReadOnly(true), 1);
    EXPECT_EQ(prefs->setReadOnly(true), 0);
    prefs->setVolume(3);
    // A read-only save answers 0, writes nothing and keeps the change marked as modified.
    EXPECT_EQ(prefs->save(), 0);
    EXPECT_EQ(prefs->saveFile("ENVARC:p.vpf"), 0);
    EXPECT_TRUE(prefs->isModified());
    EXPECT_EQ(roots.preferences.listing(), "");
    // resetToDefaults also lifts read-only and leaves the preferences marked as modified.
    prefs->resetToDefaults();
    EXPECT_FALSE(prefs->isReadOnly());
    EXPECT_TRUE(prefs->isModified());
}

TEST_F(VylPreferencesTest, SaverCodes)
{
    VylRef<VylPreferences> base(new VylPreferences("ENVARC:base.vpf"));
    EXPECT_EQ(base->save(), -2);  // the base makes no document
    VylRef<SamplePreferences> prefs(new SamplePreferences());
    // Without a path, or with an empty or null one, a save answers -1.
    EXPECT_EQ(prefs->save(), -1);
    EXPECT_EQ(prefs->saveFile(""), -1);
    EXPECT_EQ(prefs->saveFile(nullptr), -1);
    prefs->setPath("ENVARC:x.vpf");
    EXPECT_STREQ(prefs->path(), "ENVARC:x.vpf");
    prefs->setPath(nullptr);
    EXPECT_EQ(prefs->path(), nullptr);
    ASSERT_TRUE(roots.preferences.write("dir.vpf", ""));
    ASSERT_EQ(remove(roots.preferences.file("dir.vpf").c_str()), 0);
    ASSERT_EQ(mkdir(roots.preferences.file("dir.vpf").c_str(), 0700), 0);
    prefs->markModified();
    // The target path is now a folder, so the write fails with -2 and the modified flag stays set.
    EXPECT_EQ(prefs->saveFile("ENVARC:dir.vpf"), -2);
    EXPECT_TRUE(prefs->isModified());
}

TEST_F(VylPreferencesTest, FailedSaveKeepsTheOldFileAndTheModifiedFlag)
{
    ASSERT_TRUE(roots.preferences.write("p.vpf", "old settings"));
    VylRef<SamplePreferences> prefs(new SamplePreferences("ENVARC:p.vpf"));
    prefs->setVolume(5);

    int32_t result;
    {
        // FileSizeLimit caps file size for its scope only, so the later saveIfModified runs
        // without it.
        FileSizeLimit limit(16);
        ASSERT_TRUE(limit.ok());
        result = prefs->save();
    }

    // The write over the limit answers -3. The old file keeps its contents and no other file is
    // left in the folder.
    EXPECT_EQ(result, -3);
    EXPECT_TRUE(prefs->isModified());
    EXPECT_EQ(roots.preferences.read("p.vpf"), "old settings");
    EXPECT_EQ(roots.preferences.listing(), "p.vpf");
    EXPECT_EQ(prefs->saveIfModified(), 1);
    EXPECT_FALSE(prefs->isModified());
}

TEST_F(VylPreferencesTest, SecondCopyOnlyOutsideEnvarc)
{
    VylFileUtils::setPreferencesDirectory("PROGDIR:copies");
    VylRef<SamplePreferences> prefs(new SamplePreferences("ENVARC:main.vpf"));
    // With the preferences directory outside ENVARC:, a save to ENVARC: also writes a copy into
    // that directory, named sample_prefs.vpf rather than main.vpf.
    EXPECT_EQ(prefs->save(), 1);
    EXPECT_EQ(roots.preferences.listing(), "main.vpf");
    EXPECT_EQ(roots.program.listing("copies"), "sample_prefs.vpf");

    // A failing copy does not change the answer.
    ASSERT_EQ(remove(roots.program.file("copies/sample_prefs.vpf").c_str()), 0);
    ASSERT_EQ(mkdir(roots.program.file("copies/sample_prefs.vpf").c_str(), 0700), 0);
    EXPECT_EQ(prefs->save(), 1);

    // An empty folder would put the copy in the working folder: no copy then.
    VylFileUtils::setPreferencesDirectory("");
    EXPECT_EQ(prefs->save(), 1);
}

TEST_F(VylPreferencesTest, LoaderCodes)
{
    VylRef<SamplePreferences> prefs(new SamplePreferences());
    EXPECT_EQ(prefs->load(), -1);
    EXPECT_EQ(prefs->loadFile(""), -1);
    // A missing file answers -2. An empty file and broken JSON both answer -4.
    EXPECT_EQ(prefs->loadFile("ENVARC:missing.vpf"), -2);
    ASSERT_TRUE(roots.preferences.write("empty.vpf", ""));
    EXPECT_EQ(prefs->loadFile("ENVARC:empty.vpf"), -4);
    ASSERT_TRUE(roots.preferences.write("bad.vpf", "{\"preferences\": "));
    EXPECT_EQ(prefs->loadFile("ENVARC:bad.vpf"), -4);
    // A document the class rejects answers -2, not the class's own code.
    ASSERT_TRUE(roots.preferences.write("other.vpf", "{\"something\": 1}"));
    prefs->markModified();
    EXPECT_EQ(prefs->loadFile("ENVARC:other.vpf"), -2);
    // A rejected document leaves the modified flag as it was.
    EXPECT_TRUE(prefs->isModified());
    // Keys match without regard to case; values of a wrong kind are skipped.
    ASSERT_TRUE(roots.preferences.write(
        "case.vpf", "{\"PREFERENCES\": {\"Volume\": 7, \"fullscreen\": 1, \"screen_mode_id\": 4294967295}}"));
    EXPECT_EQ(prefs->loadFile("ENVARC:case.vpf"), 0);
    EXPECT_EQ(prefs->volume(), 7);
    // fullscreen given as the number 1 is of the wrong kind and is skipped, so it stays false. The
    // mode id reads the full 32-bit maximum.
    EXPECT_FALSE(prefs->fullscreen());
    EXPECT_EQ(prefs->modeId(), 4294967295u);
}

TEST_F(VylPreferencesTest, ListenersAreToldOnceAndDeadOnesPruned)
{
    VylRef<SamplePreferences> prefs(new SamplePreferences());
    PreferencesListener* alive = new PreferencesListener();
    PreferencesListener* dying = new PreferencesListener();
    prefs->listenerManager()->add(alive);
    prefs->listenerManager()->add(dying);
    prefs->listenerManager()->add(alive);
    EXPECT_EQ(prefs->listenerManager()->count(), 2);

    EXPECT_EQ(prefs->notifyIfChanged(), 0);  // nothing changed since construction
    prefs->setVolume(1);
    // dying is released while still listed, so its slot reads as empty from here on.
    VylObject::releaseObject(dying);
    // notifyIfChanged answers 1 once per change, then 0 until the next one. The notification drops
    // the dead slot, leaving a count of 1.
    EXPECT_EQ(prefs->notifyIfChanged(), 1);
    EXPECT_EQ(prefs->notifyIfChanged(), 0);
    EXPECT_EQ(alive->calls, 1);
    EXPECT_EQ(alive->lastSender, prefs.get());
    EXPECT_EQ(alive->lastMessage, VylMessageId::PreferencesChanged);
    EXPECT_EQ(alive->lastParam, 0u);
    EXPECT_EQ(alive->lastData, nullptr);
    EXPECT_EQ(prefs->listenerManager()->count(), 1);
    VylObject::releaseObject(alive);
}

TEST_F(VylPreferencesTest, AListenerMayReleaseThePreferences)
{
    SamplePreferences* prefs = new SamplePreferences();
    PreferencesListener* listener = new PreferencesListener();
    // The listener drops the test's only reference to prefs from inside the notification, and the
    // call still returns 1.
    listener->onMessage = [&] { VylObject::releaseObject(prefs); };
    prefs->listenerManager()->add(listener);
    prefs->setVolume(2);
    EXPECT_EQ(prefs->notifyIfChanged(), 1);
    EXPECT_EQ(listener->calls, 1);
    VylObject::releaseObject(listener);
}

TEST(VylListenerManager, SlotsAndRemoval)
{
    VylRef<VylListenerManager> manager(new VylListenerManager());
    VylRef<PreferencesListener> a(new PreferencesListener());
    VylRef<PreferencesListener> b(new PreferencesListener());
    EXPECT_EQ(manager->removeAll(true), 0);
    manager->add(a.get());
    // A null listener still takes a slot, giving a count of 3, and listenerAt(1) reads null.
    manager->add(nullptr);
    manager->add(b.get());
    EXPECT_EQ(manager->count(), 3);
    EXPECT_EQ(manager->indexOf(b.get()), 2);
    EXPECT_EQ(manager->indexOf(nullptr), -1);
    EXPECT_EQ(manager->listenerAt(1), nullptr);
    EXPECT_EQ(manager->listenerAt(3), nullptr);
    EXPECT_EQ(manager->listenerAt(-1), nullptr);

    // remove with false empties the slot in place, so the count stays 3. With true the slot itself
    // goes, so removing b drops the count to 2 while the two empty slots remain.
    EXPECT_EQ(manager->remove(a.get(), false), 1);
    EXPECT_EQ(manager->count(), 3);
    EXPECT_EQ(manager->listenerAt(0), nullptr);
    EXPECT_EQ(manager->contains(a.get()), 0);
    EXPECT_EQ(manager->remove(a.get(), true), 0);
    EXPECT_EQ(manager->remove(b.get(), true), 1);
    EXPECT_EQ(manager->count(), 2);

    manager->add(a.get());
    // removeAll(false) empties the three slots in place. removeAll(true) then drops them and still
    // answers 1, while the empty list at the start answered 0.
    EXPECT_EQ(manager->removeAll(false), 1);
    EXPECT_EQ(manager->count(), 3);
    EXPECT_EQ(manager->removeAll(true), 1);
    EXPECT_EQ(manager->count(), 0);
}

TEST(VylListenerManager, IndexOfCountsDeadSlotsAndKeepsThem)
{
    VylRef<VylListenerManager> manager(new VylListenerManager());
    VylRef<PreferencesListener> first(new PreferencesListener());
    PreferencesListener* dying = new PreferencesListener();
    VylRef<PreferencesListener> last(new PreferencesListener());
    manager->add(first.get());
    manager->add(dying);
    manager->add(last.get());
    VylObject::releaseObject(dying);

    // indexOf counts the dead slot at index 1 without dropping it, so last stays at index 2.
    EXPECT_EQ(manager->indexOf(last.get()), 2);
    EXPECT_EQ(manager->count(), 3);
    EXPECT_EQ(manager->listenerAt(1), nullptr);
    // The searches of add, remove and contains drop the dead slot.
    EXPECT_EQ(manager->contains(last.get()), 1);
    EXPECT_EQ(manager->count(), 2);
    EXPECT_EQ(manager->indexOf(last.get()), 1);
}

TEST(VylListenerManager, ListenersMayChangeTheListWhileNotified)
{
    VylListenerManager* manager = new VylListenerManager();
    VylRef<PreferencesListener> first(new PreferencesListener());
    VylRef<PreferencesListener> second(new PreferencesListener());
    VylRef<PreferencesListener> third(new PreferencesListener());
    manager->add(first.get());
    manager->add(second.get());
    manager->add(third.get());
    // first removes itself and second clears the list during the notification. third is never
    // called and the list ends empty.
    first->onMessage = [&] { manager->remove(first.get(), true); };
    second->onMessage = [&] { manager->removeAll(true); };
    manager->notify(nullptr, 1, 0, nullptr);
    EXPECT_EQ(first->calls, 1);
    EXPECT_EQ(second->calls, 1);
    EXPECT_EQ(third->calls, 0);
    EXPECT_EQ(manager->count(), 0);

    manager->add(first.get());
    // The manager was made with new and has no other holder in the test, so this release drops its
    // only outside reference during its own notify. The call still completes, and first's count
    // reaches 2.
    first->onMessage = [&] { VylObject::releaseObject(manager); };
    manager->notify(nullptr, 1, 0, nullptr);
    EXPECT_EQ(first->calls, 2);
}

}  // namespace
