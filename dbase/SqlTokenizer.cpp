/*
 * Splits SQL text into tokens and picks out the tables that the statement reads. tokenizeSql()
 * cuts the text in one pass with no gap between tokens, so that begin and length point back into
 * it. findTableReferences() works on that list alone: it first gathers the names that WITH
 * defines, then follows FROM and JOIN, and gives positions in the same list, which must therefore
 * stay unchanged while they are used. Malformed SQL raises no error here; a quote left open only
 * shows in the kind of its token.
 */
#include "dbase/SqlTokenizer.h"

#include <algorithm>
#include <set>

namespace dbase {

namespace {

// Bytes from 0x80 up count as letters, so a UTF-8 name such as référence stays in one token.
// Digits count too, which is why tokenizeSql() tests for a number before it tests for a word.
bool isIdentifierByte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '$' || c >= 0x80;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Only ASCII letters change. The bytes of an accented letter stay as they are, so é and É remain
// different here, as they do when SQLite compares names.
std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = char(c - 32);
    return out;
}

// Words that end a table name and cannot be its alias.
const std::set<std::string>& clauseWords() {
    static const std::set<std::string> words = {
        "AND",     "AS",    "CROSS",     "EXCEPT", "FROM",  "FULL",      "GROUP",   "HAVING",
        "INDEXED", "INNER", "INTERSECT", "JOIN",   "LEFT",  "LIMIT",     "NATURAL", "NOT",
        "OFFSET",  "ON",    "OR",        "ORDER",  "OUTER", "RETURNING", "RIGHT",   "SELECT",
        "UNION",   "USING", "VALUES",    "WHERE",  "WINDOW"};
    return words;
}

} // namespace

// `upperCase` must be given in capitals, since only the token's side is converted. A quoted "from"
// is an Identifier and not a Word, so it never passes for the keyword.
bool SqlToken::isWord(std::string_view upperCase) const {
    return kind == Word && upper(std::string_view(value)) == upperCase;
}

bool SqlToken::isSymbol(char symbol) const {
    return kind == Symbol && value.size() == 1 && value[0] == symbol;
}

std::vector<SqlToken> tokenizeSql(std::string_view sql) {
    std::vector<SqlToken> tokens;
    std::size_t at = 0;
    const std::size_t size = sql.size();
    while (at < size) {
        SqlToken token;
        token.begin = at;
        const char c = sql[at];
        // The branches only move `end` forward from here, so a token holds at least one byte and
        // the loop always advances.
        std::size_t end = at + 1;
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
            while (end < size && (sql[end] == ' ' || sql[end] == '\t' || sql[end] == '\n' ||
                                  sql[end] == '\r' || sql[end] == '\f' || sql[end] == '\v'))
                ++end;
            token.kind = SqlToken::Space;
        } else if (c == '-' && at + 1 < size && sql[at + 1] == '-') {
            end = sql.find('\n', at);
            end = end == std::string_view::npos ? size : end + 1;
            token.kind = SqlToken::Space;
        } else if (c == '/' && at + 1 < size && sql[at + 1] == '*') {
            const std::size_t close = sql.find("*/", at + 2);
            // SQLite takes a comment left open at the end as running to the end.
            end = close == std::string_view::npos ? size : close + 2;
            token.kind = SqlToken::Space;
        } else if (c == '\'' || c == '"' || c == '`' || c == '[') {
            const char close = c == '[' ? ']' : c;
            token.kind = c == '\'' ? SqlToken::String : SqlToken::Identifier;
            bool closed = false;
            while (end < size) {
                if (sql[end] == close) {
                    // A doubled quote stands for one quote inside the text: 'l''eau' gives the
                    // value l'eau. A bracketed name has no such escape and ends at its first ']'.
                    if (close != ']' && end + 1 < size && sql[end + 1] == close) {
                        token.value += close;
                        end += 2;
                        continue;
                    }
                    ++end;
                    closed = true;
                    break;
                }
                token.value += sql[end++];
            }
            // The text ran out before the closing quote. The token then reaches the end of the
            // statement, and its kind is what makes checkStatement() refuse it.
            if (!closed)
                token.kind = SqlToken::Unterminated;
        } else if (isDigit(c) || (c == '.' && at + 1 < size && isDigit(sql[at + 1]))) {
            // A sign belongs to the number only right after an e: "1e-5" is one token, while "1-5"
            // is three.
            while (end < size &&
                   (isIdentifierByte(static_cast<unsigned char>(sql[end])) || sql[end] == '.' ||
                    ((sql[end] == '+' || sql[end] == '-') &&
                     (sql[end - 1] == 'e' || sql[end - 1] == 'E'))))
                ++end;
            token.kind = SqlToken::Number;
        } else if (c == '?' || c == ':' || c == '@' || (c == '$')) {
            // This branch must come before the one for words because '$' is also an identifier
            // byte: "$x" is a parameter, but "a$x" is a single word.
            while (end < size && isIdentifierByte(static_cast<unsigned char>(sql[end])))
                ++end;
            token.kind = SqlToken::Parameter;
        } else if (isIdentifierByte(static_cast<unsigned char>(c))) {
            while (end < size && isIdentifierByte(static_cast<unsigned char>(sql[end])))
                ++end;
            token.kind = SqlToken::Word;
            token.value = std::string(sql.substr(at, end - at));
        } else if (c == ';') {
            token.kind = SqlToken::Semicolon;
        } else {
            // Operators are cut one character at a time, so ">=" gives two Symbol tokens. Code
            // that wants the whole operator must check that they touch.
            token.kind = SqlToken::Symbol;
            token.value = std::string(1, c);
        }
        token.length = end - at;
        tokens.push_back(std::move(token));
        at = end;
    }
    return tokens;
}

std::vector<TableReference> findTableReferences(const std::vector<SqlToken>& tokens) {
    std::vector<std::size_t> significant;
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (tokens[i].kind != SqlToken::Space)
            significant.push_back(i);
    // Gives null past the last token, so the code below can look ahead without checking bounds
    // first.
    const auto at = [&](std::size_t i) -> const SqlToken* {
        return i < significant.size() ? &tokens[significant[i]] : nullptr;
    };
    const auto isName = [](const SqlToken* token) {
        return token &&
               (token->kind == SqlToken::String || token->kind == SqlToken::Identifier ||
                (token->kind == SqlToken::Word && !clauseWords().count(upper(token->value))));
    };
    const auto nameOf = [](const SqlToken& token) { return upper(token.value); };
    // The index of the ')' that closes the '(' at `open`, or the end of the statement.
    const auto closingParenthesis = [&](std::size_t open) {
        int depth = 0;
        for (; at(open); ++open) {
            if (at(open)->isSymbol('('))
                ++depth;
            else if (at(open)->isSymbol(')') && --depth == 0)
                break;
        }
        return open;
    };
    // The index past the alias (AS name, or a bare name) that may stand at `k`.
    const auto pastAlias = [&](std::size_t k) {
        if (at(k) && at(k)->isWord("AS"))
            return k + 2;
        return isName(at(k)) ? k + 1 : k;
    };

    // Names that a WITH clause defines: name [(columns)] AS [NOT] [MATERIALIZED] (
    std::set<std::string> defined;
    // Done over the whole statement before any reference is judged, so that a name is known
    // wherever it is used. The test is on the shape alone: in WITH t(a) AS (SELECT 1), t is
    // followed by a column list, AS and '('.
    for (std::size_t i = 0; i < significant.size(); ++i) {
        if (!isName(at(i)))
            continue;
        std::size_t j = i + 1;
        if (at(j) && at(j)->isSymbol('('))
            j = closingParenthesis(j) + 1;
        if (at(j) && at(j)->isWord("AS")) {
            std::size_t k = j + 1;
            while (at(k) && (at(k)->isWord("NOT") || at(k)->isWord("MATERIALIZED")))
                ++k;
            if (at(k) && at(k)->isSymbol('('))
                defined.insert(nameOf(*at(i)));
        }
    }

    std::vector<TableReference> references;
    for (std::size_t i = 0; i < significant.size(); ++i) {
        const SqlToken& token = *at(i);
        if (!token.isWord("FROM") && !token.isWord("JOIN"))
            continue;
        // IS [NOT] DISTINCT FROM compares two values.
        if (token.isWord("FROM") && i > 0 && at(i - 1)->isWord("DISTINCT"))
            continue;
        // Follows the comma list. In FROM 'a.dbf' x, b the first turn records a.dbf, steps over x
        // (so hasAlias is true) and finds the comma; the second records b, where k is j + 1 and
        // hasAlias is false.
        std::size_t j = i + 1;
        while (isName(at(j)) || (at(j) && at(j)->isSymbol('('))) {
            std::size_t k;
            if (at(j)->isSymbol('(')) {
                // A subquery or a parenthesised join: its own FROMs are found on their own.
                k = pastAlias(closingParenthesis(j) + 1);
            } else {
                const SqlToken* after = at(j + 1);
                // schema.table and table-valued functions are SQLite's own, not files.
                if (after && (after->isSymbol('.') || after->isSymbol('(')))
                    break;
                k = pastAlias(j + 1);
                if (!defined.count(nameOf(*at(j))))
                    references.push_back({significant[j], at(j)->value, k != j + 1});
            }
            if (!(at(k) && at(k)->isSymbol(',')))
                break;
            j = k + 1;
        }
    }
    // The outer list is followed to its end before an inner FROM is reached: FROM a, (SELECT *
    // FROM b) y, c records a, c, b. Sorting restores the order of the text.
    std::sort(references.begin(), references.end(),
              [](const TableReference& a, const TableReference& b) { return a.token < b.token; });
    return references;
}

// A quote inside the name is doubled, so that a"b becomes "a""b" and tokenizeSql() reads the same
// name back.
std::string quoteIdentifier(std::string_view name) {
    std::string out = "\"";
    for (const char c : name) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + "\"";
}

} // namespace dbase
