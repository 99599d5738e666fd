#include "qtui/QtProgram.h"

int main(int argc, char** argv) { return plz::qtui::RunProgram(argc, argv); }
