/*
 * Wraps each C function of ZYQSYST in a zyq function of the same name that speaks ShortString.
 * Text arguments are copied into an ArgumentBuffer and text results come back through a
 * ResultBuffer, both local to the call, so no two calls share a buffer. Numbers pass straight
 * through.
 */
#include "frame/Zyqsyst.h"

namespace zyq {

namespace {

// A result buffer that reads as the empty text should the library leave it untouched.
struct ResultBuffer {
    unsigned char bytes[ShortString::BufferSize] = {};
    ShortString text() const { return ShortString::fromBuffer(bytes); }
};

struct ArgumentBuffer {
    // Used as a temporary inside the call expression, it lives until that call has returned; a
    // pointer to its bytes must not be kept longer.
    explicit ArgumentBuffer(const ShortString& text) { text.toBuffer(bytes); }
    unsigned char bytes[ShortString::BufferSize];
};

} // namespace

ShortString VERSIONETNOM() {
    // The leading :: below picks the C function; inside zyq the bare name would find this wrapper
    // instead.
    ResultBuffer result;
    ::VERSIONETNOM(result.bytes);
    return result.text();
}

ShortString LECODE(const ShortString& iniName) {
    ResultBuffer result;
    ::LECODE(ArgumentBuffer(iniName).bytes, result.bytes);
    return result.text();
}

ShortString QUELDIR() {
    ResultBuffer result;
    ::QUELDIR(result.bytes);
    return result.text();
}

ShortString NOMBASE() {
    ResultBuffer result;
    ::NOMBASE(result.bytes);
    return result.text();
}

ShortString BASEDOC() {
    ResultBuffer result;
    ::BASEDOC(result.bytes);
    return result.text();
}

ShortString BASELIVR() {
    ResultBuffer result;
    ::BASELIVR(result.bytes);
    return result.text();
}

std::uint8_t AFFCHOIX() {
    return ::AFFCHOIX();
}

void AFFILOGO() {
    ::AFFILOGO();
}

void AFFMESSA(const ShortString& title, const ShortString& line1, const ShortString& line2) {
    ::AFFMESSA(ArgumentBuffer(title).bytes, ArgumentBuffer(line1).bytes,
               ArgumentBuffer(line2).bytes);
}

ShortString NOMPOLICE(const ShortString& iniName) {
    ResultBuffer result;
    ::NOMPOLICE(ArgumentBuffer(iniName).bytes, result.bytes);
    return result.text();
}

std::int16_t TAILLEPOLICE(const ShortString& iniName) {
    return ::TAILLEPOLICE(ArgumentBuffer(iniName).bytes);
}

} // namespace zyq
