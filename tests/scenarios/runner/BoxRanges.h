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
// at a message that says what to change. A box whose window holds it to limits of its own (the
// plant window's net flow per line and least run time, the vessels in place, the plating window's
// temperatures) is played at those limits too, just inside and just beyond them: beyond, the
// window refuses with a message that names the box; at them and inside, it takes the figure.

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

// The limits a window holds a box to beyond the magnitudes every box takes, in the unit the box
// shows, and the words the window's refusal names the box by (lower case).
struct WindowLimits {
  std::optional<double> Least, Most;
  std::string Named;
};

// The window's own limits of a box ("Frm_PlantParam.ValPlant(0)") on a road, in a unit system;
// nothing where the window has none (the program's own headers give them).
std::optional<WindowLimits> WindowLimitsOf(const std::string& box, const std::string& road, bool metric);

// Every edge by name, those of every box first, then those of a window's own limits.
const std::vector<std::string>& EdgeFigures();

// The edges a box is played at: those of every box, and those of its window's limits.
std::vector<std::string> EdgeFiguresOf(const std::optional<WindowLimits>& limits);

// The edge of that name (its place in EdgeFigures()).
std::size_t EdgeOf(const std::string& name);

// Whether the figure of that edge lies beyond what every box takes.
bool BeyondRange(std::size_t edge);

// Whether the edge is one of a window's own limits, and whether it lies beyond them.
bool WindowEdge(std::size_t edge);
bool BeyondWindowLimit(std::size_t edge);

// The text with the box's figure replaced by the edge's, in the walk and in the walk of the same
// plant designed again after another project.
std::string WithEdgeFigure(const std::string& text, const TypedBox& box, std::size_t edge,
                           const std::optional<WindowLimits>& limits = std::nullopt);

// The figure of an edge for a box typed with `figure`, as the window shows a figure (no
// exponent); a window limit is typed to six digits, rounded to the side it names.
std::string EdgeFigure(const std::string& figure, std::size_t edge,
                       const std::optional<WindowLimits>& limits = std::nullopt);

// The time between regenerations the walk types into the plant window, where it types one.
std::optional<std::string> TypedRunTime(const std::string& text);

// The text with each time between regenerations it types (the walk, and the walk again after
// another project) as `hours`.
std::string WithRunTime(const std::string& text, const std::string& hours);

}  // namespace plz::scenario
