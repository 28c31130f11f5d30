/*
 * Damages the built candies atlas in many ways and checks that drawing from it ends in a message
 * that names the file, before much memory is spent. A sound file is read into its tables, copied,
 * changed, written to a temporary folder and drawn at a range of magnifications; an exception
 * becomes the text that the tests compare. The replaced allocation functions obey one shared
 * limit, which is in force while the sprites are drawn. Further tests draw the built atlases, bake
 * new ones, put odd files in an atlas's place and run a whole game on a damaged one.
 */
#include "platform/atlases.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <new>
#include <set>

#include <sys/wait.h>

#include "bake/outputs.h"
#include "headless/temporary_folder.h"
#include "platform/desktop.h"
#include "platform/folders.h"
#include "platform/hidden_window.h"
#include "platform/page_codec.h"
#include "runtime/ini_file.h"
#include "support/odd_files.h"
#include "support/playing.h"

namespace quibbins {
namespace {

/// The most that the program may ask for at once.
std::atomic<std::size_t> allowance = std::numeric_limits<std::size_t>::max();

}  // namespace
}  // namespace quibbins

// Every block that the program asks for comes from here, so that one which is too large fails a test instead
// of taking the machine's memory.
void* operator new(std::size_t size, const std::nothrow_t& /*unused*/) noexcept {
  // A size of 0 becomes 1, because malloc may answer 0 with null, and that would count as a
  // failure. A size beyond the allowance gives null without asking for memory at all.
  return size <= quibbins::allowance ? std::malloc(size == 0 ? 1 : size) : nullptr;
}
// Goes through the nothrow form, so that the limit is checked in one place. A refused size ends in
// std::bad_alloc, whose message does not have the wording that the tests expect for damage.
void* operator new(std::size_t size) {
  void* block = operator new(size, std::nothrow);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}
// The blocks come from malloc, so these forms of delete are replaced too and hand them back to
// free, which does not need the size.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t /*size*/) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t& /*unused*/) noexcept { std::free(block); }

namespace quibbins {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// Far more than any one block that the atlas needs, and far less than what its damage asked for unchecked.
constexpr std::size_t kMostAtOnce = 4 << 20;
constexpr std::string_view kAtlas = "candies";

/// Limits what the program may ask for at once, for as long as it lives.
class Allowance {
 public:
  explicit Allowance(std::size_t bytes) { allowance = bytes; }
  // A copy's destructor would lift the limit while the first object is still meant to keep it.
  Allowance(const Allowance&) = delete;
  // Lifts the limit altogether rather than going back to an earlier one, so the lives of two of
  // these must not overlap.
  ~Allowance() { allowance = std::numeric_limits<std::size_t>::max(); }
};

/// An atlas file in the parts that a test damages.
struct AtlasFile {
  atlas::Header header;
  std::vector<atlas::Entry> entries{};
  std::vector<atlas::Piece> pieces{};
  std::vector<atlas::Page> pages{};
  std::string pictures{};               ///< All that follows the tables.
  std::size_t cut = std::string::npos;  ///< Where the file stops short.

  template <class Record>
  static std::vector<Record> take(std::string_view& bytes, std::size_t count) {
    // The bytes are copied rather than pointed at, so the records are aligned wherever they lie in
    // the file. The view must hold at least count records; afterwards it starts behind them, ready
    // for the next table.
    std::vector<Record> records(count);
    std::memcpy(records.data(), bytes.data(), count * sizeof(Record));
    bytes.remove_prefix(count * sizeof(Record));
    return records;
  }

  static AtlasFile read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string whole(std::istreambuf_iterator<char>(file), {});
    std::string_view bytes = whole;
    // The header comes first because its counts tell how long each table is. The tables follow in
    // file order, because each call starts where the one before stopped.
    AtlasFile read{take<atlas::Header>(bytes, 1).front()};
    read.entries = take<atlas::Entry>(bytes, read.header.sprites);
    read.pieces = take<atlas::Piece>(bytes, read.header.pieces);
    read.pages = take<atlas::Page>(bytes, read.header.pages);
    read.pictures = bytes;
    return read;
  }

  template <class Record>
  static void put(std::string& bytes, const std::vector<Record>& records) {
    bytes.append(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(Record));
  }

  void write(const std::filesystem::path& path) const {
    // The parts are written as they stand, and the header is not made to agree, since a mismatch
    // may be the very damage. The cut is applied to the whole, so it counts from the start of the
    // file, and npos cuts nothing.
    std::string bytes;
    put<atlas::Header>(bytes, {header});
    put(bytes, entries);
    put(bytes, pieces);
    put(bytes, pages);
    bytes += pictures;
    create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes.substr(0, cut);
  }

  /// Stores a page's texels anew, after all the others.
  void restore(std::size_t page, const std::string& texels) {
    // The new bytes go to the end and the old ones stay, unused, so no other page's offset
    // changes. The offset is taken before the size grows: in a file of 1000 bytes, texels of 200
    // start at 1000 and the file then ends at 1200. The header's size must be right on entry.
    pages[page].offset = header.file_size;
    pages[page].size = static_cast<std::uint32_t>(texels.size());
    pictures += texels;
    header.file_size += pages[page].size;
  }

  /// Puts a piece first among the first sprite's, the tables and the offsets agreeing.
  void add_first_piece(const atlas::Piece& piece) {
    // The piece may be an element of this same vector, as when the first piece is doubled; insert
    // copes with that.
    pieces.insert(pieces.begin(), piece);
    ++header.pieces;
    ++entries.front().pieces;
    // The pieces of every later sprite have moved on by one place, so a first piece of 8 becomes
    // 9. The first sprite's own pieces are taken to start at 0.
    for (atlas::Entry& entry : std::span(entries).subspan(1)) ++entry.first_piece;
    header.file_size += sizeof(atlas::Piece);
    for (atlas::Page& page : pages) page.offset += sizeof(atlas::Piece);
  }

  /// Where a page's texels start in the pictures.
  std::size_t start(std::size_t page) const {
    // The file's size less that of the pictures is the length of the header and the tables: with
    // 1000 and 900, a page at offset 150 starts at 50 here. This holds only while header.file_size
    // is right, so a damage must not change that beforehand.
    return pages[page].offset - (header.file_size - pictures.size());
  }
  std::string texels(std::size_t page) const { return pictures.substr(start(page), pages[page].size); }
  char& texel_byte(std::size_t page, std::size_t at) { return pictures[start(page) + at]; }
};

/// The box of the sprite of an atlas's entry.
const Box& box_of(const atlas::Entry& entry, std::string_view atlas = kAtlas) {
  // The name is read up to its null. The entry has to name a sprite of that atlas, because what
  // the search finds is dereferenced straight away.
  const std::string_view name(entry.name.data());
  return std::ranges::find_if(
             all_sprites(),
             [&](const SpriteInfo& sprite) { return sprite.atlas == atlas && sprite.name == name; })
      ->box;
}

/// Loads every page that each sprite of the atlas can draw, at each density, as the renderer does.
void draw_every_piece(SDL_Renderer* renderer, const std::filesystem::path& assets,
                      std::string_view atlas = kAtlas) {
  // Made before the limit is set, so that it is frame() and load() below that are held to it.
  Atlases atlases(renderer, assets);
  const Allowance allowance(kMostAtOnce);
  for (std::size_t i = 0; i < all_sprites().size(); ++i) {
    if (all_sprites()[i].atlas != atlas) continue;
    const auto sprite = static_cast<Sprite>(i);
    for (int frame = 0; frame < info(sprite).frames; ++frame) {
      // From 0.3 on each step is twice the last, as neighbouring densities of a frame are, so that
      // none between the two ends is passed over.
      for (const double magnification : {0.0, 0.3, 0.6, 1.2, 2.4, 4.8, 9.6}) {
        const Atlases::Frame form = atlases.frame(sprite, frame, magnification);
        for (const atlas::Piece& piece : form.pieces) atlases.load(form.pages[piece.page]);
      }
    }
  }
}

/// What goes wrong when the atlas's sprites are drawn from the atlas in that folder: nothing, or a message.
std::string trouble_drawing(SDL_Renderer* renderer, const std::filesystem::path& assets,
                            std::string_view atlas = kAtlas) {
  try {
    // Any std::exception counts as trouble, a refused allocation included, so an empty answer
    // means that nothing of the kind was thrown for any frame or page.
    draw_every_piece(renderer, assets, atlas);
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

/// What goes wrong when the atlas's sprites are drawn from that file.
std::string trouble_drawing(SDL_Renderer* renderer, const AtlasFile& file, std::string_view atlas = kAtlas) {
  const TemporaryFolder assets;
  file.write(atlas_file(assets.path(), atlas));
  return trouble_drawing(renderer, assets.path(), atlas);
}

constexpr float kInfinite = std::numeric_limits<float>::infinity();
constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();
// The top bit of 32. Set in a count it leaves the low bits as they were, and in a 32-bit product
// with an even record size it drops out: 2147483648 times 2 is 4294967296, which wraps to 0. A
// check that multiplied in 32 bits would then see the sound count.
constexpr std::uint32_t kHuge = 0x8000'0000;

struct Damage {
  std::string_view what;
  std::function<void(AtlasFile&)> damage;
};

// Each change is made to a fresh copy of the sound file. Several also make other fields agree with
// it, so that a simpler check does not find the damage first.
const Damage kDamages[] = {
    // The header: each count shifts the tables after it.
    {"a sprite more", [](AtlasFile& f) { ++f.header.sprites; }},
    {"a sprite fewer", [](AtlasFile& f) { --f.header.sprites; }},
    {"sprites beyond the file", [](AtlasFile& f) { f.header.sprites |= kHuge; }},
    {"eight pieces fewer", [](AtlasFile& f) { f.header.pieces -= 8; }},
    {"1024 pieces more", [](AtlasFile& f) { f.header.pieces += 1024; }},
    {"pieces beyond the file", [](AtlasFile& f) { f.header.pieces |= kHuge; }},
    {"a page more", [](AtlasFile& f) { ++f.header.pages; }},
    {"a page fewer", [](AtlasFile& f) { --f.header.pages; }},
    {"pages beyond the file", [](AtlasFile& f) { f.header.pages |= kHuge; }},
    {"the file's size one larger", [](AtlasFile& f) { ++f.header.file_size; }},
    {"the file's size huge", [](AtlasFile& f) { f.header.file_size |= kHuge; }},
    // The file stops short.
    {"within the header", [](AtlasFile& f) { f.cut = 10; }},
    {"within the tables", [](AtlasFile& f) { f.cut = f.header.file_size - f.pictures.size() - 1; }},
    {"by one byte", [](AtlasFile& f) { f.cut = f.header.file_size - 1; }},
    {"by one byte that the header knows of",
     [](AtlasFile& f) {
       // The header agrees with the shorter file, so comparing those two finds nothing; what is
       // wrong is that page bytes now reach past the end.
       f.pictures.pop_back();
       --f.header.file_size;
     }},
    // The entries.
    {"a sprite's first piece past the end",
     [](AtlasFile& f) { f.entries.front().first_piece = f.header.pieces; }},
    {"a sprite's pieces past the end", [](AtlasFile& f) { ++f.entries.back().pieces; }},
    {"a sprite's first piece moved on", [](AtlasFile& f) { f.entries[1].first_piece += 8; }},
    {"a sprite's pieces round the 32 bits",
     [](AtlasFile& f) {
       // In 32 bits 4294967295 + 2 wraps to 1, which would pass for an end well within the pieces.
       f.entries.front().first_piece = std::numeric_limits<std::uint32_t>::max();
       f.entries.front().pieces = 2;
     }},
    {"a name without its end", [](AtlasFile& f) { std::ranges::fill(f.entries.front().name, 'x'); }},
    {"a name changed", [](AtlasFile& f) { f.entries.back().name[0] ^= 1; }},
    {"a sprite's frames out of order", [](AtlasFile& f) { f.pieces.front().frame = 1; }},
    {"a density that is not half the one before",
     [](AtlasFile& f) { f.pieces[f.entries.front().first_piece + 1].density *= 0.75F; }},
    // The pieces.
    {"a piece on a page past the end", [](AtlasFile& f) { f.pieces.front().page = f.header.pages; }},
    {"a piece beyond its page's right",
     [](AtlasFile& f) { f.pieces.front().u = f.pages[f.pieces.front().page].width; }},
    {"a piece beyond its page's bottom", [](AtlasFile& f) { f.pieces.front().height |= 0x8000; }},
    {"a density of 0", [](AtlasFile& f) { f.pieces.front().density = 0; }},
    {"a negative density", [](AtlasFile& f) { f.pieces.front().density *= -1; }},
    {"an infinite density", [](AtlasFile& f) { f.pieces.front().density = kInfinite; }},
    {"a density that is no number", [](AtlasFile& f) { f.pieces.front().density = kNotANumber; }},
    {"a tiny density", [](AtlasFile& f) { f.pieces.front().density = 1e-30F; }},
    {"a piece infinitely far left", [](AtlasFile& f) { f.pieces.back().left = -kInfinite; }},
    {"a piece's top that is no number", [](AtlasFile& f) { f.pieces.back().top = kNotANumber; }},
    {"a piece far below", [](AtlasFile& f) { f.pieces.back().top = 1e30F; }},
    // The pages.
    {"a page in the header", [](AtlasFile& f) { f.pages.front().offset = 0; }},
    {"a page in the tables", [](AtlasFile& f) { f.pages.front().offset -= 100; }},
    {"a page past the end", [](AtlasFile& f) { f.pages.back().offset = f.header.file_size; }},
    {"a page that runs past the end", [](AtlasFile& f) { ++f.pages.back().size; }},
    {"a page of 4 GiB",
     [](AtlasFile& f) { f.pages.back().size = std::numeric_limits<std::uint32_t>::max(); }},
    {"a page with no width", [](AtlasFile& f) { f.pages.front().width = 0; }},
    {"a page with no height", [](AtlasFile& f) { f.pages.back().height = 0; }},
    {"a page wider than any", [](AtlasFile& f) { f.pages.front().width |= 0x8000; }},
    {"a page taller than any", [](AtlasFile& f) { f.pages.back().height = atlas::kLargestPageSide + 1; }},
    {"a page a texel wider", [](AtlasFile& f) { ++f.pages.front().width; }},
    // The texels.
    {"a page's bytes that end early", [](AtlasFile& f) { --f.pages.front().size; }},
    {"a page's bytes with one of the next", [](AtlasFile& f) { ++f.pages.front().size; }},
    {"texels that are no Zstandard", [](AtlasFile& f) { f.texel_byte(0, 0) ^= 8; }},
    {"texels of another length", [](AtlasFile& f) { f.texel_byte(0, 5) ^= 8; }},
    {"texels changed", [](AtlasFile& f) { f.texel_byte(0, f.pages.front().size / 2) ^= 8; }},
    {"texels whose checksum is changed",
     [](AtlasFile& f) { f.texel_byte(0, f.pages.front().size - 1) ^= 8; }},
    // What a page costs is bound by its width and height, and those by its pieces.
    {"a page's bytes grown by 8 MiB, the header and the page agreeing",
     [](AtlasFile& f) {
       // Eight MiB is twice what may be asked for at once, so an attempt to read the whole page
       // before questioning its size would be refused.
       f.restore(f.pages.size() - 1, f.texels(f.pages.size() - 1) + std::string(8 << 20, 0));
     }},
    {"a page of one colour a texel beyond its pieces",
     [](AtlasFile& f) {
       // The new texels fill the larger page exactly, so their length is in order and it is the
       // extent of the pieces that shows the page to be too large.
       atlas::Page& page = f.pages.front();
       ++page.width;
       ++page.height;
       f.restore(0, atlas::encode(std::vector<atlas::Rgba>(std::size_t{page.width} * page.height)));
     }},
    // What is drawn is bound by the sprite's box, and by the density that the window needs.
    {"a piece two texels left of its sprite's box",
     [](AtlasFile& f) {
       // A density is texels per unit of the box, so dividing by it turns texels into units: at a
       // density of 4, two texels are 0.5.
       atlas::Piece& piece = f.pieces.front();
       piece.left = static_cast<float>(box_of(f.entries.front()).left - 2 / piece.density);
     }},
    {"a piece that reaches two texels below its sprite's box",
     [](AtlasFile& f) {
       // With a height of 100, a density of 2 and a bottom of 50, the top becomes 50 - 49 = 1 and
       // the piece ends at 1 + 50 = 51, which is one unit, or two texels, too low.
       atlas::Piece& piece = f.pieces.back();
       piece.top = static_cast<float>(box_of(f.entries.back()).bottom - (piece.height - 2) / piece.density);
     }},
    {"a sprite's pieces in a frame that it does not have",
     [](AtlasFile& f) {
       // All of the sprite's pieces move together, so their frames are still in order and what is
       // broken is the number of frames that the sprite has.
       const atlas::Entry& last = f.entries.back();
       for (std::uint32_t i = 0; i < last.pieces; ++i) f.pieces[last.first_piece + i].frame = 1;
     }},
    {"a sprite's pieces each twice as fine",
     [](AtlasFile& f) {
       // Doubling all of them keeps each density half the one before, so that rule does not find
       // this. The index can start at 0 because the first sprite's pieces do.
       for (std::uint32_t i = 0; i < f.entries.front().pieces; ++i) f.pieces[i].density *= 2;
     }},
    {"a frame's piece twice at one density", [](AtlasFile& f) { f.add_first_piece(f.pieces.front()); }},
    {"a small piece on a page that holds a large one",
     [](AtlasFile& f) {
       // This relies on the atlas having a page larger than the usual side.
       const auto large = std::ranges::find_if(f.pages, [](const atlas::Page& page) {
         return std::max(page.width, page.height) > atlas::kPageSide;
       });
       f.pieces.back().page = static_cast<std::uint16_t>(large - f.pages.begin());
       // At the gutter the piece lies within the page, so its bounds are in order and the sharing
       // of the page is what is wrong.
       f.pieces.back().u = f.pieces.back().v = atlas::kGutter;
     }},
};

TEST(Atlases, EachDamageIsFoundBeforeItCostsMemoryOrReadsAnythingElse) {
  // SDL reads the driver's name when video starts, so this must come before the window is made.
  // The dummy driver needs no display.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  HiddenWindow window(9, 16);
  const AtlasFile sound = AtlasFile::read(atlas_file(find_assets(), kAtlas));
  // If the undamaged file gave trouble too, the messages below would prove nothing about the
  // damages.
  ASSERT_EQ(trouble_drawing(window.renderer().sdl(), sound), "");
  for (const auto& [what, damage] : kDamages) {
    AtlasFile damaged = sound;
    damage(damaged);
    const std::string trouble = trouble_drawing(window.renderer().sdl(), damaged);
    EXPECT_THAT(trouble, StartsWith("an asset is damaged: ")) << what;
    EXPECT_THAT(trouble, HasSubstr(std::string(kAtlas) + ".atlas")) << what;
  }
}

TEST(Atlases, EveryOneThatIsBakedOpensAndDrawsEachPieceAtEachDensity) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  HiddenWindow window(9, 16);
  std::set<std::string_view> atlases;
  for (const SpriteInfo& sprite : all_sprites().subspan(1)) atlases.insert(sprite.atlas);
  for (const std::string_view atlas : atlases) {
    EXPECT_EQ(trouble_drawing(window.renderer().sdl(), find_assets(), atlas), "") << atlas;
  }
}

TEST(Atlases, PiecesThatCoverMoreThanTheirFramesBoxAreDamagedHoweverFewTheyAre) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  HiddenWindow window(9, 16);
  // The map's tiles, each grown to the largest piece at one point, alone on a page of one colour.
  AtlasFile map = AtlasFile::read(atlas_file(find_assets(), "map"));
  // The loop below gives piece i the page i, so there must be as many of the one as of the other.
  ASSERT_EQ(map.pages.size(), map.pieces.size());
  const Box& box = box_of(map.entries.front(), "map");
  // One colour packs small, so the file stays short although every page in it is as large as a
  // page may be.
  const std::string page = atlas::encode(
      std::vector<atlas::Rgba>(atlas::kLargestPageSide * atlas::kLargestPageSide, {90, 160, 70, 255}));
  for (std::size_t i = 0; i < map.pieces.size(); ++i) {
    atlas::Piece& piece = map.pieces[i];
    piece.left = static_cast<float>(box.left);
    // This puts the piece's bottom edge on that of the box, as top plus kLargestPiece / density
    // comes to box.bottom. With the left edges together as well, all the pieces lie over the box's
    // bottom left corner.
    piece.top = static_cast<float>(box.bottom - atlas::kLargestPiece / piece.density);
    piece.u = piece.v = atlas::kGutter;
    piece.width = piece.height = atlas::kLargestPiece;
    piece.page = static_cast<std::uint16_t>(i);
    map.pages[i].width = map.pages[i].height = atlas::kLargestPageSide;
    map.restore(i, page);
  }
  const std::string trouble = trouble_drawing(window.renderer().sdl(), map, "map");
  EXPECT_THAT(trouble, StartsWith("an asset is damaged: "));
  EXPECT_THAT(trouble, HasSubstr("map.atlas"));
}

TEST(Atlases, AnOddFileAsAnAtlasIsDamagedAndHoldsNothingUp) {
  // The first sprite of the atlas; its place in the table is its value as a Sprite.
  const auto sprite = static_cast<Sprite>(
      std::ranges::find(all_sprites(), kAtlas, [](const SpriteInfo& info) { return info.atlas; }) -
      all_sprites().begin());
  const TemporaryFolder folder;
  // The child takes the risk of being held up. A failed expectation in it would not reach the
  // parent, so it prints what went wrong and answers through its exit code.
  if (fork() == 0) {
    alarm(10);  // A FIFO would hold the game up for good.
    bool all_damaged = true;
    int cases = 0;
    for (const OddFile& odd : kOddFiles) {
      // Each case has folders of its own, so what one odd file leaves behind cannot affect the
      // next.
      const auto assets = folder.path() / std::to_string(++cases);
      const auto elsewhere = assets / "elsewhere";
      create_directories(elsewhere);
      create_directories(atlas_file(assets, kAtlas).parent_path());
      odd.make(atlas_file(assets, kAtlas), elsewhere);
      std::string trouble;
      try {
        // There is no renderer here, so the damage has to be found before one is needed.
        Atlases(nullptr, assets).frame(sprite, 0, 1);
      } catch (const std::exception& error) {
        trouble = error.what();
      }
      const bool damaged = trouble == "an asset is damaged: " + atlas_file(assets, kAtlas).string();
      if (!damaged) std::cerr << odd.what << ": " << trouble << '\n';
      all_damaged &= damaged && left_alone(elsewhere);
    }
    // This skips destructors and exit handlers, which leaves the folder and the rest of the test
    // run to the parent.
    _exit(all_damaged ? 0 : 1);
  }
  // Stays -1 if there was no child to wait for. A child ended by the alarm gives a status other
  // than 0 too, so both fail the test.
  int status = -1;
  wait(&status);
  EXPECT_EQ(status, 0);
}

TEST(Atlases, ASpriteWithoutPiecesDrawsNothingAlsoAsAParticle) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  AtlasFile atlas = AtlasFile::read(atlas_file(find_assets(), kAtlas));
  // The sprites keep their names, because a changed name or a sprite fewer would be damage in
  // itself.
  for (atlas::Entry& entry : atlas.entries) entry = {entry.name, 0, 0};
  atlas.pieces.clear();
  atlas.pages.clear();
  atlas.pictures.clear();
  // Without pieces and pages the file ends after the entries, and the header has to give that size
  // or the file would count as damaged.
  atlas.header = {
      atlas.header.sprites, 0, 0,
      static_cast<std::uint32_t>(sizeof(atlas::Header) + atlas.entries.size() * sizeof(atlas::Entry))};
  const TemporaryFolder assets;
  atlas.write(atlas_file(assets.path(), kAtlas));

  const Video video(Video::Target::memory);
  const Owned<SDL_Window, SDL_DestroyWindow> window(SDL_CreateWindow("", 0, 0, 9, 16, SDL_WINDOW_HIDDEN));
  Renderer renderer(window.get(), assets.path());
  EXPECT_EQ(trouble_drawing(renderer.sdl(), atlas), "");
  Canvas canvas;
  canvas.sprite(Sprite::citroen, kScreenCentre);
  canvas.add_particles(Sprite::citroen, 1).front() = {540, 960, 1, {255, 255, 255}, 255};
  renderer.clear();
  // Nothing is compared after this: the test passes if drawing the sprite and its particle throws
  // nothing.
  renderer.draw(canvas);
}

TEST(Atlases, TheBakeRefusesWhatTheGameWouldAndTheGameDrawsWhatTheBakeWrites) {
  using Paint = std::function<void(cairo_t*, const Box&)>;
  const Paint disc = [](cairo_t* cairo, const Box& box) {
    cairo_arc(cairo, (box.left + box.right) / 2, (box.top + box.bottom) / 2, box.width() / 2 - 2, 0,
              2 * M_PI);
    cairo_fill(cairo);
  };
  // A texel so faint that the halved picture has none, so that its frame stops short of the coarsest density.
  const Paint speck = [](cairo_t* cairo, const Box& box) {
    cairo_set_source_rgba(cairo, 1, 0, 0, 1.0 / 255);
    cairo_rectangle(cairo, box.left, box.top, 0.5, 0.5);
    cairo_fill(cairo);
  };
  struct Case {
    const char* what;
    Paint first;
    std::string refusal;
  };
  std::vector<const SpriteInfo*> sprites;
  for (const SpriteInfo& sprite : all_sprites()) {
    if (sprite.atlas == kAtlas) sprites.push_back(&sprite);
  }
  const Case cases[] = {
      {"discs", disc, ""},
      {"a faint speck first", speck,
       "quibbins-bake: " + std::string(sprites.front()->name) +
           ": a frame stops short of the coarsest density"},
  };
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  HiddenWindow window(9, 16);
  // A case ends in one of two ways: the bake refuses with the expected words, or it writes a file
  // that the game then draws without trouble.
  for (const auto& [what, first, refusal] : cases) {
    std::vector<bake::Drawing> drawings;
    for (const SpriteInfo* sprite : sprites) {
      const Box box = sprite->box;
      // Only the first sprite's picture differs between the cases, which is why the refusal is
      // expected to name that sprite.
      const Paint& paint = sprite == sprites.front() ? first : disc;
      drawings.push_back({std::string(sprite->name),
                          {static_cast<int>(box.left), static_cast<int>(box.top),
                           static_cast<int>(box.width()), static_cast<int>(box.height())},
                          sprite->frames,
                          2,
                          [=](cairo_t* cairo, int /*frame*/) { paint(cairo, box); }});
    }
    const TemporaryFolder assets;
    create_directories(atlas_file(assets.path(), kAtlas).parent_path());
    std::string refused;
    try {
      bake::write_atlas(drawings, atlas_file(assets.path(), kAtlas));
    } catch (const std::runtime_error& error) {
      refused = "quibbins-bake: " + std::string(error.what());
    }
    EXPECT_EQ(refused, refusal) << what;
    if (refused.empty()) {
      EXPECT_EQ(trouble_drawing(window.renderer().sdl(), assets.path()), "") << what;
    }
  }
}

/// Refuses to write while it is told to, as a full disk does.
struct FullDisk final : Storage {
  std::string text;
  bool full = false;

  std::optional<std::string> read() override { return text; }
  // A refused write leaves the text as it was and returns false, so the caller can know that its
  // change is still unsaved.
  bool write(std::string_view contents, Old /*old*/) override {
    if (!full) text = contents;
    return !full;
  }
};

TEST(Atlases, ADamagedOneEndsTheGameWithItsMessageWhenItWouldShowButWritesWhatWasUnsavedFirst) {
  const TemporaryFolder data;
  const TemporaryFolder assets;
  // Keeps the run out of the user's own data folder.
  setenv("XDG_DATA_HOME", data.path().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Everything but the candies atlas is linked from the built assets. The art folder cannot be a
  // single link, because one file in it is replaced and that must not touch the built one.
  for (const auto& built : std::filesystem::directory_iterator(find_assets())) {
    if (built.path().filename() == "art") continue;
    create_directory_symlink(canonical(built.path()), assets.path() / built.path().filename());
  }
  for (const auto& built : std::filesystem::directory_iterator(find_assets() / "art")) {
    if (built.path() == atlas_file(find_assets(), kAtlas)) continue;
    create_directories(assets.path() / "art");
    create_symlink(built.path(), assets.path() / "art" / built.path().filename());
  }
  AtlasFile damaged = AtlasFile::read(atlas_file(find_assets(), kAtlas));
  damaged.header.pieces += 1024;
  damaged.write(atlas_file(assets.path(), kAtlas));

  // Made outside the try block below, so the damage must not show before run().
  Desktop desktop(assets.path(), "");
  FullDisk disk;
  Services services = desktop.services();
  // The services are the desktop's except for the storage, which the test can fill up and read
  // back.
  Game game({services.device, services.clock, services.audio, disk, services.http, services.pictures,
             services.prompts, services.browser, services.social, services.ads},
            Player::example_settings(), QUIBBINS_SOURCE_ASSETS, 1);
  game.enter(room_of_level(1));
  // The save meets a full disk, so the 7 stays unsaved; then there is room again. The test itself
  // asks for no further save, so writing it is left to what happens in run().
  disk.full = true;
  SavedNumber& candy = game.global.totalcandy;
  candy += 7;
  game.save_file.save({&candy});
  disk.full = false;

  try {
    desktop.run(game);
    // Reached only if run() returns, which would mean that the damage went unnoticed.
    ADD_FAILURE() << "the game ran on";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(error.what(), "an asset is damaged: " + atlas_file(assets.path(), kAtlas).string());
  }
  EXPECT_FALSE(game.running());
  EXPECT_EQ(IniFile(disk).read(candy.section, candy.key), 7);
}

}  // namespace
}  // namespace quibbins
