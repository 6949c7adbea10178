#pragma once
// An empty scene for the sound cues: sources that start silent, walkers (a tagged sphere on a
// kinematic body) that step in and out of volumes, and a count of what the audio log saw.
// Every frame is one physics step.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/present/AudioLog.h"
#include "engine/present/AudioSource.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "support/CodeScenes.h"

namespace audio_test {

using namespace engine;

class AudioCues : public ::testing::Test {
protected:
    Engine engine;

    AudioCues() {
        testing_support::InstallScenes(engine, {{"level", [] {}}});
        engine.LoadFirstScene(0);
        AudioLog::ClearHistory();
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Tick(Time::fixedDeltaTime);
    }

    static AudioSource* Source(const std::string& name, float length = 30) {
        auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
        source->clip = {name + "_clip", length};
        source->playOnAwake = false;
        return source;
    }
    // A trigger volume two units wide at the origin.
    static GameObject* Volume(const std::string& name = "Volume") {
        GameObject* volume = GameObject::Create(name);
        auto* box = volume->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = {2, 2, 2};
        return volume;
    }
    static GameObject* Walker(const std::string& tag, float z = -5) {
        GameObject* o = GameObject::Create(tag);
        o->tag = tag;
        o->transform->localPosition = {0, 0, z};
        o->AddComponent<SphereCollider>()->radius = 0.2f;
        o->AddComponent<Body>()->isKinematic = true;
        return o;
    }
    void Walk(GameObject* walker, float z, int frames = 2) {
        walker->transform->localPosition = {0, 0, z};
        Frames(frames);
    }

    static int Count(AudioEventKind kind, const std::string& object) {
        int n = 0;
        for (const AudioEvent& e : AudioLog::History())
            if (e.kind == kind && e.object == object) ++n;
        return n;
    }
    static int Plays(const std::string& object) { return Count(AudioEventKind::Play, object); }
    // The objects played, in order, as one line: "a b c".
    static std::string PlayOrder() {
        std::string order;
        for (const AudioEvent& e : AudioLog::History())
            if (e.kind == AudioEventKind::Play) order += (order.empty() ? "" : " ") + e.object;
        return order;
    }
};

}  // namespace audio_test
