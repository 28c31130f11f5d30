/*
 * Runs the game's real web, picture and login services against a small HTTP server in the same
 * process, and checks what they ask for, draw, log and refuse. GraphServer answers on its own
 * threads and records each request, while Online joins the real services to scripted devices and
 * runs frames until a reply has shown its effect. Since replies arrive at any time, the tests wait
 * for a condition with a time limit and do not count on a certain frame.
 */
#include <SDL_image.h>
#include <httplib.h>
#include <sys/resource.h>
#include <zlib.h>

#include <mutex>
#include <thread>

#include "platform/desktop_sdks.h"
#include "real_desktop.h"
#include "worldmap/friends_request.h"

namespace quibbins {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;

std::string picture(int side, bool as_jpeg = false) {
  std::string bytes(1U << 20U, '\0');
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, side, side, 24, SDL_PIXELFORMAT_RGB24));
  SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, 255, 0, 255));
  // SDL writes straight into the string, so a picture may take 1 MiB at most. The 0 passed to the
  // save functions leaves the stream open, because its position afterwards is the length of the
  // picture.
  const Owned<SDL_RWops, SDL_RWclose> memory(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
  as_jpeg ? IMG_SaveJPG_RW(surface.get(), memory.get(), 0, 80)
          : IMG_SavePNG_RW(surface.get(), memory.get(), 0);
  return bytes.substr(0, SDL_RWtell(memory.get()));
}

// PNG stores lengths and checksums as four bytes, the highest first: 258 becomes 0, 0, 1, 2.
std::string big_endian(unsigned long number) {
  return {static_cast<char>(number >> 24U), static_cast<char>(number >> 16U), static_cast<char>(number >> 8U),
          static_cast<char>(number)};
}

/// A tiny PNG with chunks of text that each inflate to 7 MB.
std::string picture_with_texts(int chunks) {
  const std::vector<Bytef> text(7'000'000, 'a');
  std::vector<Bytef> packed(20'000);
  uLongf size = packed.size();
  compress(packed.data(), &size, text.data(), text.size());
  packed.resize(size);
  // The head of a compressed text chunk: its type, the keyword "k" with its closing NUL, and 0 for
  // the deflate method.
  packed.insert(packed.begin(), {'z', 'T', 'X', 't', 'k', 0, 0});
  // The length leaves out the four bytes of the type, but the checksum covers them.
  const std::string chunk = big_endian(packed.size() - 4) + std::string(packed.begin(), packed.end()) +
                            big_endian(crc32(0, packed.data(), packed.size()));
  // The signature has 8 bytes and the header chunk 25: length 4, type 4, data 13 and checksum 4.
  // The header must stay the first chunk.
  constexpr int kEndOfHeader = 33;
  std::string png = picture(8);
  for (; chunks > 0; --chunks) png.insert(kEndOfHeader, chunk);
  return png;
}

// The peak of the process so far, which can only rise; Linux counts it in KiB.
long peak_mebibytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

/// A social network on loopback that knows one token and four friends, two of them with a usable picture.
class GraphServer {
 public:
  enum class Mood { well, failing, hanging };

  GraphServer() {
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      answer(request, response);
    });
    // Binding comes before the thread starts, so the port that the system picked is known and
    // stands in the endpoint.
    endpoint = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1")) + "/";
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~GraphServer() { stop(); }

  void stop() {
    // A request held by the hanging mood would keep its thread busy for good, and the join below
    // would wait for it. A test may stop the server before the destructor does so again.
    mood = Mood::well;
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  std::vector<std::string> asked() {
    const std::scoped_lock lock(mutex_);
    return asked_;
  }

  std::string endpoint;
  // Atomic because a test sets it while the server's threads read it.
  std::atomic<Mood> mood = Mood::well;

 private:
  void answer(const httplib::Request& request, httplib::Response& response) {
    {
      // Runs on the server's threads, hence the lock. It is released before a hang, so asked()
      // still works meanwhile.
      const std::scoped_lock lock(mutex_);
      asked_.push_back(request.target);
    }
    while (mood == Mood::hanging) std::this_thread::sleep_for(5ms);
    response.set_header("Connection", "close");
    if (bodies_.contains(request.path)) response.body = bodies_.at(request.path);
    // Pictures need no token; other paths do. The parameter arrives decoded, so the "%26" of the
    // address is "&" again here.
    const bool refused =
        !request.path.ends_with("/picture") && request.get_param_value("access_token") != "se&cret";
    response.status = mood == Mood::failing ? 500 : refused ? 400 : 200;
  }

  const std::map<std::string, std::string> bodies_{
      {"/v2.3/1234/scores/",
       R"({"data": [{"user": {"id": "png"}, "score": 2}, {"user": {"id": "jpeg"}, "score": 3},
                                          {"user": {"id": "huge"}, "score": 4}, {"user": {"id": "junk"}, "score": 5}]})"},
      {"/png/picture", picture(120)},
      {"/jpeg/picture", picture(120, true)},
      {"/huge/picture", picture(2000)},
      {"/junk/picture", "<html>"},
      {"/long/picture", std::string(2'000'000, '[')}};
  httplib::Server server_;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> asked_;
};

/// The game with the desktop's own network services.
struct Online {
  explicit Online(const std::string& endpoint, long timeout = 10'000, const std::string& ini = "")
      : web(timeout),
        social(endpoint, web, outside.prompts, outside.browser),
        game(services(ini), settings(endpoint), QUIBBINS_SOURCE_ASSETS, 1) {}

  Services services(const std::string& ini) {
    outside.file.text = ini;
    return {outside.device, outside.clock,   outside.audio,   outside.file, web,
            pictures,       outside.prompts, outside.browser, social,       outside.ads};
  }
  static Settings settings(const std::string& endpoint) {
    Settings settings = Player::example_settings();
    settings.graph_endpoint = endpoint;
    return settings;
  }

  /// Runs frames until something holds, for ten seconds at most. Gives the frames run, or 0 if it never did.
  int until(const std::function<bool()>& holds) {
    const auto end = std::chrono::steady_clock::now() + 10s;
    // Counts from 1, so a condition that holds after the first frame still gives something other
    // than 0.
    for (int frames = 1; std::chrono::steady_clock::now() < end; ++frames, std::this_thread::sleep_for(1ms)) {
      pictures.advance();
      game.run_frame();
      if (holds()) return frames;
    }
    return 0;
  }
  int log_in(const std::string& token) {
    outside.prompts.answers = {token};
    game.input.press({100, 100});
    game.input.release();
    game.run_frame();
    // Waits for the end of the login, whichever way it ends, so a result above 0 does not mean
    // that it succeeded.
    return until([this] { return social.status() != "PROCESSING"; });
  }
  long pictures_drawn() const {
    return std::ranges::count_if(game.canvas().marks(), [](const auto& mark) {
      return std::holds_alternative<Canvas::PictureMark>(mark);
    });
  }

  // The order of these members matters: they are built from top to bottom, and the pictures, the
  // login and the game each refer to ones above them.
  ScriptedServices outside;
  WebClient web;
  WebPictures pictures{web};
  TokenLogin social;
  Game game;
};

/// Fills the screen with a picture from the web.
class Shown final : public Instance {
 public:
  explicit Shown(int picture) : picture_(picture) { depth = -kFar; }

 private:
  void on_draw(Canvas& canvas) override { canvas.picture(picture_, world.view.box(), 1); }

  int picture_;
};

TEST(Network, ALoginBringsTheFriendsAndTheirPicturesAndAWinPostsTheScore) {
  GraphServer server;
  Online online(server.endpoint);
  online.log_in("se&cret");
  EXPECT_THAT(online.outside.prompts.echoes, ElementsAre(Prompts::Echo::masked));
  ASSERT_TRUE(online.until([&] { return online.pictures_drawn() == 2; }));
  online.game.enter(Group{1}.room());
  ASSERT_TRUE(online.until([&] { return online.pictures_drawn() == 2; }));
  EXPECT_EQ(online.game.all("Face_drawer").size(), 4U);

  online.game.enter(room_of_level(12));
  for (Candy& candy : online.game.all<Candy>()) candy.fly_to_animal();
  EXPECT_TRUE(online.until([&] {
    // The win on level 12 posts 13, and the token's "&" must be sent as %26 or it would end the
    // parameter. The server handles only GET, so the post travels as a parameter.
    return std::ranges::count(server.asked(),
                              "/v2.3/me/"
                              "scores?access_token=se%26cret&debug=all&format=json&method=post&pretty=0&"
                              "score=13&suppress_http_code=1") == 1;
  }));
  EXPECT_THAT(server.asked(), Contains("/me/friends?access_token=se%26cret"));
  // Searches for the part after the "&", which reads the same whether or not the token was
  // encoded.
  EXPECT_THAT(online.outside.file.text, testing::Not(testing::HasSubstr("cret")));
  EXPECT_TRUE(online.outside.device.lines.empty());
}

TEST(Network, AFriendsPictureIsDrawnAndComesBackAfterTheDeviceIsReset) {
  GraphServer server;
  RealDesktop real(server.endpoint);
  Pictures& pictures = real.game.services.pictures;
  const int face = pictures.load(server.endpoint + "png/picture");
  ASSERT_TRUE(eventually([&] {
    real.desktop.run_frame(real.game);
    return pictures.ready(face);
  }));

  real.game.types.add<Shown>("shown", face);
  real.game.create("shown");
  for (int resets = 0; resets < 2; ++resets) {
    real.desktop.run_frame(real.game);
    // Opaque, full red, no green and full blue: the colour that picture() fills with. The reset
    // pushed below is met by the next round's frame.
    EXPECT_EQ(real.middle_pixel(), 0xffff00ffU);
    push({.type = SDL_RENDER_DEVICE_RESET});
  }
}

TEST(Network, NoPictureOrReplyFillsTheMemory) {
  const std::string png = picture_with_texts(100);
  const std::string nested(8'000'000, '[');
  // Measured once both inputs exist, so their own memory does not count. The 100 chunks would
  // inflate to 700 MB, far beyond the 50 MiB allowed.
  const long before = peak_mebibytes();
  decode_web_picture(png);
  EXPECT_TRUE(parse_friends(nested).empty());
  EXPECT_LT(peak_mebibytes() - before, 50);

  GraphServer server;
  Online online(server.endpoint);
  // Empty until the reply is in, then false if it came without a body, so a slow reply is not
  // mistaken for a refused one.
  std::optional<bool> kept;
  online.web.fetch(server.endpoint + "long/picture", [&](const auto& body) { kept = body.has_value(); });
  online.until([&] { return kept.has_value(); });
  EXPECT_EQ(kept, false);
}

TEST(Network, ARefusalAnErrorAHangAndAGoneServerFailTheLoginWhilePlayGoesOn) {
  GraphServer server;
  Online online(server.endpoint, 1000);
  EXPECT_TRUE(online.log_in("wrong"));
  EXPECT_EQ(online.social.status(), "FAILED");

  server.mood = GraphServer::Mood::failing;
  EXPECT_TRUE(online.log_in("se&cret"));
  EXPECT_EQ(online.social.status(), "FAILED");

  server.mood = GraphServer::Mood::hanging;
  // The hang lasts until the client's limit of 1000 ms. More frames than one second of play must
  // have run by then, so the game did not stand still.
  EXPECT_GT(online.log_in("se&cret"), kFramesPerSecond);
  EXPECT_EQ(online.social.status(), "FAILED");

  server.stop();
  EXPECT_TRUE(online.log_in("se&cret"));
  EXPECT_EQ(online.social.status(), "FAILED");
  EXPECT_FALSE(online.game.global.facebookon);
}

TEST(Network, TheAutomaticLoginAsksOnceAndWithoutASafeEndpointNever) {
  // Each endpoint with the number of prompts expected. The name .invalid is reserved and belongs
  // to no real host.
  const std::pair<const char*, std::size_t> cases[] = {
      {"https://graph.invalid/", 1}, {"", 0}, {"http://graph.invalid/", 0}};
  for (const auto& [endpoint, prompts] : cases) {
    Online online(endpoint, 1000, save_with({{"facebookon", 1}}));
    online.game.enter(*online.game.find_room(kWorldMapRoom));
    EXPECT_EQ(online.outside.prompts.asked.size(), prompts) << endpoint;
    EXPECT_EQ(online.social.status(), "FAILED");
  }
}

TEST(Network, OnlyWebAddressesAreOpenedAndOnlySafeOnesFetched) {
  ScriptedPrompts prompts;
  std::vector<std::string> opened;
  // The function passed in only notes the address, so no real browser starts.
  DesktopBrowser browser(prompts, [&](const std::string& url) { opened.push_back(url); });
  for (const char* url :
       {"", "/games/", "file:///etc/passwd", "--help", "http://a.example/", "https://b.example/"}) {
    browser.open(url);
  }
  EXPECT_THAT(opened, ElementsAre("http://a.example/", "https://b.example/"));

  // The third only begins like the loopback address, and in the fourth "localhost" is a user name
  // before the real host, a.example.
  for (const char* url :
       {"v2.3/me", "file:///etc/passwd", "http://127.0.0.1.example/", "http://localhost@a.example/"}) {
    EXPECT_FALSE(is_safe_to_fetch(url)) << url;
  }
}

}  // namespace
}  // namespace quibbins
