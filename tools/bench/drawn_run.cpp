// The figures of a playthrough drawn as the game's window draws it: a picture for every refresh of a 60 Hz
// screen, with the real renderer and the real mixer, in a real window where there is a display, drawn and
// shown only where it changed as the window does it. The book is played twice, patiently and by a child
// who mashes, as the children it is for do.

#include <fmt/core.h>
#include <sys/resource.h>

#include "bench/bench_game.h"
#include "bench/picture_report.h"
#include "platform/audio/loopback_mixer.h"
#include "platform/desktop/picture_pace.h"
#include "platform/desktop/window.h"
#include "platform/log.h"

namespace nolie {
namespace {

constexpr int kRefreshesPerFrame = 3;
constexpr Duration kRefresh = Stage::kFrameTime / kRefreshesPerFrame;
constexpr std::size_t kBusiestKept = 10;
constexpr int kRepeats = 3;
constexpr double kTitleSeconds = 10;
/// Drawing a bare picture at every story frame, only to pick the busy ones, took two fifths of a run.
constexpr int kFramesPerBare = 10;

/// Processor time of all the program's threads, the renderer's among them.
double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// "Step3" of "Step3_B" or "Step3-taskup"; the screen's name elsewhere.
std::string screenOf(const std::string& place) { return place.substr(0, place.find_first_of("_-")); }

/// Processor time over time played.
struct CoresUsed {
    double processor = 0;
    double played = 0;
    double value() const { return played > 0 ? processor / played : 0; }
};

/// The game's own window where there is a display to open it on, and otherwise one that draws offscreen.
std::unique_ptr<Window> openWindow() {
    if (std::getenv("DISPLAY")) {
        try {
            return std::make_unique<Window>("bench", Window::Kind::OnScreen);
        } catch (const std::exception& error) {
            logLine(fmt::format("  (no window: {})", error.what()));
        }
    }
    return std::make_unique<Window>("bench", Window::Kind::Headless);
}

/// A picture as the window draws it: writing it down, which reads pages shown for the first time and paints
/// strokes, and all of it, drawing and showing included.
struct PictureTime {
    double paint = 0;
    double whole = 0;
};

struct BusyFrame {
    double ratio = 0;
    double milliseconds = 0;
    std::string where;
};

class DrawnRun {
public:
    DrawnRun() {
        bareCanvas_.setKeeping(false);
        if (onScreen_) {
            window_->deliverEvents(ignored_, std::chrono::milliseconds(0));
            window_->beginPicture();
            width_ = canvas_.width();
            height_ = canvas_.height();
        }
        logLine(onScreen_
                    ? fmt::format("  (drawn in a window of {} × {}, {})", width_, height_,
                                  window_->showsParts() ? "only where the picture changed"
                                                        : "whole, as this display cannot show a part")
                    : fmt::format("  (there is no display: drawn offscreen at {} × {}, and shown nowhere)",
                                  width_, height_));
        if (refreshesPerPicture_ > 1)
            logLine(fmt::format(
                "  (a picture for every {} refreshes, as the window draws with a software renderer)",
                refreshesPerPicture_));
        logLine(canvas_.textureOrder() == ChannelOrder::Bgra
                    ? "  (pictures kept blue first, which a software renderer copies fastest)"
                    : "  (pictures kept red first, as the driver offers no other order)");
    }

    void measure() {
        const double title = millisecondsOf([this] { measureTitle(); });
        const double patient =
            millisecondsOf([this] { playEverything(run_->play, [this] { playFrame(); }); });
        run_.reset();
        run_ = std::make_unique<BenchGame>(library_, mixer_, Playthrough::Habits{.mash = true});
        mashing_ = true;
        const double mashed = millisecondsOf([this] { playEverything(run_->play, [this] { playFrame(); }); });
        logLine(fmt::format(
            "  (the title took {:.0f} s, the patient book {:.0f} s and the mashed one {:.0f} s, "
            "{:.0f} s of which went to drawing the busiest pictures again and {:.0f} s to the bare "
            "pictures that pick them)",
            title / 1000, patient / 1000, mashed / 1000, carefulMilliseconds_ / 1000,
            bareMilliseconds_ / 1000));

        const BusyFrame& busiest = busiest_.front();
        fmt::print("draw_ratio {:.2f}\ndraw_ms {:.1f}\n", busiest.ratio, busiest.milliseconds);
        // Beside each, the bare picture's time: a change to the canvas can move it, and the ratio with it.
        for (const BusyFrame& frame : busiest_)
            logLine(fmt::format("  ({:.2f}, {:.1f} ms against {:.1f} ms bare: {})", frame.ratio,
                                frame.milliseconds, frame.milliseconds / frame.ratio, frame.where));
        fmt::print("cores_title {:.2f}\n", title_.value());
        std::string busiestStep;
        for (const auto& [screen, cores] : cores_) {
            logLine(fmt::format("  (cores {:.2f} through {})", cores.value(), screen));
            if (screen.starts_with("Step") &&
                (busiestStep.empty() || cores.value() > cores_[busiestStep].value()))
                busiestStep = screen;
        }
        fmt::print("cores_step {:.2f}\n", busiestStep.empty() ? 0 : cores_[busiestStep].value());
        logLine(fmt::format("  (cores_step is that of {})", busiestStep));
        const double finale = std::max(cores_["Climax"].value(), cores_["Climax mashed"].value());
        fmt::print("cores_finale {:.2f}\n", finale);
        switchTime_.print("switch_ms");
        longestWait_.print("wait_ms");
        assetsHeld_.print("assets_mb");
        logLine(fmt::format("  (the textures then, by file: {})", assetsByFile_));
        logLine(fmt::format("  (pages read again, the most first: {})", pagesReadAgain()));
    }

private:
    Stage& stage() { return run_->play.game().stage(); }

    /// A picture as the window draws it, which may be no picture at all.
    PictureTime drawStage() {
        PictureTime time;
        time.whole = millisecondsOf([&] {
            if (onScreen_) {
                window_->deliverEvents(ignored_, std::chrono::milliseconds(0));
                window_->beginPicture();
                time.paint = millisecondsOf([this] { stage().paint(canvas_); });
                window_->showPicture();
            } else {
                canvas_.beginOffscreen(width_, height_);
                time.paint = millisecondsOf([this] { stage().paint(canvas_); });
            }
            canvas_.finish();
        });
        return time;
    }

    /// Whether the picture just drawn was drawn whole after one that was not: a change of scene, a cut
    /// inside one, or the first picture of a fade over it.
    bool drawnWholeAnew() {
        const bool drawn = canvas_.flush();
        const GlCanvas::PixelBox everywhere{0, 0, canvas_.width(), canvas_.height()};
        const bool whole = drawn && canvas_.changed() == std::vector{everywhere};
        const bool anew = whole && !lastDrawnWhole_;
        if (drawn) lastDrawnWhole_ = whole;
        return anew;
    }

    /// Whether the window draws a picture at this refresh, `step` after the last.
    bool pictureDue(Duration step) {
        sincePicture_ += step;
        if (sincePicture_ < pictureWait_) return false;
        sincePicture_ = {};
        return true;
    }

    double drawBarePicture() {
        const Patch whole{{0, 0, 2 * kStage.width, 2 * kStage.height}, kStage};
        return millisecondsOf([&] {
            bareCanvas_.beginOffscreen(width_, height_);
            bareCanvas_.drawPicture(*bare_, {&whole, 1}, {.opaque = true}, {}, {});
            bareCanvas_.finish();
        });
    }

    /// The picture just drawn, drawn and shown again as it was the first time, in turns with bare pictures
    /// so that whatever else the machine does weighs on both alike. Writing it down is counted as it was
    /// first timed: pages are read only when first shown. Leaves the canvas as it found it.
    BusyFrame carefully(const std::string& where, double paint) {
        std::vector<double> frames, bare;
        const std::string first = howMuchDrawn(canvas_, true);
        for (int repeat = 0; repeat < kRepeats; ++repeat) {
            frames.push_back(paint + millisecondsOf([this] {
                                 canvas_.drawAgain();
                                 if (onScreen_) window_->showPicture();
                                 canvas_.finish();
                             }));
            bare.push_back(drawBarePicture());
        }
        return {median(frames) / median(bare), median(frames),
                fmt::format("{}: {}, {:.1f} ms of it written down", where, first, paint)};
    }

    void noteBusy(double quickRatio, const std::string& where, double paint) {
        const bool full = busiest_.size() == kBusiestKept;
        if (full && quickRatio < 0.9 * busiest_.back().ratio) return;
        BusyFrame frame;
        carefulMilliseconds_ += millisecondsOf([&] { frame = carefully(where, paint); });
        if (full && frame.ratio <= busiest_.back().ratio) return;
        if (full) busiest_.pop_back();
        busiest_.insert(std::ranges::upper_bound(busiest_, frame.ratio, std::greater<>(), &BusyFrame::ratio),
                        frame);
    }

    /// The title as a child who has not yet chosen looks at it.
    void measureTitle() {
        for (int frame = 0; frame < 60 * Stage::kFramesPerSecond && run_->play.place() != "Welcome";
             ++frame) {
            const double logic =
                turnMilliseconds(run_->play) + millisecondsOf([this] { stage().runFrames(); });
            noteWait(logic, drawStage(), fmt::format("{}, frame {}", run_->play.place(), stage().frame()));
            waitedBefore_ += millisecondsOf([this] { stage().uploadAhead(); });
        }
        const double start = processorSeconds();
        const int refreshes = static_cast<int>(kTitleSeconds * Stage::kFramesPerSecond * kRefreshesPerFrame);
        for (int refresh = 0; refresh < refreshes; ++refresh) {
            stage().update(kRefresh);
            mixer_.render(LoopbackMixer::sampleRate / Stage::kFramesPerSecond / kRefreshesPerFrame);
            if (!pictureDue(kRefresh)) continue;
            drawStage();
            stage().uploadAhead();
        }
        title_ = {processorSeconds() - start, kTitleSeconds};
        logLine(fmt::format("  (cores_title is that of {})", run_->play.place()));

        const double bareStart = processorSeconds();
        for (int refresh = 0; refresh < Stage::kFramesPerSecond * kRefreshesPerFrame; ++refresh)
            drawBarePicture();
        logLine(fmt::format("  (a bare full-screen picture 60 times a second keeps {:.2f} cores busy)",
                            processorSeconds() - bareStart));
    }

    /// The median of the last few bare pictures, one drawn every `kFramesPerBare` story frames: it only
    /// picks which pictures are drawn again carefully, beside bare pictures of their own.
    double recentBarePicture() {
        if (framesPlayed_++ % kFramesPerBare == 0) {
            bareMilliseconds_ += millisecondsOf(
                [this] { recentBare_[bareDrawn_++ % recentBare_.size()] = drawBarePicture(); });
        }
        const auto drawn = std::min(bareDrawn_, recentBare_.size());
        return median({recentBare_.begin(), recentBare_.begin() + static_cast<std::ptrdiff_t>(drawn)});
    }

    // A player's turn, then the refreshes of a story frame, the last of which runs the frame.
    void playFrame() {
        Playthrough& play = run_->play;
        const auto showing = [&] { return std::pair(play.place(), play.game().host().loadedObject()); };
        const auto before = showing();
        const double bare = recentBarePicture();
        double processor = 0, logic = 0, logicBefore = 0;
        const auto thought = play.thinking();
        const double start = processorSeconds();
        logic += turnMilliseconds(play);
        // The automatic player's choosing runs on this thread alone, so its time is the processor's too.
        processor +=
            processorSeconds() - start - std::chrono::duration<double>(play.thinking() - thought).count();

        bool switched = false;
        for (int refresh = 1; refresh <= kRefreshesPerFrame; ++refresh) {
            const double begun = processorSeconds();
            const Duration step = refresh < kRefreshesPerFrame ? kRefresh : Stage::kFrameTime - 2 * kRefresh;
            logic += millisecondsOf([&] { stage().update(step); });
            mixer_.render(LoopbackMixer::sampleRate / Stage::kFramesPerSecond / kRefreshesPerFrame);
            if (!pictureDue(step)) {
                processor += processorSeconds() - begun;
                continue;
            }
            const PictureTime drawn = drawStage();
            pace_.shown(drawnWhole(canvas_));
            pictureWait_ = pace_.wait(refreshesPerPicture_ * kRefresh,
                                      (stage().frame() + 1) * Stage::kFrameTime - stage().now());
            // As the window does it, after the picture: the next picture waits for it.
            const double uploadedAhead = millisecondsOf([this] { stage().uploadAhead(); });
            processor += processorSeconds() - begun;

            const std::string place = fmt::format("{}, frame {}.{}{}", play.place(), stage().frame(),
                                                  refresh % 3, mashing_ ? ", mashed" : "");
            // A cut inside a scene keeps the player waiting as a change of scene does.
            const bool cut = drawnWholeAnew();
            if (!switched && (showing() != before || cut)) {
                switchTime_.note(logic + drawn.whole, place);
                switched = true;
            }
            noteWait(logic - logicBefore, drawn, place);
            logicBefore = logic;
            logic += uploadedAhead;
            noteAssetsHeld(place);
            if (!explainedPlace().empty()) explain(place, drawn.whole);
            noteBusy(drawn.whole / bare, place, drawn.paint);
        }
        waitedBefore_ += logic - logicBefore;
        const bool finale = play.game().host().requiredScreen() == "Climax";
        CoresUsed& cores = cores_[(finale ? "Climax" : screenOf(play.place())) + (mashing_ ? " mashed" : "")];
        cores.processor += processor;
        cores.played += std::chrono::duration<double>(Stage::kFrameTime).count();
    }

    void explain(const std::string& place, double milliseconds) {
        const bool drawn = canvas_.flush();
        if (!place.starts_with(explainedPlace())) {
            if (drawn) room_.choose(canvas_.lastDrawn());  // to choose as the canvas does when it is asked
            return;
        }
        fmt::print("{}: {:.1f} ms, {}\n", place, milliseconds, howMuchDrawn(canvas_, drawn));
        if (drawn) printChanges(canvas_, room_);
    }

    /// How long the screen stood still before this picture: the story's work since the last picture, and
    /// this one. The first picture of all is `start_ms`'s.
    void noteWait(double logic, const PictureTime& picture, const std::string& place) {
        waitedBefore_ += logic;
        if (picturesShown_++ > 0) longestWait_.note(waitedBefore_ + picture.whole, place);
        waitedBefore_ = 0;
    }

    /// The peak of this refresh, and, if it is the highest yet, what made it up.
    void noteAssetsHeld(const std::string& place) {
        const std::size_t textures = library_.peakTextureBytes(), kept = canvas_.keptBytes(),
                          sound = mixer_.decodedBytes();
        const double held = megabytes(textures + kept + sound);
        if (held > assetsHeld_.value) {
            assetsHeld_.note(
                held,
                fmt::format("{}: textures {:.1f} ({}), the canvas's own {:.1f}, sound {:.1f}", place,
                            megabytes(textures), texturesByFolder(), megabytes(kept), megabytes(sound)));
            assetsByFile_ = texturesByFile();
        }
        library_.resetPeak();
    }

    /// "ui/overlays-0 3, common/magic-0 2 …", the first ten.
    std::string pagesReadAgain() const {
        std::string text;
        const auto again = library_.pagesReadAgain();
        for (std::size_t index = 0; index < std::min<std::size_t>(again.size(), 10); ++index)
            text += fmt::format("{}{} {}", text.empty() ? "" : ", ", again[index].first, again[index].second);
        return text.empty() ? "none" : text;
    }

    static double megabytes(std::size_t bytes) { return static_cast<double>(bytes) / (1 << 20); }

    /// "step06 40.2, cast 22.1 …", the most first: the pages held at the library's peak, gathered by
    /// what the name of each page's file says up to `end` ("art/step06/room-2.page").
    std::string texturesBy(const std::function<std::size_t(std::string_view)>& end) const {
        std::map<std::string, std::size_t> held;
        for (const auto& [file, bytes] : library_.pagesAtPeak()) {
            const std::string_view path = std::string_view(file).substr(file.find('/') + 1);
            held[std::string(path.substr(0, end(path)))] += bytes;
        }
        std::vector<std::pair<std::string, std::size_t>> sorted(held.begin(), held.end());
        std::ranges::sort(sorted, std::greater{}, &std::pair<std::string, std::size_t>::second);
        std::string text;
        for (const auto& [name, bytes] : sorted)
            text += fmt::format("{}{} {:.1f}", text.empty() ? "" : ", ", name, megabytes(bytes));
        return text;
    }
    std::string texturesByFolder() const {
        return texturesBy([](std::string_view path) { return path.find('/'); });
    }
    std::string texturesByFile() const {
        return texturesBy([](std::string_view path) { return path.rfind('-'); });
    }

    std::unique_ptr<Window> window_ = openWindow();
    bool onScreen_ = window_->kind() == Window::Kind::OnScreen;
    GlCanvas& canvas_ = window_->canvas();
    /// As the window shows them on a screen of 60 Hz, which offscreen is taken to be.
    int refreshesPerPicture_ =
        onScreen_ ? window_->refreshesPerPicture() : refreshesPerPicture(canvas_.software(), 60);
    PicturePace pace_{canvas_.software()};
    Duration pictureWait_ = refreshesPerPicture_ * kRefresh;
    Duration sincePicture_{};
    NoInput ignored_;
    int width_ = kWidth;
    int height_ = kHeight;
    /// Of its own, so that the game's canvas keeps what it keeps.
    GlCanvas bareCanvas_;
    std::unique_ptr<Texture> bare_ =
        bareCanvas_.upload({1600, 960, std::vector<std::uint8_t>(1600 * 960 * 4, 255)});
    Library library_{assets(), &canvas_};
    LoopbackMixer mixer_{assets() / "audio"};
    std::unique_ptr<BenchGame> run_ = std::make_unique<BenchGame>(library_, mixer_);
    bool mashing_ = false;
    bool lastDrawnWhole_ = false;
    StillRoom room_;
    std::vector<BusyFrame> busiest_;  ///< the busiest first
    CoresUsed title_;
    std::map<std::string, CoresUsed> cores_;  ///< by screen
    Peak switchTime_, assetsHeld_, longestWait_;
    long picturesShown_ = 0;
    double waitedBefore_ = 0;  ///< the story's work since the last picture
    double carefulMilliseconds_ = 0;
    double bareMilliseconds_ = 0;
    long framesPlayed_ = 0;
    std::array<double, 3> recentBare_{};
    std::size_t bareDrawn_ = 0;
    std::string assetsByFile_;
};

}  // namespace

void measureDrawing() { DrawnRun().measure(); }

}  // namespace nolie
