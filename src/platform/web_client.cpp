/*
 * Fetches web addresses through libcurl without holding up the caller. fetch() adds a transfer and
 * starts it, but bytes move only while take_replies() runs, so that has to be called again and
 * again. It lets libcurl work, notes which transfers are over, calls their callbacks and removes
 * them. get() is a fetch whose callback leaves a numbered reply for take_replies() to return.
 */
#include "platform/web_client.h"

#include <curl/curl.h>

#include <utility>

#include "platform/late_library.h"
#include "platform/sdl.h"

namespace quibbins {
namespace {

LOAD_LATE(kCurlLibrary, curl_easy_cleanup);
LOAD_LATE(kCurlLibrary, curl_easy_getinfo);
LOAD_LATE(kCurlLibrary, curl_easy_init);
LOAD_LATE(kCurlLibrary, curl_easy_setopt);
LOAD_LATE(kCurlLibrary, curl_free);
LOAD_LATE(kCurlLibrary, curl_multi_add_handle);
LOAD_LATE(kCurlLibrary, curl_multi_cleanup);
LOAD_LATE(kCurlLibrary, curl_multi_info_read);
LOAD_LATE(kCurlLibrary, curl_multi_init);
LOAD_LATE(kCurlLibrary, curl_multi_perform);
LOAD_LATE(kCurlLibrary, curl_multi_remove_handle);
LOAD_LATE(kCurlLibrary, curl_multi_setopt);
LOAD_LATE(kCurlLibrary, curl_url);
LOAD_LATE(kCurlLibrary, curl_url_cleanup);
LOAD_LATE(kCurlLibrary, curl_url_get);
LOAD_LATE(kCurlLibrary, curl_url_set);

constexpr std::size_t kLargestBody = 1U << 20U;  ///< Thousands of friends, or a picture many times too big.
constexpr long kMostRedirects = 4;
constexpr long kMostConnections = 8;
constexpr int kFailed = -1;

/// Empty when the address has no such part.
std::string part_of(const std::string& url, CURLUPart part) {
  const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
  char* text = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
  if (curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) return {};
  // The string is copied out before the temporary owner frees libcurl's text.
  return Owned<char, curl_free>(text).get();
}

bool is_loopback(const std::string& url) {
  const std::string host = part_of(url, CURLUPART_HOST);
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

/// Taking less than it is given makes libcurl give up.
std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* destination) {
  auto& body = *static_cast<std::string*>(destination);
  // With 1,048,000 bytes held, 576 more still fit and 577 do not. The whole transfer then fails,
  // so no shortened body is handed on.
  if (body.size() + count > kLargestBody) return 0;
  body.append(bytes, count);
  return count;
}

}  // namespace

bool is_web_address(const std::string& url) {
  const std::string scheme = part_of(url, CURLUPART_SCHEME);
  return scheme == "https" || scheme == "http";
}

bool is_safe_to_fetch(const std::string& url) {
  // Plain http passes only for this machine itself.
  return is_web_address(url) && (part_of(url, CURLUPART_SCHEME) == "https" || is_loopback(url));
}

// One fetch on its way. libcurl keeps pointers to it and to its body, so it must not move in
// memory until it is over.
struct WebClient::Transfer {
  Done done;
  Owned<CURL, curl_easy_cleanup> curl{};
  std::string body{};
  std::optional<bool> succeeded{};  ///< Once it is over.
};

WebClient::WebClient(long timeout_milliseconds) : timeout_(timeout_milliseconds) {}

WebClient::~WebClient() {
  // The transfers' handles go before the multi handle that they were added to. Callbacks of
  // unfinished transfers are not called.
  transfers_.clear();
  if (multi_ != nullptr) curl_multi_cleanup(multi_);
}

int WebClient::get(const std::string& url) {
  fetch(url, [this, id = ++last_id_](std::optional<std::string> body) {
    replies_.push_back({id, body ? 0 : kFailed, std::move(body).value_or("")});
  });
  // Still this request's number, as fetch() does not call the callback itself.
  return last_id_;
}

void WebClient::fetch(const std::string& url, Done done, const std::optional<std::string>& form) {
  Transfer& transfer = transfers_.emplace_back(Transfer{std::move(done)});
  // A refused address is only marked as failed; its callback runs in the next take_replies(), as
  // for any other failure.
  if (!is_safe_to_fetch(url) || !start(transfer, url, form)) transfer.succeeded = false;
}

bool WebClient::start(Transfer& transfer, const std::string& url, const std::optional<std::string>& form) {
  transfer.curl.reset(curl_easy_init());
  if (multi_ == nullptr) {
    // Made at the first transfer and shared by all later ones.
    multi_ = curl_multi_init();
    curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, kMostConnections);
  }
  CURL* curl = transfer.curl.get();
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PRIVATE, &transfer);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer.body);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeout_);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // Or a name that is slow to resolve would hold up its timeout.
  curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
  // A status of 400 or above counts as a failure, not as a body.
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  // We ask for no compression, but libcurl would inflate any number of layers that came unasked.
  curl_easy_setopt(curl, CURLOPT_HTTP_CONTENT_DECODING, 0L);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
  // A redirect may lead only to https, even from an address on this machine.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  // A proxy would look for the loopback address on its own machine.
  if (is_loopback(url)) curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
  // Makes it a POST, and copies the form, which the caller may drop before it is sent.
  if (form) curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, form->c_str());
  return curl_multi_add_handle(multi_, curl) == CURLM_OK;
}

void WebClient::note_finished() {
  int left = 0;
  // Does what can be done now and returns without waiting.
  curl_multi_perform(multi_, &left);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // Read before the handle is removed, because the message does not outlive that.
    transfer->succeeded = message->data.result == CURLE_OK;
    curl_multi_remove_handle(multi_, transfer->curl.get());
  }
}

std::vector<HttpReply> WebClient::take_replies() {
  // Without a multi handle nothing has started, but refused fetches still have to be reported
  // below.
  if (multi_ != nullptr) note_finished();
  transfers_.remove_if([](Transfer& transfer) {
    if (!transfer.succeeded) return false;
    transfer.done(*transfer.succeeded ? std::optional(std::move(transfer.body)) : std::nullopt);
    return true;
  });
  // The callbacks of get() have just added their replies, so these leave in the same call.
  return std::exchange(replies_, {});
}

}  // namespace quibbins
