// The help texts: every help resource that a window kind names exists, reads as the help window shows it, and
// holds the words that the windows and their users look for in it.
#include "docwin/TOAKWin.h"
#include "resources/Resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct HelpEntry {
  const char* name;
  std::vector<std::string> keywords;  // code page 1250 where they hold accented letters
};

// What each text must mention: the commands of its menu, as the menus label them.
const std::vector<HelpEntry>& HelpEntries() {
  static const std::vector<HelpEntry> entries = {
      {"PROGHELP", {"Prozor"}},
      {"QL2HELP", {"Datoteka", "Mjere", "Anim", "Pomo\xE6"}},
      {"QL2FILEH", {"Ispis", "Format ispisa", "Veli\xE8ina crte\x9E" "a", "Istovremen ispis", "Novi"}},
      {"QL2POINTH", {"Koordinate", "Presjek"}},
      {"QL2LINEH", {"Okomice", "Tangente"}},
      {"QL2CIRCH", {"Opisana", "Upisana"}},
      {"QL2UNITH", {"Trokut", "Mnogokut"}},
      {"QL2TRANH", {"Rotacija", "Zrcaljenje"}},
      {"QL2EDITH", {"Poni\x9Ati", "Funkcije"}},
      {"QL2BTNSH", {"Tekst", "Alatna traka"}},
      {"QL2VIEWH", {"Zoom", "Osi"}},
      {"QL2ANIMH", {"Odgoda", "Trag"}},
      {"QL2MISCH", {"Bilje\x9Enica", "Format broja", "decimala"}},
      {"QL2MEASH", {"Poka\x9Ei", "Formula", "Bri\x9Ai", "Kopiraj"}},
      {"QL2MACRH", {"Makronaredb"}},
      {"QL3HELP", {"Datoteka", "Mjere"}},
      {"QL3FILEH", {"Ispis", "Format ispisa"}},
      {"QL3POINTH", {"Koordinate"}},
      {"QL3LINEH", {"Brid ili strana"}},
      {"QL3CURVH", {"Kugla"}},
      {"QL3UNITH", {"Piramida"}},
      {"QL3TRANH", {"Rotacija"}},
      {"QL3EDITH", {"Poni\x9Ati"}},
      {"QL3BTNSH", {"Vrtnja"}},
      {"QL3VIEWH", {"Nevidljive linije", "Zoom"}},
      {"QL3ANIMH", {"Odgoda"}},
      {"QL3MISCH", {"Bilje\x9Enica", "Format broja"}},
      {"QL3MEASH", {"Poka\x9Ei", "Formula", "volumen"}},
      {"QLHHELP", {"Poincar"}},
      {"QLSHELP", {"sfer"}},
      {"QLGHELP", {"Transf"}},
      {"QLRGBHELP", {"RGB"}},
      {"QLPHELP", {"Atlas"}},
      {"QLPVIEWH", {"Zoom"}},
      {"QLPBTNSH", {"Dodaj"}},
      {"QLPMISCH", {"Podaci", "Bilje\x9Enica"}},
      {"QLPLIBRH", {"Atlas"}},
      {"TESSHELP", {"arhimedsk"}},
      {"HTESSHELP", {"Poincar"}},
      {"STESSHELP", {"sfer"}},
  };
  return entries;
}

TEST(HelpTexts, EveryNamedHelpTextExistsWithItsKeywords) {
  for (const HelpEntry& entry : HelpEntries()) {
    const TextResource* resource = FindTextResource(TextName{entry.name});
    ASSERT_NE(resource, nullptr) << entry.name;
    const std::string body = HelpTextBody(resource->text);
    EXPECT_GE(body.size(), 215u) << entry.name;
    EXPECT_LE(body.size(), 64000u) << entry.name;
    for (const std::string& keyword : entry.keywords) {
      // The help window searches without regard to case.
      std::string lowerBody = body, lowerKey = keyword;
      for (char& c : lowerBody) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      for (char& c : lowerKey) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      EXPECT_NE(lowerBody.find(lowerKey), std::string::npos) << entry.name << ": " << keyword;
    }
  }
}

}  // namespace
