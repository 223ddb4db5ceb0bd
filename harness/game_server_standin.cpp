/*
 * Answers HTTP requests on a loopback socket from a script, so that a client can be tested against
 * chosen replies, delays and dropped connections. A constructor opens the socket and starts the
 * serving thread, which gives an accepted connection its own worker; the worker reads the request,
 * records its target, runs the script and sends the reply. The script and the recorded targets are
 * shared with the test's thread under one mutex, and an atomic flag ends the waiting loops. The
 * serving thread joins its workers before it ends, and the destructor counts on that order.
 */
#include "harness/game_server_standin.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <chrono>
#include <cstdint>

namespace testing_support {

namespace {
// `port` is input and result: with 0 the system picks a port, which is written back, and a failed
// bind leaves 0 there. The descriptor is returned in both cases and is the caller's to close.
int Listener(int& port) {
  const int wanted = port;
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  int one = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<std::uint16_t>(wanted));
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    port = 0;
    return fd;
  }
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  port = ntohs(addr.sin_port);
  return fd;
}
}  // namespace

int ClosedLoopbackPort() {
  int port = 0;  // any free one
  int fd = Listener(port);
  ::close(fd);  // bound, never listened: connecting is refused
  return port;
}

GameServerStandin::GameServerStandin(Script script, int port) : port_(port), script_(std::move(script)) {
  listen_ = Listener(port_);
  ::listen(listen_, 16);
  // Started last, because the thread reads the listening socket and the script at once. A client
  // that connects before the first accept waits in the backlog.
  thread_ = std::thread([this] { serve(); });
}

GameServerStandin::GameServerStandin(Script script, UntrustedTls) : script_(std::move(script)) {
  port_ = 0;
  SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
  EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
  X509* cert = X509_new();
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert), 0);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer equals subject and the certificate's own key signs it, so no authority vouches for it.
  // Signing follows the field setters because the signature covers those fields.
  X509_set_issuer_name(cert, name);
  X509_sign(cert, key, EVP_sha256());
  SSL_CTX_use_certificate(ctx, cert);
  SSL_CTX_use_PrivateKey(ctx, key);
  // The context took its own references to both, so only the local ones are released here.
  X509_free(cert);
  EVP_PKEY_free(key);
  tls_ = ctx;
  listen_ = Listener(port_);
  ::listen(listen_, 16);
  thread_ = std::thread([this] { serve(); });
}

GameServerStandin::~GameServerStandin() {
  // The serving thread notices the flag after its 20 ms poll and returns once its workers are
  // joined. Only then can the socket and the context be released with no thread using them.
  stop_ = true;
  thread_.join();
  ::close(listen_);
  if (tls_) SSL_CTX_free(static_cast<SSL_CTX*>(tls_));
}

void GameServerStandin::setScript(Script script) {
  std::lock_guard lock(mutex_);
  script_ = std::move(script);
}

// Dropped requests count as well, since a target is recorded before the script chooses the reply.
int GameServerStandin::requestCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(targets_.size());
}

std::vector<std::string> GameServerStandin::targets() const {
  std::lock_guard lock(mutex_);
  return targets_;
}

int GameServerStandin::count(const std::string& part) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (const auto& t : targets_) n += t.find(part) != std::string::npos;
  return n;
}

void GameServerStandin::serve() {
  while (!stop_) {
    pollfd p{listen_, POLLIN, 0};
    // The short timeout lets the loop look at the stop flag even when nobody connects.
    if (::poll(&p, 1, 20) <= 0) continue;
    int fd = ::accept(listen_, nullptr, nullptr);
    if (fd >= 0)
      workers_.emplace_back([this, fd] {
        answer(fd);
        ::close(fd);
      });
  }
  for (std::thread& t : workers_) t.join();
}

void GameServerStandin::answer(int fd) {
  if (tls_) {
    // Only the handshake: a verifying client gives up there; one that did not would be answered.
    SSL* ssl = SSL_new(static_cast<SSL_CTX*>(tls_));
    SSL_set_fd(ssl, fd);
    // A client that refuses the certificate never gets this far, so its attempt leaves no entry in
    // the targets.
    if (SSL_accept(ssl) == 1) {
      {
        std::lock_guard lock(mutex_);
        targets_.push_back("<tls request>");
      }
      const std::string out = "HTTP/1.1 200 OK\r\nContent-Length: 12\r\nConnection: close\r\n\r\n{\"status\":1}";
      SSL_write(ssl, out.data(), static_cast<int>(out.size()));
      SSL_shutdown(ssl);
    }
    SSL_free(ssl);
    return;
  }
  std::string request;
  char buf[4096];
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (request.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < until && !stop_) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 20) <= 0) continue;
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) return;
    request.append(buf, static_cast<std::size_t>(n));
    if (request.size() >= 4 && request.compare(0, 4, "GET ") != 0) return;  // not HTTP (a TLS hello)
  }
  // The target lies between the first two spaces: "GET /a&b=1 HTTP/1.1" gives "/a&b=1".
  const std::size_t sp1 = request.find(' ');
  const std::size_t sp2 = request.find(' ', sp1 + 1);
  if (sp1 == std::string::npos || sp2 == std::string::npos) return;
  const std::string target = request.substr(sp1 + 1, sp2 - sp1 - 1);
  Script script;
  {
    std::lock_guard lock(mutex_);
    targets_.push_back(target);
    // Copied so that the script runs without the lock: a slow one holds up no other request, and
    // it may call setScript() or the counters itself. Workers can run it at the same time, so it
    // must guard its own state.
    script = script_;
  }
  StandinReply reply = script ? script(target) : StandinReply{};
  // Sleeping in 10 ms slices keeps shutdown quick; a delay of 25 takes three slices.
  for (int waited = 0; waited < reply.delayMs && !stop_; waited += 10)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (reply.drop || stop_) return;
  // A declared length above the body's size makes the client see the connection close before the
  // promised bytes arrive.
  const long length = reply.declaredLength >= 0 ? reply.declaredLength : static_cast<long>(reply.body.size());
  std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " X\r\nContent-Type: application/json\r\nContent-Length: " +
                    std::to_string(length) + "\r\nConnection: close\r\n\r\n" + reply.body;
  std::size_t sent = 0;
  while (sent < out.size()) {
    // send() may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that has
    // gone into an error return instead of a SIGPIPE that would end the process.
    ssize_t n = ::send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

}  // namespace testing_support
