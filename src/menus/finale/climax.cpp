#include "menus/finale/climax.h"

#include <array>

namespace nolie {
namespace {

constexpr std::string_view kFilm = "finale/ClimaxScreen";
constexpr Point kFilmPlace{460.1F, 202.05F};
constexpr int kFirstPicture = 2;
constexpr int kLastFrame = 551;

struct FilmCue {
    int frame;
    std::string_view cue;
};

constexpr std::array<FilmCue, 7> kFilmCues{{
    {90, "climaxBreathe"},   // she stops for breath
    {120, "climaxAnimal"},   // the owl
    {187, "climaxAnimal2"},  // the wolf cub's shadow,
    {187, "climaxScare"},    // and her gasp
    {335, "climaxShiver"},   // the wind
    {360, "climaxHaha"},     // the old tree
    {468, "climaxScream"},   // down the hill on a leaf
}};

}  // namespace

Climax::Climax(Host& host) : ScreenMovie(host.stage()), host_(host), scope_(host.stage()) {
    GameStateG = ScreenState::climax;
}

void Climax::Main() {
    for (const FilmCue& due : kFilmCues) {
        scope_.at(kFilm, due.frame, [this, cue = due.cue](Clip&) { host_.playEffects(cue); });
    }
    scope_.at(kFilm, kLastFrame, [this](Clip& film) {
        film.stop();
        film.clip("mc").stop();  // the dwarfs go on cheering: their motions are loops
        createLevelup();
    });

    climaxScreen_ = scope_.build(kFilm);
    climaxScreen_->setPosition(kFilmPlace);
    view().add(climaxScreen_);
    climaxScreen_->playFrom(kFirstPicture);
}

void Climax::clearGraphics() {
    host_.clearGraphics();
    scope_.end();
}

void Climax::pauseMovie() { view().setFrozen(true); }

void Climax::playMovie() { view().setFrozen(false); }

void Climax::createLevelup() {
    host_.clearGraphics1();
    GameStateG = ScreenState::levelup;
    host_.sound().stopClimaxSound();
    host_.climaxDone = true;
    host_.levelupDone = true;
    host_.gameData().played(10) = true;
    host_.showLevelup();
    host_.playEffects("levelCompleted");
}

}  // namespace nolie
