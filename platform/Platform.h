// Facts and acts of the device that the backend answers: language, network, vibration, quit.
#pragma once
#include <string>
#include <vector>

namespace fark {

class Platform {
 public:
  virtual ~Platform() = default;
  // One of the language names the labels use ("English", "Turkish", ..., "Unknown").
  virtual std::string systemLanguage() = 0;
  // Reachable through a carrier data network or a local area network.
  virtual bool internetReachable() = 0;
  virtual void vibrate() = 0;
  // False where the program cannot end itself (a browser page): the game offers no Quit there.
  virtual bool canQuit() const { return true; }
};

// Maps a locale code such as "de_DE" or "pt-BR" to the language names the labels use.
std::string languageNameForLocale(const std::string& locale);
// Every language name the platform can report, "Unknown" included.
const std::vector<std::string>& languageNames();

}  // namespace fark
