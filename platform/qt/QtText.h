#pragma once
// Texts cross into Qt here: the workbench keeps code page 1250, Qt keeps UTF-16.
#include "resources/ExpressionText.h"
#include "resources/TextEncoding.h"

#include <QString>

#include <string>

inline QString ToQt(const std::string& cp1250) { return QString::fromStdString(Cp1250ToUtf8(cp1250)); }
inline std::string FromQt(const QString& text) { return Utf8ToCp1250(text.toStdString()); }

// Controls that hold typed expressions show their symbol bytes as the symbols (resources/ExpressionText.h).
inline QString ExpressionToQt(const std::string& stored) { return QString::fromStdString(ExpressionTextToUtf8(stored)); }
inline std::string ExpressionFromQt(const QString& text) { return ExpressionTextFromUtf8(text.toStdString()); }
