// Application facts and actions: platform, system language, links, quit, screen, vibration.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class Log;

class Application {
 public:
  explicit Application(Log& log) : log_(log) {}

  // "android" (the default), "ios" or "desktop"; a setting of the program.
  const std::string& platform() const { return platform_; }
  void setPlatform(std::string p) { platform_ = std::move(p); }
  bool isAndroid() const { return platform_ == "android"; }
  bool isIos() const { return platform_ == "ios"; }
  // The device's language by English name ("English", "Turkish", ...); a setting, by default
  // taken from the locale.
  const std::string& systemLanguage() const { return systemLanguage_; }
  void setSystemLanguage(std::string l) { systemLanguage_ = std::move(l); }
  // Maps a locale such as "tr_TR.UTF-8" to a language name; "English" when unknown.
  static std::string LanguageFromLocale(std::string_view locale);
  // Every name a device reports as its language: those of the locales above, and Chinese also
  // as "ChineseSimplified" and "ChineseTraditional".
  static const std::vector<std::string>& SystemLanguages();

  const std::filesystem::path& dataDir() const { return dataDir_; }
  void setDataDir(std::filesystem::path d) { dataDir_ = std::move(d); }
  std::string version() const { return "1.0.0"; }

  // Records and logs the link; nothing is run through a shell.
  void openURL(const std::string& url);
  const std::vector<std::string>& openedLinks() const { return links_; }

  void quit();
  bool quitRequested() const { return quit_; }

  // Whether the developer keys of the game act (a setting of the program, off by default).
  bool developerKeys() const { return developerKeys_; }
  void setDeveloperKeys(bool on) { developerKeys_ = on; }
  void setKeepScreenAwake(bool on) { keepAwake_ = on; }
  bool keepScreenAwake() const { return keepAwake_; }

  void vibrate(int milliseconds);
  const std::vector<int>& vibrations() const { return vibrations_; }

  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  void setScreenSize(int w, int h) {
    screenWidth_ = w;
    screenHeight_ = h;
  }

 private:
  Log& log_;
  std::string platform_ = "android";
  std::string systemLanguage_ = "English";
  std::filesystem::path dataDir_;
  std::vector<std::string> links_;
  std::vector<int> vibrations_;
  bool quit_ = false;
  bool keepAwake_ = false;
  bool developerKeys_ = false;
  int screenWidth_ = 1920;
  int screenHeight_ = 1080;
};

}  // namespace engine
