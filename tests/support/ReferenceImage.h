#pragma once
// Whole pictures compared with a checked-in reference image within a tolerance (Qt back-end tests). A pixel differs
// when one of its channels is further off than `channel`; the picture matches when at most `fraction` of its
// pixels differ and the sizes agree. On a mismatch the picture and a difference image (differing pixels red over a
// faded copy of the picture) are written beside the test's output, <build>/references/<name>.actual.png and
// <name>.difference.png, and the message says where. A reference that is missing is a failure too: the picture
// is written for a person to look at before it becomes the reference.
#include <QColor>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Bitmap.h"

namespace reference_image {

struct Tolerance {
  int channel = 40;
  double fraction = 0.002;
};

// A 0xFFRRGGBB picture of the workbench as a Qt image.
inline QImage ToImage(const Bitmap& bitmap) {
  QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_RGB32);
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const ColorRef c = bitmap.Pixel(x, y);  // 0x00BBGGRR
      image.setPixel(x, y, qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                                static_cast<int>((c >> 16) & 0xFF)));
    }
  }
  return image;
}

inline std::filesystem::path OutputFolder(const std::string& buildDir) {
  const std::filesystem::path folder = std::filesystem::path(buildDir) / "references";
  std::filesystem::create_directories(folder);
  return folder;
}

// The empty text when `actual` matches the reference at `referencePath`, else what is wrong and where the pictures
// were written.
inline std::string CompareWithReference(const QImage& actualImage, const std::string& referencePath,
                                        const std::string& buildDir, const std::string& name,
                                        Tolerance tolerance = {}) {
  const QImage actual = actualImage.convertToFormat(QImage::Format_RGB32);
  const std::filesystem::path folder = OutputFolder(buildDir);
  const std::string actualPath = (folder / (name + ".actual.png")).string();
  QImage reference;
  if (!reference.load(QString::fromStdString(referencePath))) {
    actual.save(QString::fromStdString(actualPath));
    return "no reference image " + referencePath + "; the picture is in " + actualPath;
  }
  reference = reference.convertToFormat(QImage::Format_RGB32);
  if (reference.size() != actual.size()) {
    actual.save(QString::fromStdString(actualPath));
    return "the picture is " + std::to_string(actual.width()) + " x " + std::to_string(actual.height()) +
           ", the reference " + std::to_string(reference.width()) + " x " + std::to_string(reference.height()) +
           "; the picture is in " + actualPath;
  }
  QImage difference(actual.size(), QImage::Format_RGB32);
  long long differing = 0;
  for (int y = 0; y < actual.height(); ++y) {
    for (int x = 0; x < actual.width(); ++x) {
      const QRgb a = actual.pixel(x, y);
      const QRgb r = reference.pixel(x, y);
      const int off = std::max({std::abs(qRed(a) - qRed(r)), std::abs(qGreen(a) - qGreen(r)),
                                std::abs(qBlue(a) - qBlue(r))});
      if (off > tolerance.channel) {
        ++differing;
        difference.setPixel(x, y, qRgb(255, 0, 0));
      } else {
        const int grey = 192 + qGray(a) / 4;
        difference.setPixel(x, y, qRgb(grey, grey, grey));
      }
    }
  }
  const long long pixels = static_cast<long long>(actual.width()) * actual.height();
  if (differing <= tolerance.fraction * static_cast<double>(pixels)) return "";
  const std::string differencePath = (folder / (name + ".difference.png")).string();
  actual.save(QString::fromStdString(actualPath));
  difference.save(QString::fromStdString(differencePath));
  return std::to_string(differing) + " of " + std::to_string(pixels) + " pixels differ from " + referencePath +
         "; the picture is in " + actualPath + ", the differences in " + differencePath;
}

}  // namespace reference_image
