#pragma once
// The special characters of typed expressions. Expressions keep pi, phi, the square root, the square and the
// degree sign as single token bytes (the bytes stored in figure files), which in code page 1250 would read as
// ordinary letters. On screen and on the keyboard they are the symbols π, φ, √, ² and °. This is the one place
// that maps between the two: the dialogs' expression controls convert with it, and the evaluator asks it which
// bytes are symbols.
#include <string>
#include <string_view>

inline constexpr unsigned char EXPR_BYTE_PI = 227;
inline constexpr unsigned char EXPR_BYTE_PHI = 232;
inline constexpr unsigned char EXPR_BYTE_SQUARE_ROOT = 251;
inline constexpr unsigned char EXPR_BYTE_SQUARE = 253;
inline constexpr unsigned char EXPR_BYTE_DEGREE = 248;

// True for the bytes that an expression may carry as symbols: pi, phi, the square root and the square. The
// degree sign is only a unit shown after values and is no part of the grammar.
bool IsExpressionSymbolByte(unsigned char byte);

// The stored form of what the user typed (UTF-8): π, φ, √, ² and ° become their token bytes, every other
// character its code-page-1250 byte. Letters whose code-page-1250 byte is a token byte (č, ă, ű, ý, ř) get a
// byte of their own that no expression accepts, so that they can never be read as a symbol and still show
// again as themselves.
std::string ExpressionTextFromUtf8(std::string_view utf8);

// What the user sees of a stored expression (UTF-8): the inverse of ExpressionTextFromUtf8.
std::string ExpressionTextToUtf8(std::string_view stored);
