// plz_labelgen SOURCE OUTPUT: the header of the label keys of a print-language source. A line
// without its role or a key given twice fails the build with the source line's number.
#include <exception>
#include <iostream>

#include "core/Files.h"
#include "printing/LabelKeys.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: plz_labelgen SOURCE OUTPUT\n";
    return 2;
  }
  try {
    plz::core::SaveFileAtomically(argv[2], plz::printing::LabelKeysHeader(plz::core::ReadWholeFile(argv[1])));
  } catch (const std::exception& e) {
    std::cerr << argv[1] << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
