// The log's echo: info lines wait in the stream's buffer, an error line is written at once with the
// info lines before it, and flush writes what waits, so that a crash loses no error and a busy run
// does not pay a write for every info line.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/log.h"

using engine::Log;

namespace {

// A stream whose buffer tells what had reached it at each flush.
struct FlushLog final : std::stringbuf {
  std::vector<std::string> atFlush;
  int sync() override {
    atFlush.push_back(str());
    return 0;
  }
};

TEST(LogEcho, InfoLinesWaitAndErrorsAreWrittenAtOnceAfterThem) {
  struct Case {
    const char* what;
    bool separateErrors;
  };
  for (const Case c : {Case{"errors to their own stream", true}, Case{"errors to the same stream", false}}) {
    FlushLog infoBuf, errorBuf;
    std::ostream info(&infoBuf), errors(&errorBuf);
    Log log;
    log.setEcho(&info, c.separateErrors ? &errors : nullptr);
    log.info("one");
    log.info("two");
    EXPECT_TRUE(infoBuf.atFlush.empty()) << c.what << ": an info line was flushed";
    log.error("bad");
    ASSERT_FALSE(infoBuf.atFlush.empty()) << c.what;
    EXPECT_EQ(infoBuf.atFlush.front().rfind("[info] one\n[info] two\n", 0), 0u) << c.what;
    FlushLog& errorSide = c.separateErrors ? errorBuf : infoBuf;
    ASSERT_FALSE(errorSide.atFlush.empty()) << c.what;
    EXPECT_NE(errorSide.atFlush.back().find("[error] bad\n"), std::string::npos) << c.what << ": the error waited";
    log.info("three");
    const std::size_t flushes = infoBuf.atFlush.size();
    log.flush();
    ASSERT_GT(infoBuf.atFlush.size(), flushes) << c.what;
    EXPECT_NE(infoBuf.atFlush.back().find("[info] three\n"), std::string::npos) << c.what;
  }
}

TEST(LogEcho, WarningsGoWithTheErrorsAndAreNoErrors) {
  FlushLog infoBuf, errorBuf;
  std::ostream info(&infoBuf), errors(&errorBuf);
  Log log;
  log.setEcho(&info, &errors);
  log.info("asking");
  log.warning("retrying");
  ASSERT_FALSE(errorBuf.atFlush.empty()) << "a warning is written at once";
  EXPECT_EQ(errorBuf.atFlush.back(), "[warning] retrying\n");
  EXPECT_EQ(infoBuf.atFlush.front(), "[info] asking\n") << "after the info lines before it";
  EXPECT_EQ(log.errorCount(), 0u);
  EXPECT_TRUE(log.containsWarning("retrying"));
  EXPECT_FALSE(log.containsError("retrying"));
  EXPECT_FALSE(log.containsWarning("asking"));
}

TEST(LogAddresses, TheUserPartOfAnAddressIsRedacted) {
  const std::pair<const char*, const char*> cases[] = {
      {"https://user:secret@time.example/api?tz=EST", "https://***@time.example/api?tz=EST"},
      {"https://user@time.example", "https://***@time.example"},
      {"http://a:b@c@127.0.0.1:8080/x", "http://***@127.0.0.1:8080/x"},
      {"user:secret@time.example/now", "***@time.example/now"},
      {"https://time.example/now?who=a@b", "https://time.example/now?who=a@b"},
      {"https://time.example/p@th", "https://time.example/p@th"},
      {"https://time.example", "https://time.example"},
      {"", ""},
  };
  for (const auto& [url, shown] : cases) EXPECT_EQ(engine::RedactAddress(url), shown) << url;
}

}  // namespace
