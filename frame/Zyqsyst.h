#pragma once

#include "platform/core/ShortString.h"

#include <cstdint>

// The product family's library ZYQSYST, imported by name. Every text crosses as a 256-byte
// buffer: byte 0 the length (at most 255), then the Windows-1252 characters. A text result is
// written into a buffer of ShortString::BufferSize bytes that the caller supplies; all of it may
// be written. No operation throws or fails: a settings file that is missing or wrong gives the
// defaults.
extern "C" {
// The family's name and version, the main windows' caption.
void VERSIONETNOM(unsigned char* result);
// The establishment's name, read from the settings file iniName (a bare name is looked for in
// QUELDIR's folder).
void LECODE(const unsigned char* iniName, unsigned char* result);
// The settings folder, always ending with a path separator.
void QUELDIR(unsigned char* result);
// The display name of the database in use.
void NOMBASE(unsigned char* result);
// The documents table's file name of the database in use, as SQL takes it between apostrophes.
void BASEDOC(unsigned char* result);
// The book table's file name of the database in use, likewise.
void BASELIVR(unsigned char* result);
// Lets the user choose the database in use in a modal window. Nonzero when the user confirmed.
unsigned char AFFCHOIX();
// The logo and about window, modal.
void AFFILOGO();
// A modal message window with a title and two lines.
void AFFMESSA(const unsigned char* title, const unsigned char* line1, const unsigned char* line2);
// The printer font's name, read from the settings file iniName.
void NOMPOLICE(const unsigned char* iniName, unsigned char* result);
// The printer font's size in points, read from the settings file iniName.
std::int16_t TAILLEPOLICE(const unsigned char* iniName);
}

// The same operations for C++ callers, texts as ShortString.
namespace zyq {

ShortString VERSIONETNOM();
ShortString LECODE(const ShortString& iniName);
ShortString QUELDIR();
ShortString NOMBASE();
ShortString BASEDOC();
ShortString BASELIVR();
std::uint8_t AFFCHOIX();
void AFFILOGO();
void AFFMESSA(const ShortString& title, const ShortString& line1, const ShortString& line2);
ShortString NOMPOLICE(const ShortString& iniName);
std::int16_t TAILLEPOLICE(const ShortString& iniName);

} // namespace zyq
