#pragma once

#include "host/host.h"
#include "host/screen_movie.h"
#include "stage/scope.h"

namespace nolie {

/// The finale: a film without controls that follows step ten's forest. Its last frame marks that step as
/// played and stays behind the level-up screen. The host plays its music, and nothing outlasts a visit.
class Climax : public ScreenMovie {
public:
    explicit Climax(Host& host);

    void Main() override;
    void clearGraphics() override;
    void pauseMovie() override;
    void playMovie() override;

private:
    void createLevelup();

    Host& host_;
    Scope scope_;
    std::shared_ptr<Clip> climaxScreen_;
};

}  // namespace nolie
