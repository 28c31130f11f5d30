/*
 * Stands in for the device, clock, sound, storage, network, dialogs and SDKs, all in memory. Calls
 * from the game are recorded in public fields, and the answers come from other public fields that
 * a test sets beforehand. Little happens by itself: a request gets no reply, a picture is not
 * ready and an advertisement does not load until the test says so. Replies and events are handed
 * over once and then forgotten. ScriptedServices owns one of each and bundles them for the game.
 */
#pragma once

#include <deque>
#include <map>
#include <set>
#include <utility>

#include "runtime/numbers.h"
#include "runtime/services.h"

/// The outside world for tests and tools: each service notes what it is asked, and answers as it is told.
namespace quibbins {

struct ScriptedDevice final : Device {
  Os system = Os::unix_like;
  bool frame_buffer = true;
  int flushes = 0;
  std::vector<std::string> lines;

  Os os() const override { return system; }
  void switch_frame_buffer_off() override { frame_buffer = false; }
  void flush_textures() override { ++flushes; }
  void log(std::string_view line) override { lines.emplace_back(line); }
};

/// Moves with the frames.
struct ScriptedClock final : Clock {
  double start = 1.8e9;
  long frames = 0;

  // Moves the start and leaves the frame count alone: two hours add 7200 seconds to `now`, as if
  // they had passed between two frames.
  void pass_hours(double hours) { start += hours * 3600; }
  double now() const override { return start + static_cast<double>(frames) / kFramesPerSecond; }
};

struct ScriptedAudio final : Audio {
  struct Voice {
    Sound sound;
    double gain;
  };
  std::vector<Voice> heard;      ///< Every sound that was started.
  std::map<int, Voice> looping;  ///< The music that plays now, by voice.

  void play(int voice, Sound sound, double gain, bool loop) override {
    // The gain noted here stays as it was at the start of the sound; `set_gain` changes only the
    // entry in `looping`.
    heard.push_back({sound, gain});
    if (loop) looping[voice] = {sound, gain};
  }
  void set_gain(int voice, double gain) override {
    // Without this check the subscript would add an entry for a voice that is not looping, and it
    // would look like music.
    if (looping.contains(voice)) looping[voice].gain = gain;
  }
  void stop(int voice) override { looping.erase(voice); }
};

struct MemoryFile final : Storage {
  std::string text;
  bool readable = true;
  bool writable = true;
  int writes = 0;
  std::vector<std::string> kept_aside;  ///< The files that were kept whole as they were written over.

  std::optional<std::string> read() override {
    // Gives at most one character more than kLargest, which is enough to tell that a file is too
    // large: one of kLargest + 500 characters comes back as kLargest + 1.
    return readable ? std::optional(text.substr(0, kLargest + 1)) : std::nullopt;
  }
  bool write(std::string_view contents, Old old) override {
    ++writes;
    // A refused write is counted too, but it leaves the text as it was and keeps nothing aside.
    if (!writable) return false;
    // A text over the limit is kept aside whatever `old` says, since `read` gives only its
    // beginning. Moving it out is fine, as the next line assigns it anew.
    if (text.size() > kLargest || old == Old::keep) kept_aside.push_back(std::move(text));
    text = contents;
    return true;
  }
};

struct ScriptedHttp final : Http {
  struct Request {
    int id;
    std::string url;
  };
  std::vector<Request> requests;
  std::vector<HttpReply> replies;  ///< For the next frame.
  int last_id = 0;

  // Ids count up from 1. A test puts the id of a request into its reply to say which one it
  // answers.
  int get(const std::string& url) override { return requests.emplace_back(Request{++last_id, url}).id; }
  std::vector<HttpReply> take_replies() override { return std::exchange(replies, {}); }
};

struct ScriptedPictures final : Pictures {
  std::vector<std::string> urls;  ///< Picture N is the Nth.
  std::set<int> held;
  bool arrive = false;

  int load(const std::string& url) override {
    urls.push_back(url);
    // The number is the count of urls so far, and `urls` never shrinks, so a released number is
    // not used again. The same url loaded twice gets two numbers. What is left in `held` has not
    // been released.
    return *held.insert(static_cast<int>(urls.size())).first;
  }
  // One switch for all pictures at once.
  bool ready(int /*picture*/) const override { return arrive; }
  void release(int picture) override { held.erase(picture); }
};

/// With no answer waiting, a prompt is cancelled.
struct ScriptedPrompts final : Prompts {
  std::deque<std::string> answers;
  // Shown messages are noted here as well but add no echo, so after one of them the places in
  // `asked` and `echoes` no longer match.
  std::vector<std::string> asked;
  std::vector<Echo> echoes;

  std::optional<std::string> ask_text(std::string_view message, Echo echo) override {
    asked.emplace_back(message);
    echoes.push_back(echo);
    if (answers.empty()) return std::nullopt;
    std::string answer = std::move(answers.front());
    answers.pop_front();
    return answer;
  }
  std::optional<double> ask_number(std::string_view message) override {
    // Takes its answer from the same queue as text. A cancelled prompt reaches the parser as empty
    // text.
    return parse_number(ask_text(message, Echo::plain).value_or(""));
  }
  void show_message(std::string_view message) override { asked.emplace_back(message); }
  bool confirm(std::string_view message, std::string_view accept, std::string_view /*decline*/) override {
    // Uses up one answer, which must be the very label of the accept button. With "Yes" as the
    // label, "Yes" confirms, while "yes" or an empty queue declines.
    return ask_text(message, Echo::plain) == accept;
  }
};

struct ScriptedBrowser final : Browser {
  explicit ScriptedBrowser(Prompts& dialogs) : prompts(dialogs) {}

  Prompts& prompts;
  std::vector<std::string> opened;

  void open(const std::string& url) override { opened.push_back(url); }
  void ask_for_rating(std::string_view message, std::string_view accept, std::string_view decline,
                      const std::string& url) override {
    // The question goes through the shared prompts, so it takes the next answer there and is noted
    // in `asked`.
    if (prompts.confirm(message, accept, decline)) open(url);
  }
};

struct ScriptedSocialSdk final : SocialSdk {
  struct GraphRequest {
    std::string path, method;
    Parameters parameters;
  };
  std::string reports = "IDLE";
  std::string token = "token";
  std::vector<Permissions> logins;
  std::set<std::string> granted;
  std::vector<GraphRequest> graph_requests;
  std::vector<Invite> invites;
  std::weak_ptr<InviteResult> invite_result;

  void initialise() override {}
  void log_in(const Permissions& permissions, int /*login_type*/, bool /*by_player*/) override {
    // Logging in changes neither `reports` nor `granted`; a test sets those itself to play out the
    // result.
    logins.push_back(permissions);
  }
  std::string status() override { return reports; }
  std::string access_token() override { return token; }
  bool is_granted(const std::string& permission) override { return granted.contains(permission); }
  void request_publish_permissions(const Permissions& permissions) override {
    // Grants everything at once, so `is_granted` is true straight afterwards.
    granted.insert(permissions.begin(), permissions.end());
  }
  void graph_request(const std::string& path, const std::string& method,
                     const Parameters& parameters) override {
    graph_requests.push_back({path, method, parameters});
  }
  void invite(const Invite& invite, std::weak_ptr<InviteResult> result) override {
    invites.push_back(invite);
    // Only the latest result is held, and weakly, so a test must lock it and may find that its
    // owner has let it go.
    invite_result = std::move(result);
  }
};

struct ScriptedAdsSdk final : AdsSdk {
  std::string reports = "Not Ready";
  int initialisations = 0;
  int loads = 0;
  int polls = 0;
  int shows = 0;
  std::vector<SdkEvent> events;  ///< For the next frame.

  void initialise(const std::string& /*ad_unit_id*/) override { ++initialisations; }
  void load_interstitial() override { ++loads; }
  std::string interstitial_status() override {
    ++polls;
    return reports;
  }
  void show_interstitial() override { ++shows; }
  std::vector<SdkEvent> take_events() override { return std::exchange(events, {}); }
};

struct ScriptedServices {
  ScriptedDevice device;
  ScriptedClock clock;
  ScriptedAudio audio;
  MemoryFile file;
  ScriptedHttp http;
  ScriptedPictures pictures;
  ScriptedPrompts prompts;
  // Bound to the prompts above, which must therefore be declared first.
  ScriptedBrowser browser{prompts};
  ScriptedSocialSdk social;
  ScriptedAdsSdk ads;

  Services services() { return services(file); }
  // Puts another storage in the place of `file`. The game works on these very members, so they
  // must outlive it.
  Services services(Storage& storage) {
    return {device, clock, audio, storage, http, pictures, prompts, browser, social, ads};
  }
};

}  // namespace quibbins
