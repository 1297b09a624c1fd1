#!/usr/bin/python3
"""Reads the built QlxIcons.dll back as a PE file and checks what its consumer relies on:
a relocatable 64-bit image without exports, the 265 toolbar bitmaps in English (US) at
their shapes, the version information and the manifest.

usage: check_qlxicons_pe.py QlxIcons.dll maker_texts.h
"""
import re
import sys
import unittest
import xml.etree.ElementTree as ElementTree

import pefile

from qlxicons_resources import (LANG_EN_US, RT_BITMAP, RT_MANIFEST, RT_VERSION, PackedDib,
                                entries_of_type, entry_key, languages_of, open_library,
                                resource_types)

# The bitmap names the plug-in's toolbars look up, stated here independently of the
# generator's catalogue so that a slip in either one shows.
CODES = """
2T3 2TL 3T2 AAB AAC AAS ABE ABT AGC AHV ALT AOT ASS ATG ATT BAI BDQ BLC BLG BPC BPT BRC BRD BZD
CAL CBC CBI CBR CCS CEL CFB CHC CHD CHP CLD CLL CLO CNC COL COR CPS CRL CSL CTD CTE CTK CTT D3O
DAL DAM DBL DBR DCB DCC DCD DCH DCL DCP DDE DDS DFP DFS DGL DGT DHS DIA DLA DLC DNC DOF DOL DPB
DPC DPS DPT DSC DSD DSH DSL DSS DST DT3 DTA DTG DTM DVS EAB EAT EBM EBR ECA ECL EDG EDL EDT EFF
EGA EHA EIM ELC EPC EPS ERA ETC ETS EXR FAL FOL FRL FUR GMS GNL GNO GOP GPL GPO HLP HOE HOL HSE
ICC IDD IDL IDP IDS IDT IDY IFF IHS IID ILS ILT ILY IOD IOF IOL IOT IPS IPY ITS ITT IZX KCV KTC
LAL LAM LBC LCO LDT LOD LOL LRL LRS LT2 LTP LTS LUR MAS MCS MDM MDN MDT MET MLO MLW MMS MPP MRA
MRP MTC MTH MTS MWS MZZ NAL NTS OAL OFC OGE OPD PBM PDS PDT PTS QBD QBS QCG QEP QJC QPD QLX RBP
RBR RCE RDA RDC RDM RDT REC RES RFA RIQ RLS ROE RTM RVC SAD SAE SBB SBC SBI SBP SBR SCL SCP SDS
SEA SFA SFC SHD SID SLA SLO SLP SLS SLT SMC SME SMH SNC SOE SOL SPA SPG SPH SPM SPR SPS SRN SRS
SRT SSP STC STP STS STT TDC TEC TFA THA TMQ TOS TPC TRS TTI TTM TVA UAL ULD ULL UOL VPS WOD YJT
ZDM""".split()
THIRTY_TWO_BIT = set("""
AAC AGC AOT BRD CBI CEL CFB CHC CHD CLD CNC CSL DAL DCB DCC DDE DGL DIA DNC DOF DPB DSS DST DTA
EBM GMS GNO GPO HLP HOL IDP IDY ILT IPS LRS MCS MLW MTS NTS OFC PDT RBP RFA RIQ RVC SBI SBP SDS
SFA SLS SOL SPS STS TMQ WOD ZDM""".split())
GRADED_ALPHA = set("AOT BRD CFB DAL DOF EBM GNO GPO HLP HOL PDT RFA SOL".split())
FIFTEEN_ROWS = {"DSL", "TTI"}

IMAGE_FILE_MACHINE_AMD64 = 0x8664
IMAGE_FILE_RELOCS_STRIPPED = 0x0001
IMAGE_FILE_EXECUTABLE_IMAGE = 0x0002
IMAGE_FILE_DLL = 0x2000
DYNAMIC_BASE = 0x0040
NX_COMPAT = 0x0100
VFT_DLL = 2

DLL_PATH = MAKER_TEXTS_PATH = None


def maker_text(name):
    with open(MAKER_TEXTS_PATH, encoding="utf-8") as header:
        match = re.search(r'#define\s+%s\s+"([^"]*)"' % name, header.read())
    return match.group(1) if match else None


class QlxIconsImage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pe = open_library(DLL_PATH)

    def the_only_language(self, entry):
        languages = languages_of(self.pe, entry)
        self.assertEqual([lang for lang, _ in languages], [LANG_EN_US], entry_key(entry))
        return languages[0][1]

    def test_is_a_relocatable_64bit_dll(self):
        header, optional = self.pe.FILE_HEADER, self.pe.OPTIONAL_HEADER
        self.assertEqual(header.Machine, IMAGE_FILE_MACHINE_AMD64)
        self.assertTrue(header.Characteristics & IMAGE_FILE_DLL)
        self.assertTrue(header.Characteristics & IMAGE_FILE_EXECUTABLE_IMAGE)
        self.assertFalse(header.Characteristics & IMAGE_FILE_RELOCS_STRIPPED)
        self.assertEqual(optional.DllCharacteristics & (DYNAMIC_BASE | NX_COMPAT),
                         DYNAMIC_BASE | NX_COMPAT)
        relocations = getattr(self.pe, "DIRECTORY_ENTRY_BASERELOC", [])
        self.assertTrue(any(block.entries for block in relocations), "no base relocations")

    def test_exports_nothing(self):
        # The GNU linker always writes an export table for a DLL; it must stay empty.
        exports = getattr(self.pe, "DIRECTORY_ENTRY_EXPORT", None)
        if exports is not None:
            self.assertEqual(exports.symbols, [])
            self.assertEqual(exports.struct.NumberOfFunctions, 0)

    def test_holds_bitmaps_version_and_manifest_only(self):
        self.assertEqual(sorted(resource_types(self.pe)), [RT_BITMAP, RT_VERSION, RT_MANIFEST])

    def test_names_every_bitmap_in_a_sorted_directory(self):
        names = [entry_key(entry) for entry in entries_of_type(self.pe, RT_BITMAP)]
        self.assertEqual(sorted(names), sorted("QLX_" + code for code in CODES))
        # Windows looks named resources up by binary search.
        self.assertEqual(names, sorted(names))

    def test_stores_each_bitmap_at_its_shape(self):
        for entry in entries_of_type(self.pe, RT_BITMAP):
            code = entry_key(entry)[len("QLX_"):]
            with self.subTest(code=code):
                data = self.the_only_language(entry)
                dib = PackedDib(data)
                bits = 32 if code in THIRTY_TWO_BIT else 24
                height = 15 if code in FIFTEEN_ROWS else 16
                self.assertEqual((dib.header_size, dib.width, dib.height, dib.planes),
                                 (40, 16, height, 1))
                self.assertEqual((dib.bits_per_pixel, dib.compression), (bits, 0))
                self.assertEqual((dib.colours_used, dib.colours_important), (0, 0))
                self.assertEqual(len(data), 40 + height * 16 * bits // 8)
                if bits == 32:
                    self.check_alpha(code, dib.alphas())

    def check_alpha(self, code, alphas):
        if code in GRADED_ALPHA:
            self.assertTrue(any(0 < a < 255 for a in alphas), f"{code}: alpha not graded")
        else:
            self.assertEqual(alphas, {255}, f"{code}: not opaque")

    def test_describes_itself_in_its_version_resource(self):
        entries = entries_of_type(self.pe, RT_VERSION)
        self.assertEqual([entry.id for entry in entries], [1])
        self.the_only_language(entries[0])

        fixed = self.pe.VS_FIXEDFILEINFO[0]
        self.assertEqual((fixed.FileVersionMS, fixed.FileVersionLS), (0x00010000, 0x0000000F))
        self.assertEqual((fixed.ProductVersionMS, fixed.ProductVersionLS), (0x00010000, 0x0000000F))
        self.assertEqual(fixed.FileType, VFT_DLL)

        tables, translations = [], []
        for info in self.pe.FileInfo[0]:
            if info.Key == b"StringFileInfo":
                tables += info.StringTable
            elif info.Key == b"VarFileInfo":
                translations += [var.entry.get(b"Translation") for var in info.Var]
        self.assertEqual([table.LangID for table in tables], [b"080404B0"])
        self.assertEqual(translations, ["0x0804 0x04b0"])

        expected = {
            "Comments": "", "LegalTrademarks": "", "PrivateBuild": "", "SpecialBuild": "",
            "FileDescription": "ToolBar DLL",
            "FileVersion": "1, 0, 0, 15", "ProductVersion": "1, 0, 0, 15",
            "InternalName": "QlxIcons", "OriginalFilename": "QlxIcons.DLL",
            "ProductName": "ToolBar Dynamic Link Library",
            "CompanyName": maker_text("QLX_ICONS_COMPANY_NAME"),
            "LegalCopyright": maker_text("QLX_ICONS_LEGAL_COPYRIGHT"),
        }
        self.assertTrue(expected["CompanyName"] and expected["LegalCopyright"])
        strings = {key.decode(): value.decode() for key, value in tables[0].entries.items()}
        self.assertEqual(strings, expected)

    def test_runs_as_invoker(self):
        entries = entries_of_type(self.pe, RT_MANIFEST)
        self.assertEqual([entry.id for entry in entries], [2])
        manifest = ElementTree.fromstring(self.the_only_language(entries[0]))
        levels = [element.attrib for element in manifest.iter()
                  if element.tag.endswith("}requestedExecutionLevel")]
        self.assertEqual(levels, [{"level": "asInvoker", "uiAccess": "false"}])


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    DLL_PATH, MAKER_TEXTS_PATH = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
