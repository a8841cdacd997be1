/*
 * Drives the sound players and the audio settings and checks what reaches the shipped mixer. Each
 * test describes its players as JSON, has them instantiated under a root that carries the resolver
 * and both settings components, then calls Play or flips a switch and lets frames run. Sounds are
 * read back from the records of the silent audio backend, and the master volume from the mixer
 * asset itself. The tests run at least one frame between a Play and a look at the records.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Core/Audio/AudioSettings.h"
#include "Core/Audio/SoundPlayers/SoundOneShot.h"
#include "Core/Audio/SoundPlayers/SoundRandom.h"
#include "Core/GameSettings.h"
#include "Core/ShippedContent.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioMixerGroup.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/SilentAudioBackend.h"
#include "Engine/Content/ContentDatabase.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Platform/StoredSettings.h"
#include "Support/EngineTest.h"

namespace {

using Core::Audio::AudioSettings;
using Core::Audio::SoundPlayers::SoundOneShot;
using Core::Audio::SoundPlayers::SoundRandom;

// Sound players beside the game settings and the audio settings on the
// shipped mixer, injected by a resolver on their root.
class SoundPlayerTest : public EngineTest {
protected:
    // `players`: the JSON of the root's children.
    Engine::SceneObject& Build(const std::string& players) {
        Engine::ContentDatabase& content = OpenShippedContent(engine());
        // The counter gives each template a path of its own, tests/Players0.template.json first
        // and tests/Players1.template.json next, so a second Build in one test does not register
        // its text under a path already in use.
        const std::string path = "tests/Players" + std::to_string(built_++) + ".template.json";
        // `players` is pasted between the brackets of "children", so it holds JSON objects
        // separated by commas, without brackets of its own.
        auto& players_template = static_cast<Engine::ObjectTemplate&>(content.LoadText(path, R"({"name": "Audio",
          "components": [
            {"type": "Kestrow.DIFramework.Resolver", "fields": {"_dependencySource": "All"}},
            {"type": "Core.GameSettings"},
            {"type": "Core.Audio.AudioSettings", "fields": {
              "_audioMixer": {"asset": "assets/audio/GameMixer.asset.json"},
              "_audioMixerGroup": {"asset": "assets/audio/GameMixerMaster.asset.json"}}}],
          "children": [)" + players + "]}"));
        return Engine::Instantiate(players_template);
    }

    // `fields` is pasted directly behind the clip entry, so it has to begin with a comma, as in `,
    // "_delay": 0.5`.
    static std::string OneShot(const char* name, const std::string& fields = "") {
        return std::string(R"({"name": ")") + name +
               R"(", "components": [{"type": "Core.Audio.SoundPlayers.SoundOneShot", "fields": {
                 "_audioClip": {"asset": "assets/audio/Win.asset.json"})" +
               fields + "}}]}";
    }

    // Both lookups are dereferenced directly: `name` must be a child that was given to Build, and
    // it must carry a T.
    template <class T>
    static T& Player(Engine::SceneObject& root, const char* name) {
        return *root.transform().Find(name)->sceneObject().GetComponent<T>();
    }

    // The list keeps growing during a test, so the expected sizes are totals since the start and
    // not counts since the last check.
    static const std::vector<Engine::PlayRecord>& Played() {
        return Engine::Current().GetSubsystem<Engine::AudioSystem>().silentBackend()->played();
    }
    static float MasterVolume() {
        // Starts at 1, a value no test expects, so a lookup that writes nothing fails the
        // comparison instead of passing as full volume.
        float volume = 1;
        Engine::ContentDatabase::OfCurrent()
            .LoadAsset<Engine::AudioMixer>("assets/audio/GameMixer.asset.json")
            .GetFloat(AudioSettings::MixerVolumeParameterKey, volume);
        return volume;
    }

private:
    int built_ = 0;
};

TEST_F(SoundPlayerTest, TheMasterVolumeFollowsTheSoundSwitchWhileEnabled) {
    // Stored before Build, so that the components find the sound switched off when they are
    // created.
    engine().storedSettings().SetInt(Core::GameSettings::SoundEnabledKey, 0);
    Engine::SceneObject& root = Build("");
    EXPECT_FLOAT_EQ(MasterVolume(), -80.0f) << "silent from creation on";
    auto& gameSettings = *root.GetComponent<Core::GameSettings>();
    gameSettings.SwitchSound();
    EXPECT_FLOAT_EQ(MasterVolume(), 0.0f);
    gameSettings.SwitchSound();
    EXPECT_FLOAT_EQ(MasterVolume(), -80.0f);

    // The sound is off here and the volume is at -80. The next switch turns it on, which an
    // enabled component would answer with 0, so an unchanged -80 shows that it has stopped
    // listening.
    root.GetComponent<AudioSettings>()->SetEnabled(false);
    gameSettings.SwitchSound();
    EXPECT_FLOAT_EQ(MasterVolume(), -80.0f) << "a disabled component no longer follows";
}

TEST_F(SoundPlayerTest, APlayerTakesOrAddsItsSourceAndRoutesItToTheGameGroup) {
    // "Added" has no audio source in its JSON, while "Own" brings one with both flags set to true.
    // The flags read as false below only if the player resets them on a source it found.
    Engine::SceneObject& root = Build(OneShot("Added") + R"(, {"name": "Own", "components": [
        {"type": "Engine.AudioSource", "fields": {"loop": true, "playOnAwake": true}},
        {"type": "Core.Audio.SoundPlayers.SoundOneShot"}]})");
    for (const char* name : {"Added", "Own"}) {
        SCOPED_TRACE(name);
        Engine::SceneObject& object = root.transform().Find(name)->sceneObject();
        // One source on each object means that the player added the missing one and reused the
        // existing one.
        ASSERT_EQ(object.GetComponents<Engine::AudioSource>().size(), 1u);
        const Engine::AudioSource& source = *object.GetComponent<Engine::AudioSource>();
        EXPECT_EQ(source.outputAudioMixerGroup(), root.GetComponent<AudioSettings>()->MixerGroup());
        // The comparison above would also hold if both groups were null.
        EXPECT_NE(source.outputAudioMixerGroup(), nullptr);
        EXPECT_FALSE(source.loop());
        EXPECT_FALSE(source.playOnAwake());
    }
}

TEST_F(SoundPlayerTest, PlaysWithinOneDelayGiveOneSoundAfterTheLast) {
    Engine::SceneObject& root = Build(OneShot("Delayed", R"(, "_delay": 0.5)") + "," + OneShot("Prompt"));
    auto& delayed = Player<SoundOneShot>(root, "Delayed");
    auto& prompt = Player<SoundOneShot>(root, "Prompt");
    // The delayed player is played at 0 s and again at 0.3 s. At 0.7 s the first delay would have
    // run out, yet only the prompt player has sounded, so the second play restarted the wait. It
    // ends at 0.8 s, before the last check at 0.9 s.
    delayed.Play();
    RunFor(0.3f);
    delayed.Play();
    prompt.Play();
    prompt.Play();
    RunFor(0.4f);
    ASSERT_EQ(Played().size(), 1u) << "the prompt player's two plays in one frame give one sound";
    EXPECT_EQ(Played()[0].source->sceneObject().name(), "Prompt");
    RunFor(0.2f);
    ASSERT_EQ(Played().size(), 2u) << "the delayed player sounds once, 0.5 s after its second play";
    EXPECT_EQ(Played()[1].source->sceneObject().name(), "Delayed");
    // The two frames of tolerance allow for times that fall on frame boundaries.
    EXPECT_NEAR(Played()[1].time, 0.3f + 0.5f, 2 * kFrame);
    EXPECT_TRUE(Played()[1].oneShot);
}

TEST_F(SoundPlayerTest, PitchIsNeverNegative) {
    Engine::SceneObject& root = Build(OneShot("Player"));
    auto& player = Player<SoundOneShot>(root, "Player");
    player.SetPitch(-0.5f);
    EXPECT_EQ(player.Pitch(), 0.0f);
    // The pitch is set before Play, and the record has to carry it.
    player.SetPitch(1.5f);
    player.Play();
    Tick();
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_EQ(Played()[0].pitch, 1.5f);
}

TEST_F(SoundPlayerTest, ARandomPlayerPicksAmongItsClipsAndIsSilentWithoutAny) {
    Engine::SceneObject& root = Build(R"({"name": "Empty", "components": [{"type": "Core.Audio.SoundPlayers.SoundRandom"}]},
      {"name": "Three", "components": [{"type": "Core.Audio.SoundPlayers.SoundRandom", "fields": {"_audioClips": [
        {"asset": "assets/audio/Star1.asset.json"}, {"asset": "assets/audio/Star2.asset.json"},
        {"asset": "assets/audio/Star3.asset.json"}]}}]})");
    // A player without clips has to stay quiet in both senses: no sound is recorded and nothing is
    // logged.
    Player<SoundRandom>(root, "Empty").Play();
    Tick();
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(log().entries().empty());

    std::set<std::string> heard;
    // With equal chances, 30 picks miss one of three clips about 3 * (2/3)^30 of the time, some 16
    // in a million. Each play gets its own frame, because plays within one frame can merge into
    // one sound and the total would then fall short of 30.
    for (int i = 0; i < 30; ++i) {
        Player<SoundRandom>(root, "Three").Play();
        Tick();
    }
    for (const Engine::PlayRecord& record : Played()) heard.insert(record.clip->path());
    EXPECT_EQ(Played().size(), 30u);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(SoundPlayerTest, APlayerSetToRunWhenEnabledPlaysAtEachEnabling) {
    Engine::SceneObject& root = Build(OneShot("Player", R"(, "_runWhenEnabled": true)"));
    // Nobody calls Play here: the first sound comes from the enabling at instantiation, the second
    // from the object being switched off and on again.
    Tick();
    EXPECT_EQ(Played().size(), 1u);
    root.transform().Find("Player")->sceneObject().SetActive(false);
    root.transform().Find("Player")->sceneObject().SetActive(true);
    Tick();
    EXPECT_EQ(Played().size(), 2u);
}

TEST_F(SoundPlayerTest, ADestroyedPlayerDropsItsWaitingSound) {
    Engine::SceneObject& root = Build(OneShot("Player", R"(, "_delay": 0.2)"));
    Player<SoundOneShot>(root, "Player").Play();
    Engine::Destroy(root.transform().Find("Player")->sceneObject());
    // Runs well past the 0.2 s delay, so a sound that had outlived its player would be recorded by
    // now.
    RunFor(0.5f);
    EXPECT_TRUE(Played().empty());
}

}  // namespace
