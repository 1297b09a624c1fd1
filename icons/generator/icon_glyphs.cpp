/*
 * Holds the pictograms as rows of text marks and picks one by a code's first character. The arrays
 * are constants that live as long as the program, so the reference FamilyGlyphOf hands out stays
 * valid and nothing is copied. Several characters may share a pictogram, and a character without a
 * case of its own still gets one.
 */
#include "icons/generator/icon_glyphs.h"

namespace qlx::icons {
namespace {

// Each pictogram needs nine rows of fourteen marks. The compiler refuses a tenth row, but a
// missing row becomes an empty view and a short one passes unnoticed, so count the marks after an
// edit.
constexpr GlyphArt kDimension = {
    "#............#",
    "#............#",
    "#..#......#..#",
    "#.##......##.#",
    "#oooooooooooo#",
    "#.##......##.#",
    "#..#......#..#",
    "#............#",
    "#............#",
};

constexpr GlyphArt kLine = {
    "...........###",
    "...........#+#",
    "..........o###",
    ".........o....",
    ".......oo.....",
    ".....oo.......",
    "###.o.........",
    "#+#o..........",
    "###...........",
};

// The highlight sits towards the upper left, as it does in kTriangle.
constexpr GlyphArt kCircle = {
    "....######....",
    "..##oooooo##..",
    ".#oo++oooooo#.",
    ".#o++ooooooo#.",
    ".#oooooooooo#.",
    ".#oooooooooo#.",
    ".#oooooooooo#.",
    "..##oooooo##..",
    "....######....",
};

constexpr GlyphArt kRectangle = {
    "##############",
    "#++++++++++++#",
    "#+oooooooooo+#",
    "#+oooooooooo+#",
    "#+oooooooooo+#",
    "#+oooooooooo+#",
    "#+oooooooooo+#",
    "#++++++++++++#",
    "##############",
};

constexpr GlyphArt kText = {
    "##############",
    "#oooooooooooo#",
    "######oo######",
    ".....#oo#.....",
    ".....#oo#.....",
    ".....#oo#.....",
    ".....#oo#.....",
    "....##oo##....",
    "....######....",
};

// Two blank rows above and two below centre the five-row shape in the nine rows.
constexpr GlyphArt kPencil = {
    "..............",
    "..............",
    "....##########",
    "..##++oooooo##",
    "####++oooooo+#",
    "..##++oooooo##",
    "....##########",
    "..............",
    "..............",
};

constexpr GlyphArt kPlus = {
    ".....####.....",
    ".....#oo#.....",
    ".....#oo#.....",
    "######oo######",
    "#oooooooooooo#",
    "######oo######",
    ".....#oo#.....",
    ".....#oo#.....",
    ".....####.....",
};

constexpr GlyphArt kTable = {
    "##############",
    "#oooooooooooo#",
    "##############",
    "#++#++++#++++#",
    "##############",
    "#++#++++#++++#",
    "##############",
    "#++#++++#++++#",
    "##############",
};

// Three overlapping sheets: the front one is filled with highlight marks, the two behind it with
// body marks, which keeps them apart at this size.
constexpr GlyphArt kLayers = {
    "....##########",
    "....#oooooooo#",
    "..##########o#",
    "..#oooooooo#o#",
    "##########o###",
    "#++++++++#o#..",
    "#++++++++###..",
    "#++++++++#....",
    "##########....",
};

// The frame has a mark in every second cell, so it reads as dashed, and the arrow covers its left
// side.
constexpr GlyphArt kPointer = {
    "#....#.#.#.#.#",
    "##............",
    "#+#..........#",
    "#oo#..........",
    "#ooo#........#",
    "#oooo#........",
    "#oo###.......#",
    "#.#o#.........",
    "...##.#.#.#.#.",
};

// The two '.' in the middle row are background, so the hub shows as a hole.
constexpr GlyphArt kGear = {
    ".....####.....",
    "...#.#oo#.#...",
    "..#o#oooo#o#..",
    "...#oo##oo#...",
    ".###o#..#o###.",
    "...#oo##oo#...",
    "..#o#oooo#o#..",
    "...#.#oo#.#...",
    ".....####.....",
};

constexpr GlyphArt kTriangle = {
    "......##......",
    ".....#++#.....",
    ".....#+o#.....",
    "....#oooo#....",
    "....#oooo#....",
    "...#oooooo#...",
    "...#oooooo#...",
    "..#oooooooo#..",
    "..##########..",
};

}  // namespace

// Matching is case-sensitive: 'C' and 'O' both give the circle, while 'c', a digit or an unlisted
// capital such as 'F' gives the triangle. A new family needs its own case here, or its codes fall
// to the triangle.
const GlyphArt& FamilyGlyphOf(char firstCharacter) {
  switch (firstCharacter) {
    case 'D': return kDimension;
    case 'L': return kLine;
    case 'C': case 'O': return kCircle;
    case 'R': case 'B': return kRectangle;
    case 'T': return kText;
    case 'E': return kPencil;
    case 'A': case 'I': return kPlus;
    case 'G': case 'K': return kTable;
    case 'M': case 'N': return kLayers;
    case 'S': return kPointer;
    case 'P': case 'Q': return kGear;
    default: return kTriangle;
  }
}

}  // namespace qlx::icons
