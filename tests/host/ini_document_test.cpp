#include "foundation/ini_document.h"

#include <gtest/gtest.h>

using namespace qlx;

namespace {

// Lines may end in LF or CR LF and the last may lack one; the text comes back in CR LF.
TEST(IniDocument, ParsesAnyLineEnd) {
  const IniDocument document = IniDocument::Parse("[s]\nk=1\r\nlast=2");
  EXPECT_EQ(document.Value("s", "last"), "2");
  EXPECT_EQ(document.Text(), "[s]\r\nk=1\r\nlast=2\r\n");
}

// An edit changes its own line only; a new entry goes before the blank lines that end
// its section; setting the value a key already has changes nothing.
TEST(IniDocument, EditsKeepOtherLines) {
  IniDocument document = IniDocument::Parse("; head\r\n[s]\r\n  k =  old ; tail\r\n\r\n[t]\r\nx=1\r\n");
  EXPECT_FALSE(document.SetValue("S", "K", "old ; tail"));
  EXPECT_TRUE(document.SetValue("s", "k", "new"));
  EXPECT_TRUE(document.SetValue("s", "added", "2"));
  EXPECT_EQ(document.Text(), "; head\r\n[s]\r\nk=new\r\nadded=2\r\n\r\n[t]\r\nx=1\r\n");
}

// With two sections of one name, reads and value writes use the first; key deletion
// goes on to the later one; section deletion removes the first only.
TEST(IniDocument, DuplicateSections) {
  IniDocument document = IniDocument::Parse("[s]\r\na=1\r\n[S]\r\nb=2\r\n");
  EXPECT_EQ(document.Value("s", "b"), std::nullopt);
  EXPECT_TRUE(document.SetValue("s", "b", "3"));
  EXPECT_EQ(document.Text(), "[s]\r\na=1\r\nb=3\r\n[S]\r\nb=2\r\n");
  EXPECT_TRUE(document.RemoveKey("s", "a"));
  EXPECT_TRUE(document.RemoveKey("s", "b"));
  EXPECT_TRUE(document.RemoveKey("s", "b"));
  EXPECT_FALSE(document.RemoveKey("s", "b"));
  EXPECT_TRUE(document.RemoveSection("s"));
  EXPECT_EQ(document.Text(), "[S]\r\n");
}

// Replacing a section empties every section of the name, fills the first and skips
// lines without '='; a missing section is added at the end only when there is
// something to put in it.
TEST(IniDocument, ReplaceSection) {
  IniDocument document = IniDocument::Parse("[s]\r\nold=1\r\n;note\r\n[t]\r\n[s]\r\nlater=2\r\n");
  EXPECT_TRUE(document.ReplaceSection("s", {"a=1", "junk", "", "b = 2"}));
  EXPECT_EQ(document.Text(), "[s]\r\na=1\r\nb=2\r\n[t]\r\n[s]\r\n");
  EXPECT_FALSE(document.ReplaceSection("new", {"junk"}));
  EXPECT_TRUE(document.ReplaceSection("new", {"k=v"}));
  EXPECT_EQ(document.Text(), "[s]\r\na=1\r\nb=2\r\n[t]\r\n[s]\r\n\r\n[new]\r\nk=v\r\n");
}

// Section lines leave out comments and keep bare keys.
TEST(IniDocument, SectionLines) {
  const IniDocument document = IniDocument::Parse("[s]\r\n;c=1\r\na = 1\r\n\r\nbare\r\n[t]\r\n");
  EXPECT_EQ(document.SectionLines("s"), (std::vector<std::string>{"a=1", "bare"}));
  EXPECT_TRUE(document.SectionLines("t").empty());
}

}  // namespace
