/*
 * Builds the beats and conditions that scene tables are made of. Each factory packs its arguments
 * into a closure that runs later with the scene and the clip concerned. Names and numbers are
 * copied into it, but clips, counters and Current objects are held by reference and must outlive
 * the beat or condition. Whether a beat is voiced is settled when it is built, not when it runs.
 */
#include "steps/runner/beat.h"

#include <algorithm>

#include "sound/cue_length.h"
#include "steps/runner/step_scene.h"

namespace nolie {

Beat::Beat(std::initializer_list<Beat> beats)
    : run_([all = std::vector(beats)](StepScene& scene, Clip& clip) {
          // Each inner beat goes through the call operator, so if one of them ends the scene, the
          // next reports a fault instead of running.
          for (const Beat& beat : all) beat(scene, clip);
      }),
      voiced_(std::ranges::any_of(beats, &Beat::isVoiced)) {}

Beat Beat::voiced(std::function<void(StepScene&, Clip&)> run) {
    Beat made(std::move(run), 0);
    made.voiced_ = true;
    return made;
}

void Beat::operator()(StepScene& scene, Clip& clip) const {
    if (!run_) return;
    if (scene.ended()) return clip.stage().fault("a beat ran after its scene had ended");
    run_(scene, clip);
}

// The clip is asked anew on each test, so the condition follows it from frame to frame.
Condition showing(const Clip& clip, int frame) {
    return [&clip, frame] { return clip.frame() == frame; };
}

Condition showing(const Clip& clip, std::string label) {
    // The label is checked while the table is being built, so a misspelt one is reported then and
    // not at the moment the story waits for it.
    if (!clip.hasLabel(label))
        clip.stage().fault(clip.symbol().name + " has no label \"" + label + "\" to wait for");
    return [&clip, label] { return clip.shows(label); };
}

Beat playFrom(int frame) {
    return [frame](Clip& clip) { clip.playFrom(frame); };
}

Beat playFrom(std::string label) {
    return [label](Clip& clip) { clip.playFrom(label); };
}

Beat holderTo(std::string label) {
    return [label](Clip& clip) { clip.holder().show(label); };
}

Beat holderTo(int frame) {
    return [frame](Clip& clip) { clip.holder().show(frame); };
}

Beat turns(Clip& clip, std::string label) {
    return [&clip, label] { clip.show(label); };
}

// The reference is read when the beat runs, so it turns whoever is in play by then; with nobody
// there, nothing happens.
Beat turns(const Current& current, std::string label) {
    return [&current, label] {
        if (current) current->show(label);
    };
}

Beat cue(std::string name) {
    // The length is looked up here just to learn whether the cue is a voice. A name without a
    // length makes an unvoiced beat that still sends its cue.
    const auto length = cueLength(name);
    auto send = [name](StepScene& scene, Clip&) { scene.playEffects(name); };
    return length && length->isVoice ? Beat::voiced(send) : Beat::of(send);
}

Beat say(std::string line) {
    return Beat::voiced([line](StepScene& scene, Clip& clip) {
        // The cue goes out before the length is looked up, so an unknown line is still sent and
        // then reported.
        scene.playEffects(line);
        const auto length = cueLength(line);
        if (!length) return clip.stage().fault("there is no line \"" + line + "\" to say");
        // A clip without a puppet still has its line sent; no mouth moves, and that is no fault
        // here.
        if (Puppet* speaker = clip.puppet()) speaker->speak(length->frames);
    });
}

Beat say(std::string line, std::string speaker) {
    return Beat::voiced([line, speaker](StepScene& scene, Clip& clip) {
        scene.playEffects(line);
        const auto length = cueLength(line);
        if (!length) return clip.stage().fault("there is no line \"" + line + "\" to say");
        Node* who = clip.find(speaker);
        Puppet* mouth = who ? who->puppet() : nullptr;
        if (!mouth)
            return clip.stage().fault(clip.symbol().name + " draws nobody called \"" + speaker + "\"");
        mouth->speak(length->frames);
    });
}

Beat afterPasses(int& count, int passes, Beat then, Beat otherwise) {
    return Beat::of([&count, passes, then, otherwise](StepScene& scene, Clip& clip) {
        if (++count < passes) return otherwise(scene, clip);
        // With passes at 3, the first two calls run otherwise and the third runs then. The count
        // is cleared first, so that whatever then does to it stands.
        count = 0;
        then(scene, clip);
    });
}

Beat countPass(int& count) {
    return [&count] { ++count; };
}

Beat onPass(const int& count, int pass, Beat then) {
    return Beat::of([&count, pass, then](StepScene& scene, Clip& clip) {
        if (count == pass) then(scene, clip);
    });
}

}  // namespace nolie
