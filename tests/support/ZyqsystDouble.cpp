/*
 * Answers the C operations from one process-wide State that tests script and inspect through
 * ZyqsystDouble. Each operation first goes through record, which notes the call and runs its hook,
 * and only then reads any answer it gives, so a hook can still change what that same call returns.
 * Text answers come from the scripted map or else from defaultText; the two numeric answers are
 * plain fields of State.
 */
#include "tests/support/ZyqsystDouble.h"

#include "frame/Zyqsyst.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <stdexcept>

namespace {

constexpr std::array<std::string_view, 11> operationNames = {
    "VERSIONETNOM", "LECODE",   "QUELDIR",  "NOMBASE",   "BASEDOC",     "BASELIVR",
    "AFFCHOIX",     "AFFILOGO", "AFFMESSA", "NOMPOLICE", "TAILLEPOLICE"};

// The operations setText accepts; the others return a number or nothing.
constexpr std::array<std::string_view, 7> textOperations = {
    "VERSIONETNOM", "LECODE", "QUELDIR", "NOMBASE", "BASEDOC", "BASELIVR", "NOMPOLICE"};

struct State {
    std::vector<ZyqsystDouble::Call> calls;
    // std::less<> lets find take a string_view without building a std::string first.
    std::map<std::string, ShortString, std::less<>> texts;
    std::map<std::string, std::function<void()>, std::less<>> hooks;
    std::int16_t taillePolice = 10;
    std::uint8_t choix = 1;
};

// The static is built on first use, so it is ready even for a call made while other globals are
// being initialised.
State& state() {
    static State instance;
    return instance;
}

void requireName(std::string_view operation, std::string_view valid) {
    if (valid.empty())
        throw std::invalid_argument("ZyqsystDouble: unknown operation " + std::string(operation));
}

std::string_view findName(std::string_view operation, auto const& names) {
    const auto found = std::find(names.begin(), names.end(), operation);
    return found == names.end() ? std::string_view() : *found;
}

// Any name not tested here gets the last answer; only NOMPOLICE reaches it, since answerText is
// called for the seven text operations alone.
ShortString defaultText(std::string_view operation) {
    if (operation == "VERSIONETNOM")
        return "Z.Y.Q. version 2.1";
    if (operation == "LECODE")
        return "Collège d'essai";
    // Read at each call, so a test that changes the current folder gets the new one.
    if (operation == "QUELDIR")
        return ShortString::fromUtf8(std::filesystem::current_path().string() + "/");
    if (operation == "NOMBASE")
        return "Catalogue";
    if (operation == "BASEDOC")
        return "document.dbf";
    if (operation == "BASELIVR")
        return "livres.dbf";
    return "Courier New"; // NOMPOLICE
}

// Records the call, then runs the operation's hook.
void record(std::string_view operation, std::vector<ShortString> arguments = {}) {
    // Stored before the hook runs, so the hook sees its own call in calls().
    state().calls.push_back({std::string(operation), std::move(arguments)});
    const auto hook = state().hooks.find(operation);
    // An empty std::function is skipped, so setting one switches a hook off.
    if (hook != state().hooks.end() && hook->second) {
        const std::function<void()> run = hook->second; // the hook may replace itself
        run();
    }
}

void answerText(std::string_view operation, unsigned char* result) {
    const auto scripted = state().texts.find(operation);
    const ShortString answer =
        scripted == state().texts.end() ? defaultText(operation) : scripted->second;
    // A null result buffer is allowed: the call is still recorded, but nothing is written.
    if (result)
        answer.toBuffer(result);
}

// A null argument is recorded as an empty text, so calls() cannot tell the two apart.
ShortString argument(const unsigned char* buffer) {
    return buffer ? ShortString::fromBuffer(buffer) : ShortString();
}

} // namespace

std::vector<std::string> ZyqsystDouble::Call::utf8Arguments() const {
    std::vector<std::string> texts;
    for (const ShortString& text : arguments)
        texts.push_back(text.toUtf8());
    return texts;
}

// Assigning a fresh State also brings back the default answers, 10 and 1 among them. The State
// object itself stays, so a reference from calls() remains valid and shows an empty list.
void ZyqsystDouble::reset() {
    state() = State();
}

const std::vector<ZyqsystDouble::Call>& ZyqsystDouble::calls() {
    return state().calls;
}

std::vector<std::string> ZyqsystDouble::operations() {
    std::vector<std::string> names;
    for (const Call& call : state().calls)
        names.push_back(call.operation);
    return names;
}

int ZyqsystDouble::count(std::string_view operation) {
    return static_cast<int>(
        std::count_if(state().calls.begin(), state().calls.end(),
                      [&](const Call& call) { return call.operation == operation; }));
}

std::optional<ZyqsystDouble::Call> ZyqsystDouble::lastCall(std::string_view operation) {
    const auto& calls = state().calls;
    // Searched from the end, so the first match is the latest call; the result is a copy that
    // outlives reset.
    const auto found = std::find_if(calls.rbegin(), calls.rend(),
                                    [&](const Call& call) { return call.operation == operation; });
    if (found == calls.rend())
        return std::nullopt;
    return *found;
}

// The name is checked before the map is touched, so an unknown one leaves earlier answers as they
// were.
void ZyqsystDouble::setText(std::string_view operation, const ShortString& answer) {
    const std::string_view name = findName(operation, textOperations);
    requireName(operation, name);
    state().texts.insert_or_assign(std::string(name), answer);
}

void ZyqsystDouble::setTaillePolice(std::int16_t points) {
    state().taillePolice = points;
}

void ZyqsystDouble::setChoix(std::uint8_t answer) {
    state().choix = answer;
}

void ZyqsystDouble::setHook(std::string_view operation, std::function<void()> hook) {
    const std::string_view name = findName(operation, operationNames);
    requireName(operation, name);
    state().hooks.insert_or_assign(std::string(name), std::move(hook));
}

extern "C" {

void VERSIONETNOM(unsigned char* result) {
    record("VERSIONETNOM");
    answerText("VERSIONETNOM", result);
}

void LECODE(const unsigned char* iniName, unsigned char* result) {
    record("LECODE", {argument(iniName)});
    answerText("LECODE", result);
}

void QUELDIR(unsigned char* result) {
    record("QUELDIR");
    answerText("QUELDIR", result);
}

void NOMBASE(unsigned char* result) {
    record("NOMBASE");
    answerText("NOMBASE", result);
}

void BASEDOC(unsigned char* result) {
    record("BASEDOC");
    answerText("BASEDOC", result);
}

void BASELIVR(unsigned char* result) {
    record("BASELIVR");
    answerText("BASELIVR", result);
}

unsigned char AFFCHOIX() {
    record("AFFCHOIX");
    return state().choix;
}

void AFFILOGO() {
    record("AFFILOGO");
}

void AFFMESSA(const unsigned char* title, const unsigned char* line1, const unsigned char* line2) {
    record("AFFMESSA", {argument(title), argument(line1), argument(line2)});
}

void NOMPOLICE(const unsigned char* iniName, unsigned char* result) {
    record("NOMPOLICE", {argument(iniName)});
    answerText("NOMPOLICE", result);
}

std::int16_t TAILLEPOLICE(const unsigned char* iniName) {
    record("TAILLEPOLICE", {argument(iniName)});
    // The INI name is only recorded; it does not affect the answer.
    return state().taillePolice;
}

} // extern "C"
