// Builds the shipped record files from their readable sources:
//   plz_datagen defaults SOURCE OUTPUT   a default-parameter table
//   plz_datagen currency SOURCE OUTPUT   the currency table
//   plz_datagen vessels SOURCE OUTPUT    a custom vessel list
//   plz_datagen prices SOURCE OUTPUT     the resin price list
//   plz_datagen language SOURCE OUTPUT   a print-language file
//   plz_datagen amines SOURCE OUTPUT     the list of pH-control chemicals
//   plz_datagen plating SOURCE OUTPUT    the electro-plating species and ion tables
#include <exception>
#include <iostream>
#include <string>

#include "core/AmineListFile.h"
#include "core/Currency.h"
#include "core/DataSources.h"
#include "core/Files.h"
#include "core/PlatingDataFile.h"
#include "core/VesselListSource.h"
#include "cost/PriceList.h"
#include "printing/LanguageSource.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: plz_datagen defaults|currency|vessels|prices|language|amines|plating SOURCE OUTPUT\n";
    return 2;
  }
  const std::string kind = argv[1];
  try {
    const std::string source = plz::core::ReadWholeFile(argv[2]);
    std::string bytes;
    if (kind == "defaults") {
      bytes = plz::core::EncodeDefaultTable(plz::core::ParseDefaultTableSource(source));
    } else if (kind == "currency") {
      bytes = plz::core::EncodeCurrencyFile(plz::core::ParseCurrencySource(source));
    } else if (kind == "vessels") {
      bytes = plz::core::VesselListFile::Encode(plz::core::ParseVesselListSource(source).Entries);
    } else if (kind == "prices") {
      bytes = plz::cost::EncodePriceListFile(plz::cost::ParsePriceListSource(source));
    } else if (kind == "language") {
      bytes = plz::printing::EncodeLanguageSource(source);
    } else if (kind == "amines") {
      bytes = plz::core::EncodeAmineList(plz::core::ParseAmineListSource(source));
    } else if (kind == "plating") {
      bytes =
          plz::core::EncodePlatingFile(plz::core::ParsePlatingSource(source), plz::core::NumberSeparators{'.', ','});
    } else {
      std::cerr << "plz_datagen: unknown kind " << kind << "\n";
      return 2;
    }
    plz::core::SaveFileAtomically(argv[3], bytes);
  } catch (const std::exception& e) {
    std::cerr << argv[2] << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
