#pragma once
// The text passes of the expression evaluator, each over a fixed buffer text[0, length) of `capacity` bytes that
// stays zero-terminated. A pass that would need more room returns ERR_EXPRESSION_TOO_LONG and leaves the text
// as it was.

// Copies the text without its blanks. ERR_EXPRESSION_TOO_LONG when it does not fit; ERR_UNINTELLIGIBLE for a
// control character or a byte above 127 that is not one of the expression symbols (Croatian and other letters
// are never read as functions or symbols).
short CopyTypedText(const char* typed, int typedLength, char* text, int& length, int capacity);

// a..z to A..Z; nothing else changes.
void UpperCaseLetters(char* text, int length);

// "_" between a letter, a prime or a double quote and a following digit, outside square brackets (A1 is A_1).
short InsertSubscriptUnderscores(char* text, int& length, int capacity);

// "[SVOL](" ... "[SECTOR](" become "(" and the object's token; then "<<" and "->" become their tokens.
void ReplaceObjectBrackets(char* text, int& length);

// Removes a pair of parentheses around the whole text, as long as there is one.
void StripOuterParentheses(char* text, int& length);

// The square sign becomes "^2", then every "[NAME]" of a built-in function its token. ERR_UNINTELLIGIBLE for a
// "[" without "]" or an unknown name.
short ReplaceFunctionNames(char* text, int& length, int capacity);
