/*
 * Parses small board texts with parse_level and checks both outcomes: a Level whose pieces,
 * tutorial and solution match the text, or a LevelError whose message is compared word for word.
 * file_with supplies the surrounding lines, so a test writes just the row it is about and what
 * follows the board.
 */
#include "board/level_file.h"

#include "support/playing.h"

namespace quibbins {
namespace {

/// A file whose third line is `row`.
std::string file_with(const std::string& row, const std::string& after = "") {
  std::string text = "# A test.\n\n" + row + "\n";
  for (int rest = 1; rest < kRows; ++rest) text += ".. .. .. .. .. .. .. ..\n";
  return text + after;
}

TEST(LevelFile, HoldsItsPiecesItsTutorialAndItsSolution) {
  const Level level = parse_level(
      file_with("C1G2 A1 T1 T1 B2 == %% || # remark", "tutorial 4\nsolution 1:RD\nsolution 1:U"), "");
  // C1 and G2 share the first cell but are two pieces, so eight cells give nine.
  ASSERT_EQ(level.pieces.size(), 9U);
  EXPECT_EQ(level.pieces[1].kind, PieceKind::cage);
  EXPECT_EQ(level.pieces[1].number, 2);
  EXPECT_EQ(level.pieces[8].cell, (Cell{7, 0}));
  EXPECT_EQ(level.tutorial, 4);
  ASSERT_EQ(level.solution.size(), 2U);
  EXPECT_EQ(level.solution[0].moves, "RD");
}

TEST(LevelFile, IsRefusedWithItsNameTheLineAndTheReason) {
  const std::string good = "C1 A1 .. .. .. .. .. ..";
  const std::pair<std::string, const char*> cases[] = {
      {"", "7.txt:1: the board has 0 rows, not 10"},
      {file_with(good, good), "7.txt:13: the board has more than 10 rows"},
      {file_with("C1 A1"), "7.txt:3: the row has 2 cells, not 8"},
      {file_with("C7 A1 .. .. .. .. .. .."), "7.txt:3: unknown cell \"C7\""},
      {file_with("C2 A2 .. .. .. .. .. .."), "7.txt:3: there is a gap in the candies' numbers before 2"},
      {file_with("C1 .. .. .. .. .. .. .."), "7.txt:3: candy 1 has no animal"},
      {file_with("C1 A1 A2 .. .. .. .. .."), "7.txt:3: animal 2 has no candy"},
      {file_with("C1 A1 C1 .. .. .. .. .."), "7.txt:3: candy 1 stands more than once"},
      {file_with("C1 A1 T3 .. .. .. .. .."), "7.txt:3: tunnel 3 has a lone mouth"},
      {file_with(good, "tutorial 5"), "7.txt:13: the tutorials are 1 to 4"},
      {file_with(good, "solution 1:RX"), "7.txt:13: \"1:RX\" is not a drag"}};
  for (const auto& [text, refusal] : cases) {
    // Before C++20 a lambda cannot capture the structured binding `text` itself, hence the
    // init-capture.
    EXPECT_THAT([&source = text] { parse_level(source, "7.txt"); },
                testing::ThrowsMessage<LevelError>(testing::StrEq(refusal)));
  }
}

}  // namespace
}  // namespace quibbins
