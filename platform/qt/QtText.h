#pragma once
// Texts and paths cross into Qt here: the workbench keeps code page 1250 texts and paths as the file system's
// bytes (base/TextEncoding.h), Qt keeps UTF-16 for both.
#include "base/TextEncoding.h"
#include "resources/ExpressionText.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string>

inline QString ToQt(const std::string& cp1250) { return QString::fromStdString(Cp1250ToUtf8(cp1250)); }
inline std::string FromQt(const QString& text) { return Utf8ToCp1250(text.toStdString()); }

// A path as Qt names it, and back: the file system's bytes unchanged, whatever characters they hold.
inline QString PathToQt(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }
inline std::string PathFromQt(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Controls that hold typed expressions show their symbol bytes as the symbols (resources/ExpressionText.h).
inline QString ExpressionToQt(const std::string& stored) { return QString::fromStdString(ExpressionTextToUtf8(stored)); }
inline std::string ExpressionFromQt(const QString& text) { return ExpressionTextFromUtf8(text.toStdString()); }
