#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/canvas.h"
#include "platform/desktop/gl.h"

namespace nolie {

/// How the pixels of a drawing meet those beneath.
enum class Blend : std::uint8_t { Replace, Over, Mask };

/// Triangles that can go to the driver in one call while this stays the same.
struct Batch {
    GLuint texture = 0;
    Program program = Program::Plain;
    Blend blend = Blend::Over;
    bool smoothed = true;
    GLuint under = 0;  ///< the second picture of a pair
    bool underSmoothed = true;
    friend bool operator==(const Batch&, const Batch&) = default;
};

struct LayerItem;

/// One thing that a picture is made of: the triangles of a picture or a line, or a layer.
///
/// A picture is first written down as a list of these and drawn when it is finished, so that what did not
/// change since the last picture can be told apart from what did, and so that layers can be laid down
/// before anything reads them.
struct DrawItem {
    Batch batch;
    /// Tells textures apart across pictures, as the driver's names are used again.
    std::uint64_t texture = 0;
    /// How many times a texture that is painted on has been changed.
    std::uint64_t version = 0;
    std::uint64_t under = 0;  ///< the second picture's, of a pair
    Rect clip = kStage;
    std::vector<Vertex> vertices;
    std::shared_ptr<const LayerItem> layer;  ///< or else triangles
    std::size_t hash = 0;
    /// Of all but where its corners lie, how they are shaded and how far apart its samples are, to tell a
    /// drawing that moved a little.
    std::size_t formHash = 0;
    Rect reached;

    /// Stage points that it may change, within its clip.
    const Rect& reach() const { return reached; }
    /// Works out its hash and its reach once it is complete.
    void seal();
    friend bool operator==(const DrawItem& a, const DrawItem& b);
    /// The same picture or line, cut from the same place of the same texture, wherever it lies, however it
    /// is shaded and however much it is shrunk. Never a layer.
    bool sameForm(const DrawItem& other) const;
};

/// What is gathered into one picture and laid on the one below as a whole.
struct LayerItem {
    Rect area;  ///< already within the clip and the stage
    float glowReach = 0;
    std::vector<DrawItem> inside;
    bool isMask = false;  ///< keeps only as much of the layer below as it covers
    LayerEffect effect;
    std::size_t contentHash = 0;  ///< of what is in it, not of how it is laid down

    /// What is in it is the same, however it is laid down.
    bool sameContent(const LayerItem& other) const;
};

/// To be set once it is complete.
std::size_t contentHashOf(const LayerItem& layer);

bool operator==(const LayerEffect& a, const LayerEffect& b);

/// Whether the two lists draw the same, one by one.
bool sameItems(const std::vector<DrawItem>& a, const std::vector<DrawItem>& b);

}  // namespace nolie
