/*
 * Runs HTTP transfers without blocking, by handing one libcurl easy handle per request to a shared
 * multi handle that poll() drives. start() checks the URL, sets up the handle, lists the request
 * in running_ and polls once. Later polls read finished transfers, detach them and record the
 * outcome through finish(). The client keeps only raw pointers, so a request lives as long as the
 * caller's shared_ptr, and dropping the last one cancels the transfer. A request's owner_ is set
 * exactly while it is listed, and detach() clears both sides, so either object may be destroyed
 * first.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace engine {

ENGINE_DEFAULT_SERVICE(Http, 270);

Http& http() { return need(Engine::current().service<Http>(), "HTTP client"); }

// The switch has no default, so a value outside the enum falls out to "unknown". finish() puts
// these names in front of error texts.
std::string_view HttpErrorKindName(HttpErrorKind kind) {
  switch (kind) {
    case HttpErrorKind::None: return "none";
    case HttpErrorKind::Refused: return "refused";
    case HttpErrorKind::Timeout: return "timeout";
    case HttpErrorKind::Tls: return "tls";
    case HttpErrorKind::Transport: return "transport";
    case HttpErrorKind::HttpStatus: return "http status";
    case HttpErrorKind::TooLarge: return "too large";
  }
  return "unknown";
}

namespace {

// libcurl's global set-up has to come before its other calls. Both CheckUrl() and start() call
// this, and the once_flag makes repeats free.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // std::tolower is undefined for negative values, so bytes above 127 go through unsigned char
  // first.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Only meaningful for a failed transfer. A write stopped by the cap arrives as a plain write error
// and would map to Transport here, so poll() tests overCap_ before calling this.
HttpErrorKind KindOf(CURLcode code) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return HttpErrorKind::Timeout;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_USE_SSL_FAILED: return HttpErrorKind::Tls;
    case CURLE_FILESIZE_EXCEEDED: return HttpErrorKind::TooLarge;
    default: return HttpErrorKind::Transport;
  }
}

}  // namespace

// Catches replies that declare no length or exceed the one declared. The check comes before the
// append, so body_ never grows past cap_: with a cap of 100 and 90 bytes held, a chunk of 20 is
// dropped whole and body_ stays at 90.
std::size_t HttpWriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* request = static_cast<HttpRequest*>(user);
  const std::size_t n = size * count;
  if (request->body_.size() + n > request->cap_) {
    request->overCap_ = true;
    return 0;  // makes libcurl end the transfer with a write error
  }
  request->body_.append(data, n);
  return n;
}

HttpRequest::~HttpRequest() {
  if (owner_) owner_->detach(*this);
}

// Detaching first stops libcurl from writing into the request again. The body read so far stays,
// and a second call finds no owner and done_ set, so it changes nothing.
void HttpRequest::release() {
  if (owner_) owner_->detach(*this);
  if (!done_) finish(HttpErrorKind::Transport, "released");
}

// The kind's name leads the text, as in "http status: HTTP 404"; for None the passed text is
// ignored and error_ is emptied.
void HttpRequest::finish(HttpErrorKind kind, std::string error) {
  done_ = true;
  kind_ = kind;
  error_ = kind == HttpErrorKind::None ? std::string() : std::string(HttpErrorKindName(kind)) + ": " + error;
}

Http::Http(Engine&) {}

Http::~Http() {
  // Iterates over a copy because detach() erases from running_. Every easy handle must leave the
  // multi handle before that is cleaned up below.
  for (HttpRequest* r : std::vector<HttpRequest*>(running_)) {
    detach(*r);
    if (!r->done_) r->finish(HttpErrorKind::Transport, "client closed");
  }
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

bool Http::IsLoopbackHost(std::string_view hostIn) {
  std::string host = Lower(hostIn);
  // libcurl reports an IPv6 host with its brackets, so "[::1]" is reduced to "::1" before
  // comparing.
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  if (host == "localhost" || host == "::1" || host == "0:0:0:0:0:0:0:1") return true;
  // 127.a.b.c with four decimal parts, each 0..255.
  int parts = 0;
  std::size_t i = 0;
  // The <= lets a trailing dot yield one last empty part, so "127.0.0.1." is refused, as is an
  // empty host. "127.1" passes each part but ends with two parts instead of four.
  while (i <= host.size()) {
    std::size_t j = host.find('.', i);
    if (j == std::string::npos) j = host.size();
    std::string_view part(host.data() + i, j - i);
    if (part.empty() || part.size() > 3 ||
        !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return false;
    // At most three digits reach this point, so std::stoi can neither throw nor overflow.
    const int value = std::stoi(std::string(part));
    if (value > 255 || (parts == 0 && value != 127)) return false;
    ++parts;
    i = j + 1;
    if (j == host.size()) break;
  }
  return parts == 4;
}

std::string Http::CheckUrl(const std::string& url) {
  GlobalInit();
  CURLU* u = curl_url();
  if (!u) return "out of memory";
  std::string reason;
  // With no flags libcurl neither guesses a missing scheme nor accepts one it does not support, so
  // "example.org/x" already ends here as "not a URL".
  if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
    reason = "not a URL";
  } else {
    char* scheme = nullptr;
    char* host = nullptr;
    char* user = nullptr;
    char* password = nullptr;
    // A part that is absent leaves its pointer null. The strings belong to libcurl's allocator,
    // hence curl_free below, which accepts null.
    curl_url_get(u, CURLUPART_SCHEME, &scheme, 0);
    curl_url_get(u, CURLUPART_HOST, &host, 0);
    curl_url_get(u, CURLUPART_USER, &user, 0);
    curl_url_get(u, CURLUPART_PASSWORD, &password, 0);
    const std::string s = scheme ? Lower(scheme) : "";
    if (user || password) reason = "a URL with a user name or password";
    else if (!host || !*host) reason = "no host";
    else if (s == "https") reason.clear();
    else if (s == "http") reason = IsLoopbackHost(host) ? "" : "plain http to a host that is not loopback";
    else reason = "scheme is not http(s)";
    curl_free(scheme);
    curl_free(host);
    curl_free(user);
    curl_free(password);
  }
  curl_url_cleanup(u);
  return reason;
}

std::string PercentEncode(std::string_view text) {
  // Written out rather than through libcurl's escape, which reads an empty text up to a NUL byte
  // that a view need not have; the output is the same, upper-case hex included.
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // The unsigned type keeps c >> 4 within 0..15 for bytes above 127. A space (0x20) becomes "%20",
  // and a two-byte UTF-8 character becomes two escapes, such as "%C3%A9".
  for (unsigned char c : text) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::shared_ptr<HttpRequest> Http::get(const std::string& url) { return start(url, nullptr); }

std::shared_ptr<HttpRequest> Http::postForm(const std::string& url,
                                            const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    // Even an empty name and value add "=", so an empty body means the first field. {"a","1
    // 2"},{"b","x&y"} gives "a=1%202&b=x%26y".
    if (!body.empty()) body += '&';
    body += PercentEncode(name) + "=" + PercentEncode(value);
  }
  return start(url, &body);
}

// A null formBody means GET; an empty string still means POST, with a zero-length body. started_
// also counts requests that are refused or fail to start.
std::shared_ptr<HttpRequest> Http::start(const std::string& url, const std::string* formBody) {
  std::shared_ptr<HttpRequest> request(new HttpRequest());
  ++started_;
  if (std::string why = CheckUrl(url); !why.empty()) {
    request->finish(HttpErrorKind::Refused, why);
    return request;
  }
  if (!multi_) {
    GlobalInit();
    multi_ = curl_multi_init();
  }
  CURL* easy = curl_easy_init();
  if (!multi_ || !easy) {
    if (easy) curl_easy_cleanup(easy);
    request->finish(HttpErrorKind::Transport, "libcurl could not start a transfer");
    return request;
  }
  // The cap is copied per request, so a later setLimits() does not affect transfers already
  // running.
  request->cap_ = limits_.maxBodyBytes;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // The "*" matches every host, which turns off proxies, including those named in environment
  // variables.
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits_.requestTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBodyBytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpWriteBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
  // libcurl writes to this buffer and to the request itself until the handle is cleaned up, which
  // is why the destructor detaches.
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->curlError_);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
  if (formBody) {
    // The size must be set before COPYPOSTFIELDS, which uses it to decide how much to copy. The
    // copy is needed because the body is a local of postForm().
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(formBody->size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, formBody->c_str());
  }
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
    curl_easy_cleanup(easy);
    request->finish(HttpErrorKind::Transport, "libcurl refused the transfer");
    return request;
  }
  request->easy_ = easy;
  request->owner_ = this;
  // Must precede poll(), which returns early when running_ is empty. The request may already be
  // done when start() returns.
  running_.push_back(request.get());
  poll();  // sends at once when it can
  return request;
}

void Http::detach(HttpRequest& request) {
  if (request.easy_) {
    CURL* easy = static_cast<CURL*>(request.easy_);
    if (multi_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
    curl_easy_cleanup(easy);
    request.easy_ = nullptr;
  }
  request.owner_ = nullptr;
  running_.erase(std::remove(running_.begin(), running_.end(), &request), running_.end());
}

void Http::poll() {
  if (!multi_ || running_.empty()) return;
  CURLM* multi = static_cast<CURLM*>(multi_);
  int still = 0;
  curl_multi_perform(multi, &still);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    CURL* easy = msg->easy_handle;
    // Copied out now because msg is no longer valid once detach() removes the handle.
    const CURLcode code = msg->data.result;
    HttpRequest* request = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&request));
    if (!request) continue;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    request->status_ = status;
    std::string reason = request->curlError_[0] ? request->curlError_ : curl_easy_strerror(code);
    detach(*request);
    // Order matters: the cap is tested before the general failure so it is not reported as
    // Transport, and the status last, since libcurl counts a 404 or an unfollowed 302 as a
    // successful transfer.
    if (request->overCap_ || code == CURLE_FILESIZE_EXCEEDED) {
      request->finish(HttpErrorKind::TooLarge, "body larger than " + std::to_string(request->cap_) + " bytes");
    } else if (code != CURLE_OK) {
      request->finish(KindOf(code), reason);
    } else if (status < 200 || status >= 300) {
      request->finish(HttpErrorKind::HttpStatus, "HTTP " + std::to_string(status));
    } else {
      request->finish(HttpErrorKind::None, {});
    }
  }
}

}  // namespace engine
