#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/catalogue.h"

/// Everything outside the game. platform/ provides it on a desktop, and tools/headless without one.
namespace quibbins {

class Service {
 public:
  Service() = default;
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;
  virtual ~Service() = default;
};

enum class Os { windows, unix_like, android, ios };

class Device : public Service {
 public:
  virtual Os os() const = 0;
  /// Phones draw faster straight to the screen.
  virtual void switch_frame_buffer_off() = 0;
  /// Frees the pictures in memory; each is loaded again when it is next drawn.
  virtual void flush_textures() = 0;
  /// The debug log.
  virtual void log(std::string_view line) = 0;
};

class Clock : public Service {
 public:
  /// The date and time, in seconds since 1970.
  virtual double now() const = 0;
};

/// The hours from one date-time to another, to the whole minute.
double hours_between(double earlier, double later);

/// The loudspeaker. The caller numbers the voices; one that has ended may still be named.
class Audio : public Service {
 public:
  virtual void play(int voice, Sound sound, double gain, bool loop) = 0;
  virtual void set_gain(int voice, double gain) = 0;
  virtual void stop(int voice) = 0;
};

/// The one file that the game keeps.
class Storage : public Service {
 public:
  /// The largest file that is read whole, and the most that the game writes. Its own keys take 12 KiB, and
  /// 178 KiB with every value as long as a real can be written, so a larger file is damaged, and the game's
  /// keys fit with room to spare beside the lines of others.
  static constexpr std::size_t kLargest = std::size_t{1} << 20;

  /// What becomes of the file that a write replaces.
  enum class Old {
    replace,
    keep,  ///< The new text leaves out some of its lines.
  };

  /// Empty when there is no file; nothing when there is one that cannot be read. Of a larger file than
  /// kLargest, only its first kLargest + 1 bytes.
  virtual std::optional<std::string> read() = 0;
  /// Replaces the file, all or nothing. A file larger than kLargest, or one to keep, is first kept whole
  /// under another name, and the log says so; if it cannot be, nothing is written.
  virtual bool write(std::string_view text, Old old) = 0;
};

struct HttpReply {
  int id;
  int status;  ///< 0 when the request completed; anything else is a failure.
  std::string result;
};

class Http : public Service {
 public:
  /// Starts a request and returns the id that its reply will carry.
  virtual int get(const std::string& url) = 0;
  /// The replies that have come in. Called once a frame.
  virtual std::vector<HttpReply> take_replies() = 0;
};

/// Pictures from the web, to draw with `Canvas::picture`.
class Pictures : public Service {
 public:
  virtual int load(const std::string& url) = 0;
  /// False while it loads, and for good if it fails.
  virtual bool ready(int picture) const = 0;
  virtual void release(int picture) = 0;
};

/// Questions to the player. The game stands still until each is answered; a cancelled one gives nothing.
class Prompts : public Service {
 public:
  enum class Echo { plain, masked };

  virtual std::optional<std::string> ask_text(std::string_view message, Echo echo) = 0;
  virtual std::optional<double> ask_number(std::string_view message) = 0;
  virtual void show_message(std::string_view message) = 0;
  virtual bool confirm(std::string_view message, std::string_view accept, std::string_view decline) = 0;
};

class Browser : public Service {
 public:
  virtual void open(const std::string& url) = 0;
  /// Asks the player to rate the game, and opens the store's page on a yes.
  virtual void ask_for_rating(std::string_view message, std::string_view accept, std::string_view decline,
                              const std::string& url) = 0;
};

class SocialSdk : public Service {
 public:
  using Permissions = std::vector<std::string>;
  using Parameters = std::vector<std::pair<std::string, std::string>>;
  struct Invite {
    std::string title, message, picture_url, link_url;
  };
  /// Filled in when the player has finished the invite dialog, if ever.
  struct InviteResult {
    std::vector<std::string> to;
  };

  virtual void initialise() = 0;
  /// `by_player` is false for the login that starts by itself.
  virtual void log_in(const Permissions& read_permissions, int login_type, bool by_player) = 0;
  /// "IDLE", "PROCESSING", "AUTHORISED" or "FAILED".
  virtual std::string status() = 0;
  virtual std::string access_token() = 0;
  virtual bool is_granted(const std::string& permission) = 0;
  virtual void request_publish_permissions(const Permissions& permissions) = 0;
  /// No answer is read.
  virtual void graph_request(const std::string& path, const std::string& method,
                             const Parameters& parameters) = 0;
  virtual void invite(const Invite& invite, std::weak_ptr<InviteResult> result) = 0;
};

struct SdkEvent {
  std::string type;  ///< "interstitial_load" for the outcome of a load.
  bool loaded;
};

class AdsSdk : public Service {
 public:
  virtual void initialise(const std::string& ad_unit_id) = 0;
  virtual void load_interstitial() = 0;
  /// "Ready" when one can be shown.
  virtual std::string interstitial_status() = 0;
  virtual void show_interstitial() = 0;
  /// The events that have come in. Called once a frame.
  virtual std::vector<SdkEvent> take_events() = 0;
};

struct Services {
  Device& device;
  Clock& clock;
  Audio& audio;
  Storage& storage;
  Http& http;
  Pictures& pictures;
  Prompts& prompts;
  Browser& browser;
  SocialSdk& social;
  AdsSdk& ads;
};

}  // namespace quibbins
