/*
 * Converts the settings areas and last path to and from one fixed-size record.
 */
#include "docwin/SettingsFile.h"

#include <utility>

#include "docwin/SettingsHeader.h"

// 63 integers take 252 bytes, 63 reals 630, 63 bytes 63 and the path 256: 1201.
static_assert(FileSizeOf<IniSettingsBlock>() == kIniSettingsBlockSize);
static_assert(kSettingsHeaderSize + kIniSettingsBlockSize == kSettingsFileSize);

void WriteIniSettingsBlock(BinWriter& out, const SettingsAreas& areas, const std::string& lastPath) {
  // 255 characters still fit beside the terminating zero.
  WriteRecord(out, IniSettingsBlock{areas, lastPath.size() < kPathFieldSize ? lastPath : std::string()});
}

bool ReadIniSettingsBlock(BinReader& in, SettingsAreas& areas, std::string& lastPath) {
  IniSettingsBlock block;
  if (!ReadRecord(in, block)) return false;
  areas = block.areas;
  lastPath = std::move(block.lastPath);
  return true;
}
