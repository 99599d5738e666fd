#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace plz::scenario {

// Property 1 of the option generator at the edges of the number boxes: each number box the walk
// types is played, one a configuration, at the figures of its range (core/NumberText.h: the
// magnitudes a quantity box takes), just inside and just beyond them, and far beyond the road's
// own figure (a thousand times it, and a thousandth). A box given a figure beyond its range is
// refused by its window, with the box taking the focus back; inside, the design ends designed or
// at a message that says what to change.

// A box of the walk typed with a number: the window and box ("Frm_PlantParam.ValPlant(0)"), the
// line's place in the text and the figure typed.
struct TypedBox {
  std::string Box;
  std::string Name;  // as the configuration names it: the box, and its turn where the walk types it again
  std::size_t At = 0;
  std::size_t Length = 0;  // of the figure's text
  std::string Figure;
};

// The number boxes the walk types (the lines up to "options done").
std::vector<TypedBox> TypedBoxes(const std::string& text);

// The figures a box is played at, by name.
const std::vector<std::string>& EdgeFigures();

// Whether the figure of that name lies beyond what the box takes.
bool BeyondRange(std::size_t edge);

// The text with the box's figure replaced by the edge's.
std::string WithEdgeFigure(const std::string& text, const TypedBox& box, std::size_t edge);

// The figure of an edge for a box typed with `figure`, as the window shows a figure (no exponent).
std::string EdgeFigure(const std::string& figure, std::size_t edge);

// The time between regenerations the walk types into the plant window, where it types one.
std::optional<std::string> TypedRunTime(const std::string& text);

// The text with each time between regenerations it types (the walk, and the walk again after
// another project) as `hours`.
std::string WithRunTime(const std::string& text, const std::string& hours);

}  // namespace plz::scenario
