#pragma once

#include "engine/core/Global.h"
#include "engine/scene/Component.h"

namespace engine::test {

// What the probes have done since it was last taken, as words.
struct Journal {
    static void Note(const std::string& word) { Global<Journal>().words += word + " "; }
    static std::string Take() { return std::exchange(Global<Journal>().words, {}); }

    std::string words;
};

// Notes its life-cycle calls in the journal, and does what a test asks in them.
class Probe : public Component {
public:
    void Describe(Fields& f) override {
        f("number", number);
        f("other", other);
    }

    int number = 0;
    Handle<Probe> other;
    std::function<void()> inFrame;
    std::function<void()> inDestroy;

private:
    void Note(const char* call, const std::function<void()>& action = {}) {
        Journal::Note(Owner().Name() + "." + call);
        if (action)
            action();
    }
    void OnAttach() override { Note("attach"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame(float) override { Note("frame", inFrame); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy", inDestroy); }
};

} // namespace engine::test
