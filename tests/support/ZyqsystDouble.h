#pragma once

#include "platform/core/ShortString.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Stands in for ZYQSYST in the programs' tests: the eleven operations record every call with its
// text arguments and give scripted answers. No operation opens a window.
//
// Until a test scripts them, the answers are: VERSIONETNOM "Z.Y.Q. version 2.1", LECODE
// "Collège d'essai", QUELDIR the current folder followed by '/', NOMBASE "Catalogue", BASEDOC
// "document.dbf", BASELIVR "livres.dbf", NOMPOLICE "Courier New", TAILLEPOLICE 10, AFFCHOIX 1.
// State is process-wide: call reset() in each test's set-up.
class ZyqsystDouble {
public:
    struct Call {
        std::string operation;              // "AFFMESSA", as the C name
        std::vector<ShortString> arguments; // the texts passed, in order
        std::vector<std::string> utf8Arguments() const;
    };

    // Forgets every call, scripted answer and hook.
    static void reset();

    // Every call since the last reset, in order.
    static const std::vector<Call>& calls();
    // The operation names of those calls, in order.
    static std::vector<std::string> operations();
    static int count(std::string_view operation);
    // The latest call of that operation, if any.
    static std::optional<Call> lastCall(std::string_view operation);

    // The answer of a text operation (VERSIONETNOM, LECODE, QUELDIR, NOMBASE, BASEDOC, BASELIVR,
    // NOMPOLICE) from now on. Throws std::invalid_argument for any other name.
    static void setText(std::string_view operation, const ShortString& answer);
    static void setTaillePolice(std::int16_t points);
    static void setChoix(std::uint8_t answer);
    // Runs inside each later call of the operation, after the call is recorded and before it
    // answers: e.g. an AFFCHOIX hook that changes BASEDOC's answer, as a user's choice would.
    // Throws std::invalid_argument for an unknown name.
    static void setHook(std::string_view operation, std::function<void()> hook);
};
