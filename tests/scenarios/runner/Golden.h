#pragma once
#include <filesystem>
#include <string>

namespace plz::scenario {

// The committed references of what the program writes (project files, the text of printed
// PDFs): tests/scenarios/files/golden.
std::filesystem::path GoldenFolder();

// Compares `actual` with the reference `name` of the golden folder; empty when they are the
// same, else where they first differ. With PLZ_GOLDEN_REFRESH=1 in the environment the reference
// is written from `actual` instead (and the comparison passes).
std::string CompareWithGolden(const std::string& actual, const std::string& name);

}  // namespace plz::scenario
