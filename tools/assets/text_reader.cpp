// Reads faces, motions, holders and clips. docs/art.md describes the lines.

#include <sstream>

#include "assets/build_error.h"
#include "assets/draft.h"

namespace nolie {
namespace {

const std::map<std::string, Ease> kEases{{"smooth", Ease::Smooth},      {"linear", Ease::Linear},
                                         {"in", Ease::QuadIn},          {"out", Ease::QuadOut},
                                         {"back", Ease::BackOut},       {"bounce", Ease::BounceOut},
                                         {"elastic", Ease::ElasticOut}, {"step", Ease::Step}};

// One word may drive several properties: "scale" makes two tracks with the same keys.
const std::map<std::string, std::vector<Property>> kProperties{
    {"x", {Property::X}},          {"y", {Property::Y}},
    {"rot", {Property::Rotation}}, {"sx", {Property::ScaleX}},
    {"sy", {Property::ScaleY}},    {"scale", {Property::ScaleX, Property::ScaleY}},
    {"alpha", {Property::Alpha}},  {"reach", {Property::Reach}},
    {"dx", {Property::ReachX}},    {"dy", {Property::ReachY}},
    {"show", {Property::Show}}};

// Gives an empty list when there are too few words, so that optional words need no check by the
// caller.
Words from(const Words& words, std::size_t first) {
    return {words.begin() + static_cast<std::ptrdiff_t>(std::min(first, words.size())), words.end()};
}

// Reads one file line by line. A line without indent begins a block and adds its content to the
// draft at once; if the block can have a body, it also sets readBody_ to the method for the
// indented lines that follow. Those lines extend what was just added, so only the newest block can
// grow. Errors throw and carry the line's number.
class TextReader {
public:
    TextReader(Draft& draft, const std::string& file) : draft_(draft), source_{file, ""} {}

    void readLine(int number, const std::string& line) {
        // Set before anything can throw, so that errors name this line.
        source_.spot = std::to_string(number);
        const Words words = split(line.substr(0, line.find('#')));
        if (words.empty()) return;
        // Judged on the raw line, as splitting loses the indent. Blank and comment lines have
        // returned above, so they do not end a block.
        if (line[0] != ' ' && line[0] != '\t') return beginBlock(words);
        if (!readBody_) throw BuildError(where(), "\"{}\" belongs to nothing", words[0]);
        (this->*readBody_)(words);
    }

private:
    std::string where() const { return source_.where(); }

    // The count includes the first word, which must exist; readLine sees to that.
    void need(const Words& words, std::size_t count) const {
        if (words.size() < count) throw BuildError(where(), "the line \"{} …\" is too short", words[0]);
    }

    template <class Value>
    const Value& lookUp(const std::map<std::string, Value>& known, const std::string& name,
                        const char* kind) const {
        const auto found = known.find(name);
        if (found == known.end()) throw BuildError(where(), "unknown {} \"{}\"", kind, name);
        return found->second;
    }

    void beginBlock(const Words& words) {
        need(words, 2);
        // Forgets the last block, so that indented lines under a face or looks line are refused
        // instead of going to an older motion or clip.
        readBody_ = nullptr;
        if (words[0] == "face") return readFace(words);
        if (words[0] == "motion") return beginMotion(words);
        if (words[0] == "holder") return beginHolder(words);
        if (words[0] == "clip") return beginClip(words);
        if (words[0] == "looks") return readLooks(words);
        throw BuildError(where(), "unknown word \"{}\"", words[0]);
    }

    /// `looks cast/princess dress=$currentDress …`: stated once for the whole folder.
    void readLooks(const Words& words) {
        need(words, 3);
        const std::string symbol =
            words[1].find('/') == std::string::npos ? source_.folder() + "/" + words[1] : words[1];
        // The key holds both the folder that states the looks and the symbol, so each folder can
        // state its own for a shared symbol. In the folder "cast", "princess" means
        // "cast/princess".
        Words& looks = draft_.folderLooks[{source_.folder(), symbol}];
        // The lookup makes an empty entry if there is none. A stated one is not empty, as three
        // words were needed.
        if (!looks.empty()) throw BuildError(where(), "the looks of {} are stated twice", symbol);
        looks = from(words, 2);
    }

    void readFace(const Words& words) {
        // Face names must differ across all folders, since they get no folder in front as motions
        // do.
        if (std::ranges::count(draft_.table.faces, words[1], &Face::name) > 0) {
            throw BuildError(where(), "duplicate face \"{}\"", words[1]);
        }
        Face& face = draft_.table.faces.emplace_back(Face{words[1], {}});
        for (const std::string& word : from(words, 2)) {
            const auto [slot, variant] = cut(word, '=');
            face.choices.push_back({slot, variant});
        }
    }

    void beginMotion(const Words& words) {
        need(words, 3);
        Motion motion;
        motion.name = source_.folder() + "/" + words[1];
        motion.length = static_cast<float>(toFrame(words[2], where()));
        for (const std::string& word : from(words, 3)) {
            const auto [setting, value] = cut(word, '=');
            if (setting == "repeat") {
                std::tie(motion.repeatFrom, motion.repeatTo) = toRange(value, where());
            } else if (setting == "pins") {
                for (const std::string& pin : split(value, ",")) {
                    std::ranges::copy(bothSides(pin), std::back_inserter(motion.pins));
                }
            } else {
                throw BuildError(where(), "unknown setting \"{}\"", word);
            }
        }
        if (motion.repeatTo > motion.length) throw BuildError(where(), "{} repeats beyond its end", words[1]);
        // The index is the size before the push below, so the two must stay in this order.
        // motionSources gets one entry per motion here, under the same index.
        if (!draft_.motions.emplace(motion.name, draft_.table.motions.size()).second) {
            throw BuildError(where(), "duplicate motion \"{}\"", words[1]);
        }
        draft_.table.motions.push_back(std::move(motion));
        draft_.motionSources.push_back(source_);
        readBody_ = &TextReader::readTrack;
    }

    Key readKey(const std::string& word, bool shows) const {
        const Words fields = split(word, ":");
        if (fields.size() < 2 || fields.size() > 3) throw BuildError(where(), "\"{}\" is not a key", word);
        Key key;
        // "12:30:out" is value 30 on frame 12 with the ease QuadOut. In a show track the second
        // field is a name, and "-" gives none.
        key.frame = toNumber(fields[0], where());
        if (!shows) key.value = toNumber(fields[1], where());
        if (shows && fields[1] != "-") key.shows = fields[1];
        if (fields.size() == 3) key.ease = lookUp(kEases, fields[2], "ease");
        return key;
    }

    void readTrack(const Words& words) {
        need(words, 3);
        const auto [propertyName, mark] = cut(words[1], '=');
        std::vector<Key> keys;
        for (const std::string& word : from(words, 2)) keys.push_back(readKey(word, propertyName == "show"));
        // Two keys on the same frame pass; only a step back is refused.
        if (!std::ranges::is_sorted(keys, {}, &Key::frame))
            throw BuildError(where(), "the keys are out of order");

        // This is the motion begun last, as only beginMotion makes this method the reader of a
        // body.
        auto& tracks = draft_.table.motions.back().tracks;
        for (const std::string& part : bothSides(words[0])) {
            for (const Property property : lookUp(kProperties, propertyName, "property")) {
                // Tracks of the root go to the front, each before the one added last, so "scale"
                // on the root puts ScaleY before ScaleX. Others keep the order of the file.
                tracks.insert(part == "root" ? tracks.begin() : tracks.end(), {part, property, mark, keys});
            }
        }
    }

    void beginClip(const Words& words) {
        need(words, 3);
        if (words.size() > 3 && words[3] != "stopped")
            throw BuildError(where(), "unknown word \"{}\"", words[3]);
        owner_ = draft_.addSymbol(source_, words[1],
                                  Timeline{toFrame(words[2], where()), words.size() > 3, {}, {}});
        readBody_ = &TextReader::readClipLine;
    }

    void readClipLine(const Words& words) {
        if (words[0] == "+") return addLayer(owner_, words);
        if (words[0] != "label") throw BuildError(where(), "unknown word \"{}\"", words[0]);
        need(words, 3);
        addLabel(words[1], toFrame(words[2], where()));
    }

    void addLayer(int owner, const Words& words) {
        need(words, 2);
        draft_.addLayer(source_, owner, wholeLengthOf(owner), from(words, 1));
    }

    Layer wholeLengthOf(int owner) {
        Layer layer;
        // The last frame is included. It is read now, so the timeline needs its final length
        // before a layer is added this way.
        layer.last = draft_.timeline(owner).frames;
        return layer;
    }

    void addLabel(const std::string& name, int frame) {
        Timeline& timeline = draft_.timeline(owner_);
        if (std::ranges::count(timeline.labels, name, &Label::name) > 0) {
            throw BuildError(where(), "duplicate label \"{}\"", name);
        }
        if (frame > timeline.frames) throw BuildError(where(), "the label \"{}\" lies beyond the end", name);
        // Keeps the labels sorted by frame, with those on the same frame in the order they were
        // added.
        timeline.labels.insert(std::ranges::upper_bound(timeline.labels, frame, {}, &Label::frame),
                               {name, frame});
    }

    void beginHolder(const Words& words) {
        owner_ = draft_.addSymbol(source_, words[1], Timeline{1, true, {}, {}});
        // The third word is the actor unless it holds '=': "holder hands side=left" names none and
        // has one default, while "holder hands arm side=left" names arm.
        const bool namesActor = words.size() > 2 && words[2].find('=') == std::string::npos;
        actor_ = namesActor ? words[2] : "-";
        defaults_ = from(words, namesActor ? 3 : 2);
        frame_ = 0;
        pose_ = kNone;
        readBody_ = &TextReader::readPose;
    }

    void beginFrame(const std::string& labelOrNumber) {
        const bool numbered = labelOrNumber.find_first_not_of("0123456789") == std::string::npos;
        // A label takes the next frame and a number may leap ahead: after frame 4, "wave" gets 5
        // and "9" gets 9, but "4" is refused.
        const int frame = numbered ? toFrame(labelOrNumber, where()) : frame_ + 1;
        if (frame <= frame_) throw BuildError(where(), "frame {} is taken", frame);
        // Lengthened before the label is added, because addLabel refuses frames beyond the end.
        draft_.timeline(owner_).frames = frame_ = frame;
        if (!numbered) addLabel(labelOrNumber, frame);
    }

    void showOnFrame(std::string symbol) {
        Layer layer;
        layer.first = layer.last = frame_;
        draft_.addLayer(source_, owner_, layer, {std::move(symbol)});
    }

    void readPose(const Words& words) {
        if (words[0] == "+") {
            if (pose_ == kNone) throw BuildError(where(), "there is no pose to add to");
            return addLayer(pose_, words);
        }
        beginFrame(words[0]);
        // Cleared for each frame, so that a "+" line after an empty frame or a shown symbol is
        // refused rather than added to an older pose.
        pose_ = kNone;
        // One word leaves the frame empty and two show a named symbol; from four on, a new symbol
        // is made for the pose.
        if (words.size() == 1) return;
        if (words.size() == 2) return showOnFrame(words[1]);

        need(words, 4);
        const Timeline timeline{toFrame(words[2], where()), false, {}, {}};
        pose_ = draft_.addSymbol(source_, words[1] == "-" ? "" : words[1], timeline);
        // The name is read back from the table, as the line may have given "-" and so none.
        showOnFrame(draft_.table.symbols[pose_].name);

        Words line{actor_};
        for (const std::string& word : from(words, 3)) {
            if (word.starts_with("symbol=")) {
                line[0] = cut(word, '=').second;
            } else {
                line.push_back(word);
            }
        }
        // Without an actor the pose gets no layer here, though "+" lines can still add some.
        if (line[0] == "-") return;
        if (line[0] != actor_) return draft_.addLayer(source_, pose_, wholeLengthOf(pose_), line, defaults_);
        line.insert(line.begin() + 2, defaults_.begin(), defaults_.end());
        draft_.addLayer(source_, pose_, wholeLengthOf(pose_), line);
    }

    Draft& draft_;
    Source source_;
    void (TextReader::*readBody_)(const Words&) = nullptr;
    int owner_ = kNone;
    int pose_ = kNone;
    // The last frame taken in the current holder; 0 before the first.
    int frame_ = 0;
    std::string actor_;
    Words defaults_;
};

}  // namespace

void readText(Draft& draft, const std::string& file, const std::string& text) {
    // One reader per file, so that no block runs on into the next. Line numbers start at 1 and
    // count blank lines too.
    TextReader reader(draft, file);
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) reader.readLine(++number, line);
}

}  // namespace nolie
