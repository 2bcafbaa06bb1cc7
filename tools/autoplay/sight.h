#pragma once

// What a child can see on the stage. Nothing here changes anything.

#include <functional>
#include <string>
#include <vector>

#include "stage/stage.h"

namespace nolie {

/// Every node that is showing at or below `within`, topmost first.
void forEachShowing(Node& within, const std::function<void(Node&)>& visit);
/// The topmost showing node of that name, at any depth; null if there is none.
Node* findShowing(Node& within, std::string_view name);

/// The part of the scene's hand that points at something; null while there is no hand.
Node* pointingHand(Node& scene);
/// The keys of the bubbles that are ready.
std::vector<std::string> readyHints(Node& scene);

/// The middles of the 48-point squares, wholly on the stage, in which `answers` holds nearly everywhere.
std::vector<Point> roomySpots(const Rect& area, const std::function<bool(Point)>& answers);

}  // namespace nolie
