/*
 * Flattens a picture and the files it links to into one SVG document, by scanning the text for
 * tags rather than parsing XML. The expander copies a file into a group, rewriting the attributes
 * of each opening tag; a link met on the way makes it copy the linked file first, in the same
 * manner. The finished groups gather in the definitions, and a single use element shows the top
 * one. Text between tags is copied untouched, so only attributes take part in recolouring and
 * linking.
 */
#include "svg_template.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>

namespace quibbins::bake {
namespace {

constexpr auto kNowhere = std::string::npos;
constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kEachFrame = "data-each-";

struct Tag {
  std::string name;
  // Sorted by key, so the order in the file is lost, and a repeated key keeps its last value.
  Attributes attributes;
  bool empty = false;  ///< It closes itself.

  // Values go out exactly as they were read, so entities in them need no escaping.
  std::string text() const {
    std::string text = "<" + name;
    for (const auto& [key, value] : attributes) {
      text.append(" ").append(key).append("=\"").append(value) += '"';
    }
    return text + (empty ? "/>" : ">");
  }
};

/// Reads an opening tag, given without its angle brackets.
Tag parse_tag(std::string_view text) {
  std::size_t at = text.find_first_of(" \t\r\n/");
  Tag tag{std::string(text.substr(0, at)), {}, text.ends_with('/')};
  // In "use href="#a" x="3"" the first round starts at 3, finds the equals sign at 8 and the
  // closing quote at 12, and so reads key "href" and value "#a"; the next starts at 13. Values
  // must be in double quotes, directly after the equals sign.
  for (std::size_t equals = 0; (equals = text.find("=\"", at)) != kNowhere;) {
    const std::size_t key = text.find_first_not_of(kBlanks, at);
    const std::size_t end = text.find('"', equals + 2);
    if (end == kNowhere) throw std::runtime_error("a quote is not closed in <" + std::string(text) + ">");
    tag.attributes[std::string(text.substr(key, equals - key))] = text.substr(equals + 2, end - equals - 2);
    at = end + 1;
  }
  return tag;
}

/// The document without its comments and declarations, each opening tag passed through `edit`.
std::string edit_tags(std::string_view svg, const std::function<void(Tag&)>& edit) {
  std::string result;
  for (std::size_t open = 0; (open = svg.find('<')) != kNowhere;) {
    result += svg.substr(0, open);
    svg.remove_prefix(open);
    // A comment may hold a ">" of its own, so its end is sought from "-->" on. If that is absent,
    // the search starts at npos and fails, which counts as a tag that is not closed.
    const std::size_t close = svg.starts_with("<!--") ? svg.find('>', svg.find("-->")) : svg.find('>');
    if (close == kNowhere) throw std::runtime_error("a tag is not closed");
    if (svg[1] == '/') {
      result += svg.substr(0, close + 1);
    } else if (svg[1] != '!' && svg[1] != '?') {
      Tag tag = parse_tag(svg.substr(1, close - 1));
      edit(tag);
      result += tag.text();
    }
    svg.remove_prefix(close + 1);
  }
  return result;
}

/// Whether a list such as "2 4-6" holds the frame.
bool lists_frame(std::string_view list, int frame) {
  return std::ranges::any_of(split(list), [frame](const std::string& range) {
    // A single number has the same front and back. For "2 4-6" and frame 5, the first range fails
    // and the second holds.
    const auto ends = split(range, "-");
    return std::stoi(ends.front()) <= frame && frame <= std::stoi(ends.back());
  });
}

/// Builds one document. Each borrowed file is copied once for each colour, under ids of its own.
class Expander {
 public:
  Expander(const Palette& palette, int frame, std::set<Path>& sources)
      : palette_(palette), frame_(frame), sources_(sources) {}

  std::string document(const Path& path, int colour) {
    // This must come first, because borrowing is what fills the definitions used below.
    const std::string picture = borrow(path, colour);
    const std::string box = read_root(path).at("viewBox");
    return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
           R"(preserveAspectRatio="none" viewBox=")" +
           box + R"("><defs>)" + definitions_ + R"(</defs><use href="#)" + picture + R"("/></svg>)";
  }

 private:
  /// A file that is being copied.
  struct Source {
    Path path;
    int colour;
    // The frame within this file, after wrapping round at its own number of frames.
    int frame;
    std::string prefix;  ///< The id of the whole picture, and the start of each id in it.
  };

  /// Copies a file into the definitions and returns its prefix.
  std::string borrow(const Path& path, int colour) {
    // The entry is made before the file is copied, so a link back to a file in progress finds its
    // prefix instead of recursing without end. Normalising the path lets two spellings of one file
    // share a copy. Prefixes run p0_, p1_ and so on.
    const auto [known, is_new] = prefixes_.try_emplace({path.lexically_normal(), colour},
                                                       "p" + std::to_string(prefixes_.size()) + "_");
    if (!is_new) return known->second;
    Source source{known->first.first, colour, frame_, known->second};
    sources_.insert(source.path);

    bool at_root = true;
    std::string copy = edit_tags(read_file(source.path), [&](Tag& tag) {
      const bool is_root = std::exchange(at_root, false);
      if (is_root && tag.attributes.contains("data-frames")) {
        // A file with 4 frames shows its frame 1 when the document is at frame 5. Borrowed files
        // start again from the document's frame, not from the borrower's wrapped one.
        source.frame %= std::stoi(tag.attributes["data-frames"]);
      }
      // Variants go first, as they can bring in values that still need recolouring and relinking,
      // such as one from data-each-href.
      choose_variant(tag.attributes, source);
      for (auto& [key, value] : tag.attributes) value = relink(key, recolour(value, colour), source);
      if (is_root) {
        tag.name = "g";
        // Replaces any id of the root, so that a link without a fragment reaches the whole
        // picture.
        tag.attributes["id"] = source.prefix;
      }
    });
    // The last "</svg" belongs to the root, which is a group by now and needs another closing tag.
    copy.erase(copy.rfind("</svg"));
    // Added only when complete: files borrowed meanwhile have already added theirs, so copies do
    // not end up inside one another.
    definitions_ += copy + "</g>";
    return source.prefix;
  }

  /// Applies the attributes that depend on the frame or the colour.
  void choose_variant(Attributes& attributes, const Source& source) const {
    bool shown = true;
    // Walks over a copy, because the loop adds and erases attributes.
    for (const auto& [key, value] : Attributes(attributes)) {
      if (key == "data-frame") shown &= lists_frame(value, source.frame);
      if (key == "data-colour") shown &= std::ranges::count(split(value), palette_[source.colour][0]) > 0;
      if (key.starts_with(kEachFrame)) {
        const auto values = split(value, ";");
        if (values.empty()) throw std::runtime_error(key + " is empty");
        // With data-each-fill="red;blue", frame 3 picks index 1 and sets fill to blue, replacing a
        // plain fill.
        attributes[key.substr(kEachFrame.size())] = values[source.frame % values.size()];
      }
      if (key.starts_with("data-")) attributes.erase(key);
    }
    // The element is hidden rather than removed, so its closing tag still has a partner.
    if (!shown) attributes["display"] = "none";
  }

  std::string recolour(std::string value, int colour) const {
    // Pictures are drawn in the first row's shades, and each is swapped for the one in the same
    // column of the wanted row. Column 0 is the name, so it is skipped. Each row needs at least as
    // many columns as the first.
    for (std::size_t shade = 1; shade < palette_[0].size(); ++shade) {
      const std::string& red = palette_[0][shade];
      if (const auto at = value.find(red); at != kNowhere) {
        value.replace(at, red.size(), palette_[colour][shade]);
      }
    }
    return value;
  }

  /// Points an attribute's ids and links at the copies.
  std::string relink(const std::string& key, std::string value, const Source& source) {
    if (key == "id") return source.prefix + value;
    if (key.ends_with("href")) return resolve(value, source);
    for (std::size_t at = 0; (at = value.find("url(", at)) != kNowhere;) {
      at += std::string_view("url(").size();
      const std::size_t length = value.find(')', at) - at;
      // The search goes on from inside the new link, past its "url(", so it is not resolved twice.
      value.replace(at, length, resolve(value.substr(at, length), source));
    }
    return value;
  }

  /// Turns "file.svg?colour#id", any part of which may be missing, into a link within the document.
  std::string resolve(const std::string& link, const Source& source) {
    // "hat.svg?blue#brim" has its hash at 12 and its query at 7, giving the file hat.svg, the
    // colour blue and a link such as "#p1_brim". Missing marks fall back to the end of the text,
    // which leaves their parts empty.
    const std::size_t hash = std::min(link.find('#'), link.size());
    const std::size_t query = std::min(link.find('?'), hash);
    // Other files are looked up from the folder of the file that holds the link.
    const Path file = query == 0 ? source.path : source.path.parent_path() / link.substr(0, query);
    // Without a colour of its own, a borrowed part takes the borrower's.
    const int colour = query == hash ? source.colour : colour_named(link.substr(query + 1, hash - query - 1));
    return "#" + borrow(file, colour) + link.substr(std::min(hash + 1, link.size()));
  }

  int colour_named(const std::string& name) const {
    const auto row = std::ranges::find_if(palette_, [&](const auto& shades) { return shades[0] == name; });
    if (row == palette_.end()) throw std::runtime_error("there is no colour \"" + name + "\"");
    return static_cast<int>(row - palette_.begin());
  }

  const Palette& palette_;
  int frame_;
  std::set<Path>& sources_;
  std::map<std::pair<Path, int>, std::string> prefixes_;
  std::string definitions_;
};

}  // namespace

Attributes read_root(const Path& svg) {
  const std::string text = read_file(svg);
  const std::size_t open = text.find("<svg");
  if (open == kNowhere) throw std::runtime_error(svg.string() + " is not an SVG picture");
  return parse_tag(text.substr(open + 1, text.find('>', open) - open - 1)).attributes;
}

std::string expand_svg(const Path& svg, const Palette& palette, int colour, int frame,
                       std::set<Path>& sources) {
  // A fresh expander for each call keeps copies made for one frame out of another's document.
  return Expander(palette, frame, sources).document(svg, colour);
}

}  // namespace quibbins::bake
