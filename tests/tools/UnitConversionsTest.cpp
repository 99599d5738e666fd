/*
 * Keeps a separate copy of the unit converter's tables and compares the library with it in both
 * directions: each listed conversion must exist with the same operation, operand and pattern, and
 * no conversion outside the list may be offered. kCells feeds the arithmetic checks, kUnits the
 * captions, reference values and patterns. Q finds the library's table by name and Num reads the
 * listed numbers. Temperature is converted by two functions of its own and has no cells. A factor
 * changed in the library must be changed here as well.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "core/CalcError.h"
#include "tools/converter/UnitConversions.h"

namespace plz::tools {
namespace {

// One conversion in one direction: a value in row From gives the value written to row To. The way
// back is a cell of its own with its own rounded operand, so the two are not exact inverses.
// Specific Flow uses 0.1247 from row 0 to row 1 and 8.02 back, whose product is about 1.0001.
// Neither operand can be worked out from the other.
struct Cell {
  // Must equal the library's name exactly, since Q looks it up with FindQuantity and throws when
  // there is no match.
  const char* Quantity;
  // Rows count from 0. From is the first index into Operations and Patterns and To the second, so
  // swapping them selects the opposite conversion.
  int From;
  int To;
  char Op;  // '*' multiply, '/' divide
  // Kept as text, so the table shows the number as it was entered, such as 3.28084E-10. Num turns
  // it into a double that must equal the library's operand exactly: 10.7639 in place of 10.76391
  // would fail.
  const char* Operand;
  // Empty where the pair has no pattern of its own. Ion Exchange Capacity is the one quantity here
  // that fills it, and the pattern depends on both rows: row 4 writes row 0 with ##0.00, row 5
  // writes it with #0.00.
  const char* Pattern;
};

// One unit of a quantity with a reference value. The reference values of a quantity normally state
// one amount in its different units: for Mass, 1 kg, 2.205 lb, 1000 g and 0.001 tonne.
struct UnitData {
  const char* Quantity;
  int Row;
  // Some captions hold characters such as ² and µ, so this source and the library's must end up in
  // the same encoding for the texts to match.
  const char* Caption;
  // Rounded separately from the conversion factors and not computed from them: Area lists 10.764
  // for ft², while the factor from m² to ft² is 10.76391.
  const char* Reference;
  // Belongs to the unit, not to a pair of rows as in Cell. Ion Exchange Capacity row 1 has #0.0
  // here, but ###,##0 when row 0 writes it.
  const char* Pattern;
};

// Every operation of the converter's tables: quantity, changed row, written row, operation, operand, pattern.
const Cell kCells[] = {
    {"Specific Flow", 0, 1, '*', "0.1247", ""},
    {"Specific Flow", 0, 2, '*', "0.10395", ""},
    {"Specific Flow", 1, 0, '*', "8.02", ""},
    {"Specific Flow", 1, 2, '*', "0.83368", ""},
    {"Specific Flow", 2, 0, '*', "9.62", ""},
    {"Specific Flow", 2, 1, '*', "1.1995", ""},
    {"Specific Flow", 3, 4, '*', "7.4627", ""},
    {"Specific Flow", 3, 5, '*', "6.25", ""},
    {"Specific Flow", 4, 3, '*', "0.134", ""},
    {"Specific Flow", 4, 5, '*', "0.8375", ""},
    {"Specific Flow", 5, 3, '*', "0.16", ""},
    {"Specific Flow", 5, 4, '*', "1.19403", ""},
    {"Area", 0, 1, '*', "10.76391", ""},
    {"Area", 0, 2, '*', "10000", ""},
    {"Area", 0, 3, '*', "1000000", ""},
    {"Area", 0, 4, '*', "1550.003", ""},
    {"Area", 1, 0, '*', "0.092903", ""},
    {"Area", 1, 2, '*', "929.0304", ""},
    {"Area", 1, 3, '*', "92903.04", ""},
    {"Area", 1, 4, '*', "144", ""},
    {"Area", 2, 0, '*', "0.0001", ""},
    {"Area", 2, 1, '*', "0.00107639", ""},
    {"Area", 2, 3, '*', "100", ""},
    {"Area", 2, 4, '*', "0.155", ""},
    {"Area", 3, 0, '*', "0.000001", ""},
    {"Area", 3, 1, '*', "0.0000107639", ""},
    {"Area", 3, 2, '*', "0.01", ""},
    {"Area", 3, 4, '*', "0.00155", ""},
    {"Area", 4, 0, '*', "0.00064516", ""},
    {"Area", 4, 1, '*', "0.00694444", ""},
    {"Area", 4, 2, '*', "6.4516", ""},
    {"Area", 4, 3, '*', "645.16", ""},
    {"Volume", 0, 1, '*', "35.31467", ""},
    {"Volume", 0, 2, '*', "1000", ""},
    {"Volume", 0, 3, '*', "1000000", ""},
    {"Volume", 0, 4, '*', "264.173", ""},
    {"Volume", 0, 5, '*', "219.9692", ""},
    {"Volume", 1, 0, '*', "0.0283168", ""},
    {"Volume", 1, 2, '*', "28.31685", ""},
    {"Volume", 1, 3, '*', "28316.85", ""},
    {"Volume", 1, 4, '*', "7.48052", ""},
    {"Volume", 1, 5, '*', "6.22884", ""},
    {"Volume", 2, 0, '*', "0.001", ""},
    {"Volume", 2, 1, '*', "0.0353147", ""},
    {"Volume", 2, 3, '*', "1000", ""},
    {"Volume", 2, 4, '*', "0.26417", ""},
    {"Volume", 2, 5, '*', "0.21997", ""},
    {"Volume", 3, 0, '*', "0.000001", ""},
    {"Volume", 3, 1, '*', "0.00003531147", ""},
    {"Volume", 3, 2, '*', "0.001", ""},
    {"Volume", 3, 4, '*', "0.0002641172", ""},
    {"Volume", 3, 5, '*', "0.000219969", ""},
    {"Volume", 4, 0, '*', "0.00378541", ""},
    {"Volume", 4, 1, '*', "0.13368", ""},
    {"Volume", 4, 2, '*', "3.78541", ""},
    {"Volume", 4, 3, '*', "3785.412", ""},
    {"Volume", 4, 5, '*', "0.83267", ""},
    {"Volume", 5, 0, '*', "0.00454609", ""},
    {"Volume", 5, 1, '*', "0.16054", ""},
    {"Volume", 5, 2, '*', "4.54609", ""},
    {"Volume", 5, 3, '*', "4546.09", ""},
    {"Volume", 5, 4, '*', "1.20095", ""},
    {"Absolute Viscosity", 0, 1, '*', "0.67197", ""},
    {"Absolute Viscosity", 0, 2, '*', "1000", ""},
    {"Absolute Viscosity", 0, 3, '*', "10", ""},
    {"Absolute Viscosity", 0, 4, '*', "2419.088", ""},
    {"Absolute Viscosity", 1, 0, '*', "1.488164", ""},
    {"Absolute Viscosity", 1, 2, '*', "1488.164", ""},
    {"Absolute Viscosity", 1, 3, '*', "14.88164", ""},
    {"Absolute Viscosity", 1, 4, '*', "3600", ""},
    {"Absolute Viscosity", 2, 0, '*', "0.001", ""},
    {"Absolute Viscosity", 2, 1, '*', "0.000671969", ""},
    {"Absolute Viscosity", 2, 3, '*', "0.01", ""},
    {"Absolute Viscosity", 2, 4, '*', "2.419088", ""},
    {"Absolute Viscosity", 3, 0, '*', "0.1", ""},
    {"Absolute Viscosity", 3, 1, '*', "0.0671969", ""},
    {"Absolute Viscosity", 3, 2, '*', "100", ""},
    {"Absolute Viscosity", 3, 4, '*', "241.9088", ""},
    {"Absolute Viscosity", 4, 0, '*', "0.000413379", ""},
    {"Absolute Viscosity", 4, 1, '*', "0.000277778", ""},
    {"Absolute Viscosity", 4, 2, '*', "0.41338", ""},
    {"Absolute Viscosity", 4, 3, '*', "0.00413379", ""},
    {"Ion Concentration", 0, 1, '*', "50", ""},
    {"Ion Concentration", 0, 2, '*', "5", ""},
    {"Ion Concentration", 0, 3, '*', "2.8", ""},
    {"Ion Concentration", 0, 4, '*', "2.92", ""},
    {"Ion Concentration", 1, 0, '*', "0.02", ""},
    {"Ion Concentration", 1, 2, '*', "0.1", ""},
    {"Ion Concentration", 1, 3, '*', "0.056", ""},
    {"Ion Concentration", 1, 4, '*', "0.0584", ""},
    {"Ion Concentration", 2, 0, '*', "0.2", ""},
    {"Ion Concentration", 2, 1, '*', "10", ""},
    {"Ion Concentration", 2, 3, '*', "0.56", ""},
    {"Ion Concentration", 2, 4, '*', "0.584", ""},
    {"Ion Concentration", 3, 0, '*', "0.357", ""},
    {"Ion Concentration", 3, 1, '*', "17.857", ""},
    {"Ion Concentration", 3, 2, '*', "1.7857", ""},
    {"Ion Concentration", 3, 4, '*', "1.0428", ""},
    {"Ion Concentration", 4, 0, '*', "0.3424657", ""},
    {"Ion Concentration", 4, 1, '*', "17.123", ""},
    {"Ion Concentration", 4, 2, '*', "1.7123", ""},
    {"Ion Concentration", 4, 3, '*', "0.958904", ""},
    {"Length", 0, 1, '*', "3.28084", ""},
    {"Length", 0, 2, '*', "100", ""},
    {"Length", 0, 3, '*', "1000", ""},
    {"Length", 0, 4, '*', "1E10", ""},
    {"Length", 0, 5, '*', "39.37008", ""},
    {"Length", 1, 0, '*', "0.3048", ""},
    {"Length", 1, 2, '*', "30.48", ""},
    {"Length", 1, 3, '*', "304.8", ""},
    {"Length", 1, 4, '*', "3.048E9", ""},
    {"Length", 1, 5, '*', "12", ""},
    {"Length", 2, 0, '*', "0.01", ""},
    {"Length", 2, 1, '*', "0.0328084", ""},
    {"Length", 2, 3, '*', "10", ""},
    {"Length", 2, 4, '*', "1E8", ""},
    {"Length", 2, 5, '*', "0.3937", ""},
    {"Length", 3, 0, '*', "0.001", ""},
    {"Length", 3, 1, '*', "0.00328084", ""},
    {"Length", 3, 2, '*', "0.1", ""},
    {"Length", 3, 4, '*', "1E7", ""},
    {"Length", 3, 5, '*', "0.0393701", ""},
    {"Length", 4, 0, '*', "1E-10", ""},
    {"Length", 4, 1, '*', "3.28084E-10", ""},
    {"Length", 4, 2, '*', "1E-8", ""},
    {"Length", 4, 3, '*', "1E-7", ""},
    {"Length", 4, 5, '*', "3.93701E-9", ""},
    {"Length", 5, 0, '*', "0.0254", ""},
    {"Length", 5, 1, '*', "0.083333", ""},
    {"Length", 5, 2, '*', "2.54", ""},
    {"Length", 5, 3, '*', "25.4", ""},
    {"Length", 5, 4, '*', "2.54E8", ""},
    {"Pressure", 0, 1, '*', "0.000145038", ""},
    {"Pressure", 0, 2, '*', "0.001", ""},
    {"Pressure", 0, 3, '*', "9.86923E-6", ""},
    {"Pressure", 0, 4, '*', "1E-5", ""},
    {"Pressure", 0, 5, '*', "0.00750062", ""},
    {"Pressure", 1, 0, '*', "6894.757", ""},
    {"Pressure", 1, 2, '*', "6.89476", ""},
    {"Pressure", 1, 3, '*', "0.068046", ""},
    {"Pressure", 1, 4, '*', "0.0689476", ""},
    {"Pressure", 1, 5, '*', "51.71493", ""},
    {"Pressure", 2, 0, '*', "1000", ""},
    {"Pressure", 2, 1, '*', "0.14504", ""},
    {"Pressure", 2, 3, '*', "0.00986923", ""},
    {"Pressure", 2, 4, '*', "0.01", ""},
    {"Pressure", 2, 5, '*', "7.50062", ""},
    {"Pressure", 3, 0, '*', "101325", ""},
    {"Pressure", 3, 1, '*', "14.69595", ""},
    {"Pressure", 3, 2, '*', "101.325", ""},
    {"Pressure", 3, 4, '*', "1.01325", ""},
    {"Pressure", 3, 5, '*', "760", ""},
    {"Pressure", 4, 0, '*', "100000", ""},
    {"Pressure", 4, 1, '*', "14.50377", ""},
    {"Pressure", 4, 2, '*', "100", ""},
    {"Pressure", 4, 3, '*', "0.98692", ""},
    {"Pressure", 4, 5, '*', "750.0617", ""},
    {"Pressure", 5, 0, '*', "133.3224", ""},
    {"Pressure", 5, 1, '*', "0.0193368", ""},
    {"Pressure", 5, 2, '*', "0.13332", ""},
    {"Pressure", 5, 3, '*', "0.00131579", ""},
    {"Pressure", 5, 4, '*', "0.00133322", ""},
    {"Volume Flow Rate", 0, 1, '*', "4.405", ""},
    {"Volume Flow Rate", 0, 2, '*', "0.27778", ""},
    {"Volume Flow Rate", 0, 3, '*', "16.66667", ""},
    {"Volume Flow Rate", 0, 4, '*', "0.07338", ""},
    {"Volume Flow Rate", 0, 5, '*', "3.676", ""},
    {"Volume Flow Rate", 1, 0, '*', "0.227", ""},
    {"Volume Flow Rate", 1, 2, '*', "0.06309", ""},
    {"Volume Flow Rate", 1, 3, '*', "3.7854", ""},
    {"Volume Flow Rate", 1, 4, '*', "0.0166667", ""},
    {"Volume Flow Rate", 1, 5, '*', "0.8345", ""},
    {"Volume Flow Rate", 2, 0, '*', "3.6", ""},
    {"Volume Flow Rate", 2, 1, '*', "15.85", ""},
    {"Volume Flow Rate", 2, 3, '*', "60", ""},
    {"Volume Flow Rate", 2, 4, '*', "0.264", ""},
    {"Volume Flow Rate", 2, 5, '*', "13.235", ""},
    {"Volume Flow Rate", 3, 0, '*', "0.06", ""},
    {"Volume Flow Rate", 3, 1, '*', "0.264", ""},
    {"Volume Flow Rate", 3, 2, '*', "0.016667", ""},
    {"Volume Flow Rate", 3, 4, '*', "0.00440287", ""},
    {"Volume Flow Rate", 3, 5, '*', "0.2206", ""},
    {"Volume Flow Rate", 4, 0, '*', "13.6275", ""},
    {"Volume Flow Rate", 4, 1, '*', "60", ""},
    {"Volume Flow Rate", 4, 2, '*', "3.7854", ""},
    {"Volume Flow Rate", 4, 3, '*', "227.125", ""},
    {"Volume Flow Rate", 4, 5, '*', "50.07", ""},
    {"Volume Flow Rate", 5, 0, '*', "0.272", ""},
    {"Volume Flow Rate", 5, 1, '*', "1.198", ""},
    {"Volume Flow Rate", 5, 2, '*', "0.075556", ""},
    {"Volume Flow Rate", 5, 3, '*', "4.5333", ""},
    {"Volume Flow Rate", 5, 4, '/', "50.07", ""},
    {"Ion Exchange Capacity", 0, 1, '*', "1000", "###,##0"},
    {"Ion Exchange Capacity", 0, 2, '*', "50", "##0.00"},
    {"Ion Exchange Capacity", 0, 3, '*', "5000", "###,##0"},
    {"Ion Exchange Capacity", 0, 4, '*', "28", "##0.00"},
    {"Ion Exchange Capacity", 0, 5, '*', "21.85", "##0.00"},
    {"Ion Exchange Capacity", 1, 0, '*', "0.001", "##0.00"},
    {"Ion Exchange Capacity", 1, 2, '*', "0.05", "##0.00"},
    {"Ion Exchange Capacity", 1, 3, '*', "5", "#,##0"},
    {"Ion Exchange Capacity", 1, 4, '*', "0.028", "##0.00"},
    {"Ion Exchange Capacity", 1, 5, '*', "0.02185", "##0.00"},
    {"Ion Exchange Capacity", 2, 0, '*', "0.02", "##0.00"},
    {"Ion Exchange Capacity", 2, 1, '*', "20", "#,##0"},
    {"Ion Exchange Capacity", 2, 3, '*', "100", "#,##0"},
    {"Ion Exchange Capacity", 2, 4, '*', "0.56", "##0.00"},
    {"Ion Exchange Capacity", 2, 5, '*', "0.436", "##0.00"},
    {"Ion Exchange Capacity", 3, 0, '*', "0.0002", "##0.00"},
    {"Ion Exchange Capacity", 3, 1, '*', "0.2", "#,##0"},
    {"Ion Exchange Capacity", 3, 2, '*', "0.01", "##0.00"},
    {"Ion Exchange Capacity", 3, 4, '*', "0.0056", "##0.00"},
    {"Ion Exchange Capacity", 3, 5, '*', "0.00437", "##0.00"},
    {"Ion Exchange Capacity", 4, 0, '*', "0.035714", "##0.00"},
    {"Ion Exchange Capacity", 4, 1, '*', "35.714", "#,##0"},
    {"Ion Exchange Capacity", 4, 2, '*', "1.7857", "##0.00"},
    {"Ion Exchange Capacity", 4, 3, '*', "178.57", "#,##0"},
    {"Ion Exchange Capacity", 4, 5, '*', "0.780357", "##0.00"},
    {"Ion Exchange Capacity", 5, 0, '*', "0.0457665", "#0.00"},
    {"Ion Exchange Capacity", 5, 1, '*', "45.7665", "#,##0"},
    {"Ion Exchange Capacity", 5, 2, '*', "2.2883295", "##0.00"},
    {"Ion Exchange Capacity", 5, 3, '*', "228.83295", "##0.00"},
    {"Ion Exchange Capacity", 5, 4, '*', "1.28146", "##0.00"},
    {"Linear Flow Rate", 0, 1, '*', "0.4098", ""},
    {"Linear Flow Rate", 0, 2, '*', "0.34127", ""},
    {"Linear Flow Rate", 0, 3, '*', "0.0002778", ""},
    {"Linear Flow Rate", 1, 0, '*', "2.44", ""},
    {"Linear Flow Rate", 1, 2, '*', "0.8243", ""},
    {"Linear Flow Rate", 1, 3, '*', "0.0006777", ""},
    {"Linear Flow Rate", 2, 0, '*', "2.93", ""},
    {"Linear Flow Rate", 2, 1, '*', "1.2008", ""},
    {"Linear Flow Rate", 2, 3, '*', "0.0008138", ""},
    {"Linear Flow Rate", 3, 0, '*', "3600", ""},
    {"Linear Flow Rate", 3, 1, '*', "1475.1619", ""},
    {"Linear Flow Rate", 3, 2, '*', "1228.4737", ""},
    {"Density", 0, 1, '*', "0.062428", ""},
    {"Density", 0, 2, '*', "0.001", ""},
    {"Density", 0, 3, '*', "0.0083454", ""},
    {"Density", 1, 0, '*', "16.01846", ""},
    {"Density", 1, 2, '*', "0.0160185", ""},
    {"Density", 1, 3, '*', "0.13368", ""},
    {"Density", 2, 0, '*', "1000", ""},
    {"Density", 2, 1, '*', "62.42796", ""},
    {"Density", 2, 3, '*', "8.3454", ""},
    {"Density", 3, 0, '*', "119.8264", ""},
    {"Density", 3, 1, '*', "7.48052", ""},
    {"Density", 3, 2, '*', "0.11983", ""},
    {"Organics concentration", 0, 1, '*', "4", ""},
    {"Organics concentration", 0, 2, '*', "1.33", ""},
    {"Organics concentration", 1, 0, '*', "0.25", ""},
    {"Organics concentration", 1, 2, '*', "0.3325", ""},
    {"Organics concentration", 2, 0, '*', "0.752", ""},
    {"Organics concentration", 2, 1, '*', "3", ""},
    {"Concentration", 0, 1, '*', "1000", ""},
    {"Concentration", 0, 2, '*', "1000000", ""},
    {"Concentration", 0, 3, '*', "58.42", ""},
    {"Concentration", 0, 4, '*', "0.0624", ""},
    {"Concentration", 0, 5, '*', "0.008345", ""},
    {"Concentration", 1, 0, '*', "0.001", ""},
    {"Concentration", 1, 2, '*', "1000", ""},
    {"Concentration", 1, 3, '*', "0.05842", ""},
    {"Concentration", 1, 4, '*', "6.24E-5", ""},
    {"Concentration", 1, 5, '*', "8.345E-6", ""},
    {"Concentration", 2, 0, '*', "1E-6", ""},
    {"Concentration", 2, 1, '*', "0.001", ""},
    {"Concentration", 2, 3, '*', "5.842E-5", ""},
    {"Concentration", 2, 4, '*', "6.24E-8", ""},
    {"Concentration", 2, 5, '*', "8.345E-9", ""},
    {"Concentration", 3, 0, '*', "0.0171", ""},
    {"Concentration", 3, 1, '*', "17.1", ""},
    {"Concentration", 3, 2, '*', "17100", ""},
    {"Concentration", 3, 4, '*', "0.001068", ""},
    {"Concentration", 3, 5, '*', "0.000143", ""},
    {"Concentration", 4, 0, '*', "16.025", ""},
    {"Concentration", 4, 1, '*', "16025", ""},
    {"Concentration", 4, 2, '*', "16025000", ""},
    {"Concentration", 4, 3, '*', "963.32958", ""},
    {"Concentration", 4, 5, '*', "0.13354", ""},
    {"Concentration", 5, 0, '*', "120", ""},
    {"Concentration", 5, 1, '*', "120000", ""},
    {"Concentration", 5, 2, '*', "120000000", ""},
    {"Concentration", 5, 3, '*', "7000", ""},
    {"Concentration", 5, 4, '*', "7.482", ""},
    {"Mass", 0, 1, '*', "2.205", ""},
    {"Mass", 0, 2, '*', "1000", ""},
    {"Mass", 0, 3, '/', "1000", ""},
    {"Mass", 0, 4, '*', "35.274", ""},
    {"Mass", 0, 5, '/', "907.1", ""},
    {"Mass", 1, 0, '/', "2.205", ""},
    {"Mass", 1, 2, '*', "453.5", ""},
    {"Mass", 1, 3, '/', "2205", ""},
    {"Mass", 1, 4, '*', "15.997", ""},
    {"Mass", 1, 5, '/', "2001.2", ""},
    {"Mass", 2, 0, '/', "1000", ""},
    {"Mass", 2, 1, '/', "453.5", ""},
    {"Mass", 2, 3, '/', "1000000", ""},
    {"Mass", 2, 4, '*', "0.035274", ""},
    {"Mass", 2, 5, '/', "907185", ""},
    {"Mass", 3, 0, '*', "1000", ""},
    {"Mass", 3, 1, '*', "2205", ""},
    {"Mass", 3, 2, '*', "1000000", ""},
    {"Mass", 3, 4, '*', "35273.96", ""},
    {"Mass", 3, 5, '*', "1.10231", ""},
    {"Mass", 4, 0, '*', "0.0283495", ""},
    {"Mass", 4, 1, '*', "0.0625", ""},
    {"Mass", 4, 2, '*', "28.34952", ""},
    {"Mass", 4, 3, '*', "2.83495E-5", ""},
    {"Mass", 4, 5, '*', "3.125E-5", ""},
    {"Mass", 5, 0, '*', "907.1847", ""},
    {"Mass", 5, 1, '*', "2000", ""},
    {"Mass", 5, 2, '*', "907184.7", ""},
    {"Mass", 5, 3, '*', "0.90718", ""},
    {"Mass", 5, 4, '*', "32000", ""},
};
// Temperature is listed here although kCells has no rows for it, because it still has captions and
// references, 0 °C against 32 °F. Specific Flow is really two groups, rows 0 to 2 and rows 3 to 5,
// each with a reference of 1 in its first row; kCells has no conversion from one group to the
// other.
const UnitData kUnits[] = {
    {"Absolute Viscosity", 0, "Pa s", "0.001", "##0.000"},
    {"Absolute Viscosity", 1, "lb/ft s", "0.000671969", "#.00000e+"},
    {"Absolute Viscosity", 2, "cP", "1", "##0.0"},
    {"Absolute Viscosity", 3, "Poise = g/cm s", "0.01", "##0.00"},
    {"Absolute Viscosity", 4, "lb/ft h", "2.41909", "0.00000"},
    {"Area", 0, "m²", "1", "##0"},
    {"Area", 1, "ft²", "10.764", "##0.000"},
    {"Area", 2, "cm²", "10000", "###,##0"},
    {"Area", 3, "mm²", "1000000", "###,###,##0"},
    {"Area", 4, "in²", "1550.003", "###,##0.000"},
    {"Concentration", 0, "g/l = kg/m3", "1", "##0.0"},
    {"Concentration", 1, "mg/l = ppm", "1000", "#,##0"},
    {"Concentration", 2, "µg/l = ppb", "1000000", "0e+"},
    {"Concentration", 3, "grain/gal US", "58.42", "0.00"},
    {"Concentration", 4, "lbs/ft3", "0.0624", "0.000"},
    {"Concentration", 5, "lbs/gal US", "0.008345", "0.0000e+"},
    {"Density", 0, "kg/m3", "1000", "#,##0"},
    {"Density", 1, "lb/ft3", "62.42796", "##0.000"},
    {"Density", 2, "g/cm3", "1", "##0.0"},
    {"Density", 3, "lb/US gal", "8.3454", "0.0000"},
    {"Ion Concentration", 0, "meq/l", "1", "##0.0"},
    {"Ion Concentration", 1, "ppm as CaCO3", "50", "#0.0"},
    {"Ion Concentration", 2, "French degree °f", "5", "0.0"},
    {"Ion Concentration", 3, "German degree °d", "2.8", "0.0"},
    {"Ion Concentration", 4, "gr as CaCO3/US gal", "2.92", "0.00"},
    {"Ion Exchange Capacity", 0, "eq/l", "1", "0.0"},
    {"Ion Exchange Capacity", 1, "meq/l", "1000", "#0.0"},
    {"Ion Exchange Capacity", 2, "g/l as CaCO3", "50", "#0.0"},
    {"Ion Exchange Capacity", 3, "French degree °f", "5000", "#,##0"},
    {"Ion Exchange Capacity", 4, "g/l as CaO", "28", "00.0"},
    {"Ion Exchange Capacity", 5, "kgr as CaCO3/ft3", "21.85", "0.00"},
    {"Length", 0, "m", "1", "##0.0"},
    {"Length", 1, "ft", "3.2808", "0.0000"},
    {"Length", 2, "cm", "100", "##0"},
    {"Length", 3, "mm", "1000", "#,##0"},
    {"Length", 4, "Angstrom", "1E10", "#0.0e+"},
    {"Length", 5, "in", "39.37", "##0.00"},
    {"Linear Flow Rate", 0, "m/h = m3/h/m²", "1", "0.0"},
    {"Linear Flow Rate", 1, "gpm/ft² US", "0.41", "0.00"},
    {"Linear Flow Rate", 2, "gpm/ft² Imp", "0.34", "0.00"},
    {"Linear Flow Rate", 3, "m/s", "0.0002778", "0.000e+"},
    {"Mass", 0, "kg", "1", "##0"},
    {"Mass", 1, "lb", "2.205", "##0.000"},
    {"Mass", 2, "g", "1000", "###,###,##0"},
    {"Mass", 3, "tonne", "0.001", "0.0e+"},
    {"Mass", 4, "ounce", "35.274", "###,##0.000"},
    {"Mass", 5, "ton", "0.00110231", "0.000e+"},
    // Organics concentration: by unit system, below
    {"Pressure", 0, "Pa", "100000", "###,##0"},
    {"Pressure", 1, "psi = lb/in²", "14.50377", "#0.000"},
    {"Pressure", 2, "kPa", "100", "##0"},
    {"Pressure", 3, "atm", "0.98692", "0.000"},
    {"Pressure", 4, "bar", "1", "0.0"},
    {"Pressure", 5, "mm Hg (0°C) = torr", "750.0617", "##0.000"},
    {"Specific Flow", 0, "l/h.l = Bv/h", "1", "0.0"},
    {"Specific Flow", 1, "gpm/ft3 US", "0.125", "0.000"},
    {"Specific Flow", 2, "gpm/ft3 Imp", "0.104", "0.000"},
    {"Specific Flow", 3, "l/l = Bv", "1", "0.0"},
    {"Specific Flow", 4, "gal/ft3 US", "7.463", "0.000"},
    {"Specific Flow", 5, "gal/ft3 Imp", "6.25", "0.00"},
    {"Temperature", 0, "°C", "0", "##0.00"},
    {"Temperature", 1, "°F", "32", "##0.0"},
    {"Volume", 0, "m3", "1", "##0"},
    {"Volume", 1, "ft3", "35.315", "##0.000"},
    {"Volume", 2, "dm3 or liter", "1000", "###,###,##0"},
    {"Volume", 3, "cm3 or ml", "1000000", "###,##0"},
    {"Volume", 4, "US gal", "264.172", "###,##0.000"},
    {"Volume", 5, "Imp gal", "219.969", "###,##0.000"},
    {"Volume Flow Rate", 0, "m3/h", "1", "##0"},
    {"Volume Flow Rate", 1, "gpm US", "4.405", "0.000"},
    {"Volume Flow Rate", 2, "l/s", "0.278", "0.000"},
    {"Volume Flow Rate", 3, "l/min", "16.667", "#0.000"},
    {"Volume Flow Rate", 4, "gps US", "0.07338", "0.0000"},
    {"Volume Flow Rate", 5, "gpm Imp", "3.676", "0.000"},
};

// With no end pointer, strtod reports no error: text that is not a number gives 0, and anything
// after the number is ignored. It also expects the decimal sign of the current C locale, so the
// tables rely on that being a point.
double Num(const char* text) { return std::strtod(text, nullptr); }

// Gives the library's own table, not a copy, so the tests see exactly the data that Convert and
// the other functions work on.
const QuantityTable& Q(const char* name) {
  const QuantityTable* q = FindQuantity(name);
  // Turns an unknown name into a failure that states the name, where using the null pointer would
  // be undefined. Tests that expect no match call FindQuantity directly.
  if (!q) throw std::runtime_error(std::string("no quantity ") + name);
  return *q;
}

// Checks each cell twice: first the stored operation and operand, then the result of Convert. A
// wrong table entry and wrong arithmetic on a right entry can thus be told apart.
TEST(UnitConversionsTest, EveryOperationAsListed) {
  for (const Cell& c : kCells) {
    // Names the quantity and both rows in each failure, for instance "Area 0 -> 1", since the
    // checks below would otherwise not show which cell they belong to.
    SCOPED_TRACE(std::string(c.Quantity) + " " + std::to_string(c.From) + " -> " + std::to_string(c.To));
    const QuantityTable& q = Q(c.Quantity);
    // Stops the whole test if the library does not offer this conversion, because the entry read
    // next would then have no meaning.
    ASSERT_TRUE(Writes(q, c.From, c.To));
    const UnitOperation& op = q.Operations[static_cast<std::size_t>(c.From)][static_cast<std::size_t>(c.To)];
    // Everything but a slash counts as multiplication. Division is found in Mass and in one cell
    // of Volume Flow Rate, from row 5 to row 4.
    EXPECT_EQ(op.Op, c.Op == '/' ? UnitOperation::Divide : UnitOperation::Multiply);
    EXPECT_EQ(op.Operand, Num(c.Operand));
    // 1.0 gives the bare factor, or its reciprocal for a division; 0.0 shows that zero converts to
    // zero and is no error; the other two bring in digits that have to be rounded.
    for (double v : {1.0, 3.7, 0.0, 12345.6789}) {
      // The expected value is computed with the same single operation and compared for exact
      // equality. Dividing by 1000 and multiplying by 0.001 can differ in the last bit, so Convert
      // has to follow the listed operation and not an equivalent one.
      const double expected = c.Op == '/' ? v / Num(c.Operand) : v * Num(c.Operand);
      EXPECT_EQ(Convert(q, c.From, c.To, v), expected) << v;
    }
    // For the many cells with an empty Pattern this also proves that the library holds none for
    // that pair.
    EXPECT_EQ(q.Patterns[static_cast<std::size_t>(c.From)][static_cast<std::size_t>(c.To)], c.Pattern);
  }
}

// The counterpart of EveryOperationAsListed: it walks over the pairs of rows and fails on a
// conversion that kCells does not list. Together the two tests make a new library entry impossible
// to add without listing it.
TEST(UnitConversionsTest, NoOtherRowIsWritten) {
  // The key is the quantity name with the changed and the written row, so a pair listed for one
  // quantity does not allow the same pair in another.
  std::set<std::pair<std::string, std::pair<int, int>>> listed;
  for (const Cell& c : kCells) listed.insert({c.Quantity, {c.From, c.To}});
  for (const QuantityTable& q : Quantities()) {
    if (q.Temperature) continue;  // offsets, no table
    // Runs to kUnitRows and not to q.Rows, so rows that a shorter quantity lacks are covered too:
    // Density has four rows, and row 4 must neither write nor be written.
    for (int from = 0; from < kUnitRows; ++from) {
      for (int to = 0; to < kUnitRows; ++to) {
        // Equal rows are not listed either, so a row must never write itself. In Specific Flow
        // this also keeps rows 0 to 2 apart from rows 3 to 5.
        const bool expected = listed.count({std::string(q.Name), {from, to}}) != 0;
        EXPECT_EQ(Writes(q, from, to), expected) << q.Name << " " << from << " -> " << to;
      }
    }
  }
}

// Fixes the position of each quantity as well as its contents, so inserting or renaming one means
// changing the name list and the row counts together.
TEST(UnitConversionsTest, ListOrderCaptionsAndReferenceValues) {
  const char* const order[] = {"Absolute Viscosity",
                               "Area",
                               "Concentration",
                               "Density",
                               "Ion Concentration",
                               "Ion Exchange Capacity",
                               "Length",
                               "Linear Flow Rate",
                               "Mass",
                               "Organics concentration",
                               "Pressure",
                               "Specific Flow",
                               "Temperature",
                               "Volume",
                               "Volume Flow Rate"};
  // Must hold before the loops below, which use the positions of this list as indexes into
  // Quantities(); with a shorter library list they would read past its end.
  ASSERT_EQ(Quantities().size(), std::size(order));
  for (std::size_t k = 0; k < std::size(order); ++k) EXPECT_EQ(Quantities()[k].Name, order[k]);
  // Stands in the same order as the names above: the third number, 6, is for Concentration and the
  // tenth, 3, for Organics concentration.
  const int rows[] = {5, 5, 6, 4, 5, 6, 6, 4, 6, 3, 6, 6, 2, 6, 6};
  for (std::size_t k = 0; k < std::size(order); ++k) EXPECT_EQ(Quantities()[k].Rows, rows[k]) << order[k];

  for (const UnitData& u : kUnits) {
    SCOPED_TRACE(std::string(u.Quantity) + " row " + std::to_string(u.Row));
    const QuantityTable& q = Q(u.Quantity);
    // Asked with both values of the unit system flag, because the captions in kUnits must not
    // depend on it. Organics concentration does depend on it and has a test of its own.
    EXPECT_EQ(UnitCaption(q, u.Row, true), u.Caption);
    EXPECT_EQ(UnitCaption(q, u.Row, false), u.Caption);
    const UnitRow& r = q.Units[static_cast<std::size_t>(u.Row)];
    // Exact equality works because both sides come from the same decimal number; a reference
    // computed from a factor, such as 10.76391 for 10.764, would fail.
    EXPECT_EQ(r.Reference, Num(u.Reference));
    EXPECT_EQ(r.Pattern, u.Pattern);
  }
}

// With the flag true the captions say mg/l, with false ppm. Just the wording changes: references
// and patterns are stored once per row and serve both systems.
TEST(UnitConversionsTest, OrganicsCaptionsFollowTheUnitSystem) {
  const QuantityTable& q = Q("Organics concentration");
  const char* const metric[] = {"mg/l as O2", "mg/l as KMnO4", "TOC mg/l as C"};
  const char* const us[] = {"ppm as O2", "ppm as KMnO4", "TOC ppm as C"};
  // One amount in the three units, in line with the factors from row 0, which are 4 and 1.33. The
  // first value needs no decimals and has the pattern #,##0; the others show two.
  const double reference[] = {1, 4, 1.33};
  const char* const pattern[] = {"#,##0", "##0.00", "##0.00"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(UnitCaption(q, i, true), metric[i]);
    EXPECT_EQ(UnitCaption(q, i, false), us[i]);
    EXPECT_EQ(q.Units[static_cast<std::size_t>(i)].Reference, reference[i]);
    EXPECT_EQ(q.Units[static_cast<std::size_t>(i)].Pattern, pattern[i]);
  }
}

// Covers how the index of a box on the window is mapped to a row of the current quantity,
// including boxes beyond its last row.
TEST(UnitConversionsTest, RowIndexesHandled) {
  const struct {
    const char* Quantity;
    // Boxes past the last row normally give -1, as index 4 does for Density with its four rows.
    // Organics concentration differs: it has three rows, and indexes 3 to 5 are all handled as row
    // 2. A caller must therefore not take an index of 0 or more as proof that the box has a row.
    int Rows[kUnitRows];  // the row each box index is handled as; -1 none
  } cases[] = {
      {"Absolute Viscosity", {0, 1, 2, 3, 4, -1}},
      {"Area", {0, 1, 2, 3, 4, -1}},
      {"Ion Concentration", {0, 1, 2, 3, 4, -1}},
      {"Volume", {0, 1, 2, 3, 4, 5}},
      {"Specific Flow", {0, 1, 2, 3, 4, 5}},
      {"Length", {0, 1, 2, 3, 4, 5}},
      {"Mass", {0, 1, 2, 3, 4, 5}},
      {"Ion Exchange Capacity", {0, 1, 2, 3, 4, 5}},
      {"Organics concentration", {0, 1, 2, 2, 2, 2}},
      {"Density", {0, 1, 2, 3, -1, -1}},
      {"Linear Flow Rate", {0, 1, 2, 3, -1, -1}},
      {"Temperature", {0, 1, -1, -1, -1, -1}},
  };
  // The loop runs over the full range of box indexes, so each list above needs a value for each of
  // them; one left out would silently be expected as 0.
  for (const auto& c : cases)
    for (int i = 0; i < kUnitRows; ++i) EXPECT_EQ(HandledRow(Q(c.Quantity), i), c.Rows[i]) << c.Quantity << " " << i;
}

// Goes through the whole library list, so a quantity added with either flag set fails here until
// it is named.
TEST(UnitConversionsTest, OnlyTemperatureAndExchangeCapacityFormatThemselves) {
  for (const QuantityTable& q : Quantities()) {
    // Ion Exchange Capacity has its patterns per pair of rows in kCells; Temperature has no cells
    // at all. The remaining quantities must leave FormatsOwnValues false.
    const bool own = q.Name == "Temperature" || q.Name == "Ion Exchange Capacity";
    EXPECT_EQ(q.FormatsOwnValues, own) << q.Name;
    // The Temperature flag is narrower than FormatsOwnValues: Ion Exchange Capacity formats its
    // own values but still converts by factors, so code that picks the conversion must look at
    // this flag and not at the other.
    EXPECT_EQ(q.Temperature, q.Name == "Temperature") << q.Name;
  }
}

// Temperature needs an offset as well as a factor, which a single operation in the tables cannot
// express, hence the two functions.
TEST(UnitConversionsTest, TemperatureOffsets) {
  // The two scales meet at -40, since -40 * 1.8 is -72 and adding 32 gives -40 again. It also
  // shows that negative input is accepted.
  EXPECT_EQ(CelsiusToFahrenheit(-40), -40);
  EXPECT_EQ(CelsiusToFahrenheit(100), 212);
  EXPECT_EQ(CelsiusToFahrenheit(1000), 1832);
  // 5/9 has no exact double, so 180 * (5/9) may miss 100 in the last bits; this comparison allows
  // a difference of up to four units in the last place.
  EXPECT_DOUBLE_EQ(FahrenheitToCelsius(212), 100);
  // Exact equality holds because the expected value takes the same steps: subtract 32, then
  // multiply by the already rounded 5/9. Multiplying by 5 first and dividing by 9 afterwards could
  // change the last bit.
  EXPECT_EQ(FahrenheitToCelsius(98.6), (98.6 - 32) * (5.0 / 9.0));
  EXPECT_EQ(FahrenheitToCelsius(-40), (-40.0 - 32) * (5.0 / 9.0));
  // The result would be about 1.8E308, just above the largest double of about 1.798E308, so even
  // this small factor overflows. The function must throw and not return infinity.
  EXPECT_THROW(CelsiusToFahrenheit(1E308), core::CalcError);
}

// The error depends on the result and not on the size of the input, so a huge value is still
// converted when the product fits.
TEST(UnitConversionsTest, ProductBeyondTheRangeIsAnError) {
  // The factor from row 0 to row 2 is 1000000, which would give 1E311.
  EXPECT_THROW(Convert(Q("Concentration"), 0, 2, 1E305), core::CalcError);
  // A factor of 1000 would give 1E309, so a quantity with patterns of its own is held to the same
  // limit.
  EXPECT_THROW(Convert(Q("Ion Exchange Capacity"), 0, 1, 1E306), core::CalcError);
  // The same input as in the first case, but with the factor 1E-6: the product is about 1E299 and
  // is returned normally.
  EXPECT_EQ(Convert(Q("Concentration"), 2, 0, 1E305), 1E305 * 1E-6);
}

// A failed search is reported by a null pointer and not by an exception, so callers have to test
// the result before using it, as Q does.
TEST(UnitConversionsTest, UnknownNameIsNoQuantity) {
  EXPECT_EQ(FindQuantity("Speed"), nullptr);
  // The name is compared as it stands: a leading space is not trimmed, so text taken from
  // elsewhere must match the library's name completely.
  EXPECT_EQ(FindQuantity(" Area"), nullptr);
  EXPECT_NE(FindQuantity("Area"), nullptr);
}

}  // namespace
}  // namespace plz::tools
