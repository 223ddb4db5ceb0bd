// The HTTP client: GET requests and form POSTs on libcurl's multi interface, polled once a frame on
// the main thread (the service's frame work), never blocking a frame.
//
//   auto req = engine::http().get(url);     // starts at once; nullptr-free: a refused URL
//   ...                                     // gives a request that is already done, with error
//   if (req->isDone()) { req->error(); req->body(); }
//   req->release();                         // abandons a download (also done by the destructor)
//
// What every request gets, whatever the caller asks:
//   - Schemes: "https" anywhere; "http" only to a loopback host (localhost, 127.0.0.0/8, ::1).
//     Any other URL (another scheme, a URL with a user name or password, one libcurl cannot parse)
//     is refused before anything is sent: the request is done at once with ErrorKind::Refused.
//   - TLS: the peer's certificate is verified against the system's store and the host name
//     against the certificate; there is no switch to turn either off.
//   - No redirects are followed (a 3xx reply is an HTTP error), no proxy from the environment
//     changes that, and no cookies are kept.
//   - Timeouts in real time (unaffected by the game's time scale): connect and whole request.
//   - A body size cap: a reply that declares or delivers more bytes ends with ErrorKind::TooLarge.
//   - An HTTP status of 400 or more (or any 3xx) ends with ErrorKind::HttpStatus; the body read
//     so far is kept but `error()` is set.
// Error texts name the kind and libcurl's reason; they never contain the URL's query (callers
// decide what of a URL may be logged).
//
// Loopback check and URL policy are exposed for callers that validate a setting before use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine.h"

namespace engine {

struct HttpLimits {
  long connectTimeoutMs = 10000;
  long requestTimeoutMs = 30000;
  std::size_t maxBodyBytes = 1 << 20;  // 1 MiB
};

enum class HttpErrorKind : std::uint8_t {
  None,        // finished with a 2xx reply
  Refused,     // the URL breaks the policy above; nothing was sent
  Timeout,     // the connect or the whole request took longer than its limit
  Tls,         // TLS handshake or certificate failure
  Transport,   // DNS, refused or dropped connection, malformed reply...
  HttpStatus,  // the server answered with a status that is not 2xx
  TooLarge,    // the body is larger than the cap
};
std::string_view HttpErrorKindName(HttpErrorKind kind);

class Http;

// One GET request. Shared between the client (while it runs) and the caller.
class HttpRequest {
 public:
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  bool isDone() const { return done_; }
  // Empty while running and after success; otherwise a short text: "<kind>: <reason>".
  const std::string& error() const { return error_; }
  HttpErrorKind errorKind() const { return kind_; }
  long status() const { return status_; }  // the HTTP status (0 when none arrived)
  const std::string& body() const { return body_; }
  // Abandons the download; the request reads as done with a Transport error "released" unless it
  // had finished already. Safe to call more than once and after the client is gone.
  void release();

 private:
  friend class Http;
  HttpRequest() = default;
  void finish(HttpErrorKind kind, std::string error);
  Http* owner_ = nullptr;
  void* easy_ = nullptr;  // CURL*, while in the multi handle
  std::size_t cap_ = 0;
  bool done_ = false;
  bool overCap_ = false;
  HttpErrorKind kind_ = HttpErrorKind::None;
  long status_ = 0;
  std::string error_;
  std::string body_;
  char curlError_[256] = {};
  friend std::size_t HttpWriteBody(char*, std::size_t, std::size_t, void*);
};

class Http final : public Service {
 public:
  explicit Http(Engine& engine);  // the engine is not kept
  ~Http() override;

  void setLimits(const HttpLimits& limits) { limits_ = limits; }
  const HttpLimits& limits() const { return limits_; }

  // Starts a GET of `url` (no body, no headers of the caller's). Never returns nullptr.
  std::shared_ptr<HttpRequest> get(const std::string& url);
  // Starts a POST of `fields` to `url` as a form body (application/x-www-form-urlencoded, the
  // fields in their order, names and values percent-encoded). Never returns nullptr.
  std::shared_ptr<HttpRequest> postForm(const std::string& url,
                                        const std::vector<std::pair<std::string, std::string>>& fields);
  // Requests started and not yet done.
  std::size_t inFlight() const { return running_.size(); }
  std::uint64_t started() const { return started_; }

  // Polls the transfers (once a frame, from the frame loop); safe to call more often.
  void poll();
  void update() override { poll(); }

  // True for "localhost" and the loopback addresses (127.0.0.0/8, ::1, bracketed or not).
  static bool IsLoopbackHost(std::string_view host);
  // The policy above: empty when `url` may be fetched, else the reason it may not.
  static std::string CheckUrl(const std::string& url);

 private:
  friend class HttpRequest;
  std::shared_ptr<HttpRequest> start(const std::string& url, const std::string* formBody);
  void detach(HttpRequest& request);
  HttpLimits limits_;
  void* multi_ = nullptr;  // CURLM*, made with the first request
  std::vector<HttpRequest*> running_;
  std::uint64_t started_ = 0;
};

// The current engine's client.
Http& http();

// `text` with every byte but the unreserved ones (A-Z a-z 0-9 - . _ ~) as %XX: safe inside a
// query value or a form field.
std::string PercentEncode(std::string_view text);

}  // namespace engine
