// The maid brings a course, first food and later juice, and the child serves whoever asks.

#include "steps/step02/dinner.h"

namespace nolie {

// Runs a course from the maid's entrance to her exit, once for food and once for juice. A tap on
// her tray opens a panel, and the activity draws a diner, whose bubble then asks. Picking an item
// and dropping it on its target clears that request and calls the activity again, until no task is
// left and the maid is sent out. step.currentItem decides what she offers, and juiceDone decides
// whether maidGone starts the prayer or removes her.
void Step2_B::tellMaid() {
    script("Comedasi_492")
        .at(2, cue("appear"))
        .at(6, stop, &Step2_B::maidCame)
        .at(8, cue("appear"))
        .at(13, stop, &Step2_B::maidGone);
    script("maidArrives").at(67, playFrom("stand"));

    onTap("hitPlaceFood", maidHint.asks("fr_clickFood"),
          [this] { openPannel("FoodPannel", &Step2_B::foodActivity); });
    onTap("hitPlaceFood", maidHint.asks("fr_clickJuice"),
          [this] { openPannel("JuicePannel", &Step2_B::juiceActivity); });
}

void Step2_B::walkMaid(std::string_view way) {
    maid.show("blank");  // so that she takes up her tray afresh
    reveal(maid, "coming");
    maid.clip("maid").playFrom(way);
}

void Step2_B::maidCame() {
    maid.show("normal_food");
    arm(child("hitPlaceFood"), 596.1F);
    maidHint.request(step.currentItem == "food" ? "fr_clickFood" : "fr_clickJuice", {597.3F, 157.5F});
    bothShow("normal");
}

void Step2_B::maidGone() {
    if (juiceDone) {
        scope.after(1, [this] { maid.remove(); });  // she is still walking out
    } else {
        kingHint.request("fr_pray");
    }
}

void Step2_B::openPannel(std::string_view symbol, void (Step2_B::*activity)()) {
    // Closed at once, so that a second tap cannot open another panel.
    disarm(child("hitPlaceFood"));
    maid.show("normal");
    resetHint(maidHint);
    pannel = &add(symbol, {380.3F, 567.9F});
    child("hand1").raise();
    playEffects("pannelAppear");
    // The first request waits until the panel has slid up from 567.9 to 423.9.
    scope.tween(*pannel, 0.3F).y(423.9F).then([this, activity] { (this->*activity)(); });
}

void Step2_B::tellServing(Diner& diner) {
    // Comes first in both drop lists: the activity at their end may make a new request, which a
    // later reset would wipe out.
    const Beat served = [this, &diner] {
        resetHint(diner.hint);
        diner.hint.forget();
        loopCnt = 0;
    };

    for (const std::string food : {"food1", "food2", "food3"}) {
        onTap(food, diner.hint.asks(diner.foodKey), [this, &diner, food] {
            diner.hint.bubble().clip("hint.plate").show(food);
            clip("Dfood").show(food);
            pick("Dfood", diner.place, diner.foodHand);
        });
    }
    const Beat layPlate = [&diner](Clip& carried) {
        // The dish is known from the label that the tap gave Dfood, and foodEatingDone needs it
        // again for the leftovers.
        diner.foodItem = carried.label();
        diner.figure.show("normal");
        reveal(diner.plate, diner.foodItem);
    };
    onDrop("Dfood", diner.place, hand.at(diner.foodHand), {served, layPlate, &Step2_B::foodActivity});

    for (const std::string juice : {"juice1", "juice2"}) {
        onTap(juice, diner.hint.asks(diner.juiceKey), [this, &diner, juice] {
            diner.hint.bubble().clip("hint.juice").show(juice);
            diner.juiceItem = juice;
            clip("Djuice").show(juice);
            // The same hit area serves both courses, so it is moved for the juice before the glass
            // is picked up.
            child(diner.place).setX(diner.juicePlaceX);
            pick("Djuice", diner.place, diner.juiceHand);
        });
    }
    const Beat drink = [this, &diner] {
        disarm(child(diner.place));  // or it would take presses meant for the king or a lantern
        diner.figure.show("drink");
    };
    onDrop("Djuice", diner.figure.name(), hand.at(diner.juiceHand), {served, drink, &Step2_B::juiceActivity});
}

void Step2_B::foodActivity() {
    loopCntK = loopCntQ = 0;
    // Called when the panel opens and after each drop. With two tasks, the opening and the first
    // drop each draw one, and the second drop finds none and ends the course.
    if (const auto task = activityArray1.draw()) {
        // The result is used unchecked, so each key in activityArray1 must be the foodKey of a
        // diner.
        const Diner& diner = *std::ranges::find(diners, *task, &Diner::foodKey);
        return diner.hint.request(*task, diner.bubbleAt);
    }
    pannel->remove();
    walkMaid("ani1");  // before the tray is emptied: she takes the other dishes away
    step.currentItem = "plate";
}

void Step2_B::juiceActivity() {
    loopCntK = loopCntQ = 0;
    if (const auto task = activityArray2.draw()) {
        return std::ranges::find(diners, *task, &Diner::juiceKey)->hint.request(*task);
    }
    // Set before she walks out, as maidGone reads it to tell this exit from the one after the
    // food.
    juiceDone = true;
    pannel->remove();
    step.currentItem = "plate";
    walkMaid("ani1");
}

// Anything on the panel will do, so the bubble keeps changing its mind until the child has chosen.
void Step2_B::cycleHint(const Diner& diner) {
    const bool hungry = diner.hint.asks(diner.foodKey).holds();
    const bool thirsty = diner.hint.asks(diner.juiceKey).holds();
    // The count rises only while this diner is waiting and nothing is being dragged, so the
    // picture changes on each 20th such frame.
    if (dragObject() || !(hungry || thirsty) || ++loopCnt < 20) return;
    loopCnt = 0;
    Clip& picture = diner.hint.bubble().clip(hungry ? "hint.plate" : "hint.juice");
    // There are three dishes to show but only two juices.
    picture.show(random().range(1, hungry ? 3 : 2));
}

}  // namespace nolie
