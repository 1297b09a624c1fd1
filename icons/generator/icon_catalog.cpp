/*
 * Builds the list of toolbar icons, pairing each code with the bitmap shape it is to have. A
 * master table gives the codes and their order, and three smaller tables name the exceptions to
 * the default shape. The shape is worked out by looking the code up in those tables, so a code
 * found in none of them keeps the IconShape defaults. The list is built on the first request and
 * shared by later callers.
 */
#include "icons/generator/icon_catalog.h"

#include <algorithm>
#include <array>

namespace qlx::icons {
namespace {

// The size is written out, so it must change with the list: one code too many does not compile,
// but one too few compiles and leaves an empty code at the end, which would become a catalog
// entry.
constexpr std::array<std::string_view, 265> kCodes = {
    "2T3", "2TL", "3T2", "AAB", "AAC", "AAS", "ABE", "ABT", "AGC", "AHV", "ALT",
    "AOT", "ASS", "ATG", "ATT", "BAI", "BDQ", "BLC", "BLG", "BPC", "BPT", "BRC",
    "BRD", "BZD", "CAL", "CBC", "CBI", "CBR", "CCS", "CEL", "CFB", "CHC", "CHD",
    "CHP", "CLD", "CLL", "CLO", "CNC", "COL", "COR", "CPS", "CRL", "CSL", "CTD",
    "CTE", "CTK", "CTT", "D3O", "DAL", "DAM", "DBL", "DBR", "DCB", "DCC", "DCD",
    "DCH", "DCL", "DCP", "DDE", "DDS", "DFP", "DFS", "DGL", "DGT", "DHS", "DIA",
    "DLA", "DLC", "DNC", "DOF", "DOL", "DPB", "DPC", "DPS", "DPT", "DSC", "DSD",
    "DSH", "DSL", "DSS", "DST", "DT3", "DTA", "DTG", "DTM", "DVS", "EAB", "EAT",
    "EBM", "EBR", "ECA", "ECL", "EDG", "EDL", "EDT", "EFF", "EGA", "EHA", "EIM",
    "ELC", "EPC", "EPS", "ERA", "ETC", "ETS", "EXR", "FAL", "FOL", "FRL", "FUR",
    "GMS", "GNL", "GNO", "GOP", "GPL", "GPO", "HLP", "HOE", "HOL", "HSE", "ICC",
    "IDD", "IDL", "IDP", "IDS", "IDT", "IDY", "IFF", "IHS", "IID", "ILS", "ILT",
    "ILY", "IOD", "IOF", "IOL", "IOT", "IPS", "IPY", "ITS", "ITT", "IZX", "KCV",
    "KTC", "LAL", "LAM", "LBC", "LCO", "LDT", "LOD", "LOL", "LRL", "LRS", "LT2",
    "LTP", "LTS", "LUR", "MAS", "MCS", "MDM", "MDN", "MDT", "MET", "MLO", "MLW",
    "MMS", "MPP", "MRA", "MRP", "MTC", "MTH", "MTS", "MWS", "MZZ", "NAL", "NTS",
    "OAL", "OFC", "OGE", "OPD", "PBM", "PDS", "PDT", "PTS", "QBD", "QBS", "QCG",
    "QEP", "QJC", "QPD", "QLX", "RBP", "RBR", "RCE", "RDA", "RDC", "RDM", "RDT",
    "REC", "RES", "RFA", "RIQ", "RLS", "ROE", "RTM", "RVC", "SAD", "SAE", "SBB",
    "SBC", "SBI", "SBP", "SBR", "SCL", "SCP", "SDS", "SEA", "SFA", "SFC", "SHD",
    "SID", "SLA", "SLO", "SLP", "SLS", "SLT", "SMC", "SME", "SMH", "SNC", "SOE",
    "SOL", "SPA", "SPG", "SPH", "SPM", "SPR", "SPS", "SRN", "SRS", "SRT", "SSP",
    "STC", "STP", "STS", "STT", "TDC", "TEC", "TFA", "THA", "TMQ", "TOS", "TPC",
    "TRS", "TTI", "TTM", "TVA", "UAL", "ULD", "ULL", "UOL", "VPS", "WOD", "YJT",
    "ZDM",
};

// Bitmaps with an alpha channel; the rest are 24-bit.
constexpr std::array<std::string_view, 56> kThirtyTwoBitCodes = {
    "AAC", "AGC", "AOT", "BRD", "CBI", "CEL", "CFB", "CHC", "CHD", "CLD", "CNC",
    "CSL", "DAL", "DCB", "DCC", "DDE", "DGL", "DIA", "DNC", "DOF", "DPB", "DSS",
    "DST", "DTA", "EBM", "GMS", "GNO", "GPO", "HLP", "HOL", "IDP", "IDY", "ILT",
    "IPS", "LRS", "MCS", "MLW", "MTS", "NTS", "OFC", "PDT", "RBP", "RFA", "RIQ",
    "RVC", "SBI", "SBP", "SDS", "SFA", "SLS", "SOL", "SPS", "STS", "TMQ", "WOD",
    "ZDM",
};

// 32-bit bitmaps whose alpha is graded rather than opaque.
constexpr std::array<std::string_view, 13> kGradedAlphaCodes = {
    "AOT", "BRD", "CFB", "DAL", "DOF", "EBM", "GNO", "GPO", "HLP", "HOL", "PDT", "RFA", "SOL",
};

// The two bitmaps one row shorter than the others.
constexpr std::array<std::string_view, 2> kFifteenRowCodes = {"DSL", "TTI"};

// N is deduced, so tables of different lengths share this search. It is linear and matches the
// exact, case-sensitive code, so the tables need no sorting.
template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& codes, std::string_view code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// For example, AOT is in both alpha tables and gets 32 bits with graded alpha, AAC is only in the
// 32-bit one and gets opaque alpha, and DSL gets 15 rows and keeps the default depth.
IconShape ShapeOf(std::string_view code) {
  IconShape shape;
  if (Contains(kFifteenRowCodes, code)) shape.height = 15;
  if (Contains(kThirtyTwoBitCodes, code)) {
    shape.bitsPerPixel = 32;
    // Graded alpha is looked up only here, so a code added to kGradedAlphaCodes has no effect
    // unless it is in kThirtyTwoBitCodes too.
    shape.alpha = Contains(kGradedAlphaCodes, code) ? AlphaUse::Graded : AlphaUse::Opaque;
  }
  return shape;
}

std::vector<IconEntry> BuildCatalog() {
  std::vector<IconEntry> entries;
  entries.reserve(kCodes.size());
  // Entries follow the order of kCodes. A code that stands only in an exception table yields no
  // entry.
  for (std::string_view code : kCodes) entries.push_back({code, ShapeOf(code)});
  return entries;
}

}  // namespace

// The static is initialised once, even with concurrent first calls, and the reference stays valid
// until static objects are destroyed at exit.
const std::vector<IconEntry>& ToolbarIcons() {
  static const std::vector<IconEntry> catalog = BuildCatalog();
  return catalog;
}

// ABT gives QLX_ABT. The code is not checked against the catalog.
std::string ResourceNameOf(std::string_view code) { return "QLX_" + std::string(code); }

}  // namespace qlx::icons
